#pragma once
// GGameTypedCodes: the typed codes of the lodge and the credits screen. A
// completed key-press code changes the hunt settings; the completed credits
// code has the credits screen show its other picture.

#include "game/services/typed_codes_input.h"

class GTamberGame;

class GGameTypedCodes : public GTypedCodesInput {
public:
    explicit GGameTypedCodes(GTamberGame& game) : game(game) {}

    void MatchKey(int key) override;
    void MatchCreditsCharacter(int character) override;

private:
    GTamberGame& game;
};
