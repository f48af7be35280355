#pragma once
// GSoundSystemSounds: the game's sounds on its sound system (game.sound):
// plain sound calls, the ambient sounds of the hunting areas and the spoken
// remarks, drawing from the run's random generator. Every call does nothing
// while the game has no sound system.

#include "game/services/game_sounds.h"

class GTamberGame;

class GSoundSystemSounds : public GGameSounds {
public:
    explicit GSoundSystemSounds(GTamberGame& game) : game(game) {}

    void Stop(int id) override;
    void SetPosition(int id, int position) override;
    void Play(int id) override;
    void Load(int id) override;
    void Unload(int id) override;
    void Enable(bool on) override;
    void Restart(int id) override;
    void Speak(int kind, int chance) override;
    void AmbientTurn() override;
    bool PlayAmbient(int id, int chance) override;

    // Whether the current hunt's rain or snow is falling. The weather effects
    // answer this; a hunt without them has none falling.
    virtual bool RainFalling();
    virtual bool SnowFalling();

private:
    // The area's looped background sound, started once.
    void PlayLoop(int id);

    GTamberGame& game;
};
