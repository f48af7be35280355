// The game's sounds: plain sound calls, the ambient sounds of the hunting
// areas and the spoken remarks. Every call does nothing without a sound
// system.

#include "engine/sound/dx_sound.h"
#include "game/startup_subsystems.h"
#include "game/tamber_game.h"
#include "plat/audio.h"
#include "plat/clock.h"
#include "plat/random.h"

#include <array>
#include <utility>
#include <vector>

void GStartupSubsystems::StopSound(GTamberGame& game, int id) {
    if (game.sound) {
        game.sound->Stop(id);
    }
}

void GStartupSubsystems::SetSoundPosition(GTamberGame& game, int id, int position) {
    if (game.sound) {
        game.sound->SetPosition(id, static_cast<std::uint32_t>(position));
    }
}

void GStartupSubsystems::PlaySound(GTamberGame& game, int id) {
    if (game.sound) {
        game.sound->Play(id, 0);
    }
}

void GStartupSubsystems::LoadSound(GTamberGame& game, int id) {
    if (game.sound) {
        // LoadSounds takes a pointer and a count, so the single id goes in as an array of one.
        const std::int32_t ids[1] = {id};
        game.sound->LoadSounds(ids, 1);
    }
}

void GStartupSubsystems::UnloadSound(GTamberGame& game, int id) {
    if (game.sound) {
        const std::int32_t ids[1] = {id};
        game.sound->UnloadSounds(ids, 1);
    }
}

void GStartupSubsystems::EnableSound(GTamberGame& game, bool on) {
    if (game.sound) {
        game.sound->Enable(on);
    }
}

// Stops the sound, winds it back to its start and plays it once. The order matters: without the
// stop and the rewind, a sound still running would not begin again from its first sample.
void GStartupSubsystems::RestartSound(GTamberGame& game, int id) {
    if (!game.sound) {
        return;
    }
    game.sound->Stop(id);
    game.sound->SetPosition(id, 0);
    game.sound->Play(id, 0);
}

// Plays the sound with a chance given in percent and returns whether it was started. With chance
// 25, remainders 0 to 24 play and 25 to 99 do not. The test for a sound system comes first, so
// without one no random numbers are drawn.
bool GStartupSubsystems::PlayAmbient(GTamberGame& game, int id, int chance) {
    if (!game.sound) {
        return false;
    }
    if (game.random.Next() % 100 >= chance) {
        return false;
    }
    GDXSound& sound = *game.sound;
    sound.Stop(id);
    sound.SetPosition(id, 0);
    // Somewhere to the left or right, at some distance.
    int pan = game.random.Next() % 10000;
    // A separate draw picks the side, so the pan lies between -9999 and 9999.
    if (game.random.Next() % 2 == 1) {
        pan = -pan;
    }
    sound.SetPan(id, pan);
    // The volume runs from 0 down to -999; a draw of 2345 gives -345.
    sound.SetVolume(id, -(game.random.Next() % 1000));
    sound.Play(id, 0);
    return true;
}

// Starts the background loop once. While ambientLoopOn is set, further calls return at once, even
// with another id, so the repeated calls from AmbientTurn do not restart it. The flag is set
// without a sound system too.
void GStartupSubsystems::PlayLoop(GTamberGame& game, int id) {
    if (game.ambientLoopOn) {
        return;
    }
    game.ambientLoopOn = 1;
    if (game.sound) {
        game.sound->SetVolume(id, -1250);
        game.sound->Play(id, plat::kPlayLooping);
    }
}

bool GStartupSubsystems::RainFalling(GTamberGame&) {
    // No weather effect reports falling rain yet: only the effects of the
    // hunting view make it fall.
    return false;
}

bool GStartupSubsystems::SnowFalling(GTamberGame&) {
    return false;
}

void GStartupSubsystems::AmbientTurn(GTamberGame& game) {
    const std::uint32_t now = plat::GetTickCount();
    // A round of ambient sounds needs more than 5000 milliseconds since the last one. The stamp is
    // renewed before anything is drawn, so a round in which nothing plays also starts the wait
    // again.
    if (now - game.ambientStamp <= 5000) {
        return;
    }
    game.ambientStamp = now;
    using Chances = std::vector<std::pair<int, int>>;
    // Birds and animals are quiet while rain falls; distant shots and thunder
    // are not.
    auto birdsThenWeather = [&](const Chances& birds, int loop) {
        if (!game.rainfall || !RainFalling(game)) {
            // Each sound has its own draw, so one round may start several of them or none. A
            // chance of 25 comes up about once in four rounds, or every 20 seconds or so.
            for (const auto& [id, chance] : birds) {
                PlayAmbient(game, id, chance);
            }
        }
        PlayAmbient(game, 242, 1);
        // The second weather sound depends on the rain effect existing, while the one above is
        // drawn in either case.
        if (game.rainfall) {
            PlayAmbient(game, 263, 2);
        }
        PlayLoop(game, loop);
    };
    switch (game.area) {
    case 1:
        birdsThenWeather(
            {{171, 10}, {178, 25}, {175, 20}, {172, 25}, {261, 15}, {276, 15}, {286, 3}}, 180);
        break;
    case 2:
        birdsThenWeather(
            {{179, 25}, {173, 25}, {175, 15}, {264, 15}, {154, 15}, {277, 20}, {286, 3}}, 181);
        break;
    case 3:
        birdsThenWeather({{171, 10}, {176, 20}, {278, 5}}, 181);
        break;
    // This area has its loop and no chance sounds.
    case 4:
        PlayLoop(game, 279);
        break;
    // Sound 242 stands in the list itself here, because this area does not go through
    // birdsThenWeather; 263 is not played.
    case 5:
        for (const auto& [id, chance] : Chances{{171, 15},
                                                {173, 15},
                                                {175, 15},
                                                {154, 10},
                                                {178, 15},
                                                {172, 15},
                                                {179, 15},
                                                {242, 1}}) {
            PlayAmbient(game, id, chance);
        }
        PlayLoop(game, 180);
        break;
    default:
        break;
    }
}

// Makes a remark of the given kind with a chance in percent. The chance is drawn before the kind
// is looked at, so a kind without a case uses up one random number and stays silent.
void GStartupSubsystems::Speak(GTamberGame& game, int kind, int chance) {
    if (!game.sound) {
        return;
    }
    if (game.random.Next() % 100 >= chance) {
        return;
    }
    GDXSound& sound = *game.sound;
    switch (kind) {
    case 0: {
        constexpr std::array<int, 4> greetings = {211, 212, 213, 214};
        // The divisor must equal the number of entries: remainders 0 to 3 index the four
        // greetings. The lists of the other kinds follow the same rule.
        RestartSound(game, greetings[static_cast<std::size_t>(game.random.Next() % 4)]);
        break;
    }
    case 1:
        switch (game.random.Next() % 6) {
        case 0:
            RestartSound(game, 208);
            break;
        case 1:
            RestartSound(game, 209);
            break;
        case 2:
            RestartSound(game, 210);
            break;
        case 3:
            RestartSound(game, 222);
            break;
        // This choice speaks in just one case out of ten, so it is heard in about one of 60
        // remarks of this kind and is silent in the rest.
        case 4:
            if (game.random.Next() % 100 < 10) {
                RestartSound(game, game.snowfall && SnowFalling(game) ? 225 : 226);
            }
            break;
        // Remainder 5, the last of the six equal choices.
        default:
            RestartSound(game, 282);
            break;
        }
        break;
    case 2: {
        constexpr std::array<int, 3> misses = {205, 206, 207};
        RestartSound(game, misses[static_cast<std::size_t>(game.random.Next() % 3)]);
        break;
    }
    case 3: {
        constexpr std::array<int, 3> hits = {202, 203, 204};
        RestartSound(game, hits[static_cast<std::size_t>(game.random.Next() % 3)]);
        break;
    }
    case 7: {
        const std::int32_t id = game.random.Next() % 2 == 0 ? 215 : 216;
        // The remarks of this kind and of kind 8 are loaded right before they are played; kinds 0
        // to 3 are played without a load here.
        sound.LoadSounds(&id, 1);
        RestartSound(game, id);
        break;
    }
    case 8: {
        constexpr std::array<std::int32_t, 3> scoldings = {285, 284, 290};
        const std::int32_t id = scoldings[static_cast<std::size_t>(game.random.Next() % 3)];
        sound.LoadSounds(&id, 1);
        RestartSound(game, id);
        break;
    }
    default:
        break;
    }
}
