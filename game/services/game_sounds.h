#pragma once
// GGameSounds: the sound calls of the game and its screens. The plain calls
// go to the sound system; Speak picks a spoken remark of a kind, AmbientTurn
// plays a turn of the hunting area's ambient sounds. The game holds one,
// made by its subsystems (GSubsystems::CreateSounds); the silent one answers
// for a build without a sound system.

class GGameSounds {
public:
    virtual ~GGameSounds() = default;

    virtual void Stop(int id) = 0;
    virtual void SetPosition(int id, int position) = 0;
    virtual void Play(int id) = 0;
    virtual void Load(int id) = 0;
    virtual void Unload(int id) = 0;
    virtual void Enable(bool on) = 0;
    // Stop, rewind and play once.
    virtual void Restart(int id) = 0;
    // A spoken remark of a kind (ids/remarks.h) with a chance in percent.
    virtual void Speak(int kind, int chance) = 0;
    // One turn of the area's ambient sounds, when one is due.
    virtual void AmbientTurn() = 0;
    // One randomly placed ambient sound with a chance in percent; true when played.
    virtual bool PlayAmbient(int id, int chance) = 0;
};

class GSilentSounds : public GGameSounds {
public:
    void Stop(int) override {}
    void SetPosition(int, int) override {}
    void Play(int) override {}
    void Load(int) override {}
    void Unload(int) override {}
    void Enable(bool) override {}
    void Restart(int) override {}
    void Speak(int, int) override {}
    void AmbientTurn() override {}
    bool PlayAmbient(int, int) override { return false; }
};
