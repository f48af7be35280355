#pragma once
// GTypedCodesInput: where the keys the player types reach the typed codes
// (game/typed_codes.h): every key press the main window does not take for
// itself, and the characters typed on the credits screen. The game holds one,
// made by its subsystems (GSubsystems::CreateTypedCodes).

class GTypedCodesInput {
public:
    virtual ~GTypedCodesInput() = default;

    // A key press: a completed key-press code changes the hunt settings.
    virtual void MatchKey(int key) = 0;
    // A character on the credits screen: the completed credits code shows the
    // other credits picture.
    virtual void MatchCreditsCharacter(int character) = 0;
};

class GIgnoredTypedCodes : public GTypedCodesInput {
public:
    void MatchKey(int) override {}
    void MatchCreditsCharacter(int) override {}
};
