// The game's sounds: plain sound calls, the ambient sounds of the hunting
// areas and the spoken remarks. Every call does nothing without a sound
// system.

#include "game/services/sound_system_sounds.h"

#include "engine/sound/dx_sound.h"
#include "game/tamber_game.h"
#include "ids/areas.h"
#include "ids/remarks.h"
#include "ids/sounds.h"
#include "plat/audio.h"
#include "plat/clock.h"
#include "plat/random.h"

#include <array>
#include <utility>
#include <vector>

namespace {
// An ambient sound is placed at most this far to either side (hundredths of
// a decibel of pan) and this much quieter than full volume.
constexpr int kAmbientPanRange = 10000;
constexpr int kAmbientVolumeRange = 1000;
// The area's looped background (stream or wind), in hundredths of a decibel.
constexpr int kAmbientLoopVolume = -1250;
// How often a turn of ambient sounds comes, in milliseconds.
constexpr std::uint32_t kAmbientTurnInterval = 5000;
// The chance, in percent, that an idle remark is the poem.
constexpr int kPoemChance = 10;
} // namespace

void GSoundSystemSounds::Stop(int id) {
    if (game.sound) {
        game.sound->Stop(id);
    }
}

// The sound system takes an unsigned position, so callers must pass zero or more: -1 would arrive
// as 4294967295.
void GSoundSystemSounds::SetPosition(int id, int position) {
    if (game.sound) {
        game.sound->SetPosition(id, static_cast<std::uint32_t>(position));
    }
}

// The flags value 0 plays the sound once; PlayLoop passes plat::kPlayLooping instead.
void GSoundSystemSounds::Play(int id) {
    if (game.sound) {
        game.sound->Play(id, 0);
    }
}

// LoadSounds takes an array and a count, so the single id is wrapped in an array of one. Unload
// does the same.
void GSoundSystemSounds::Load(int id) {
    if (game.sound) {
        const std::int32_t ids[1] = {id};
        game.sound->LoadSounds(ids, 1);
    }
}

void GSoundSystemSounds::Unload(int id) {
    if (game.sound) {
        const std::int32_t ids[1] = {id};
        game.sound->UnloadSounds(ids, 1);
    }
}

void GSoundSystemSounds::Enable(bool on) {
    if (game.sound) {
        game.sound->Enable(on);
    }
}

// The order matters: the sound is stopped and set back to its start before it plays, so a remark
// that is still running begins again from its first word.
void GSoundSystemSounds::Restart(int id) {
    if (!game.sound) {
        return;
    }
    game.sound->Stop(id);
    game.sound->SetPosition(id, 0);
    game.sound->Play(id, 0);
}

// Draws from game.random up to four times: the chance, the pan, the side and the volume. A failed
// chance costs one draw and a missing sound system none. The generator belongs to the game, so
// changing the number or order of draws here changes what its later users get. False means either
// that there is no sound system or that the chance failed.
bool GSoundSystemSounds::PlayAmbient(int id, int chance) {
    if (!game.sound) {
        return false;
    }
    // With a chance of 25, remainders 0 to 24 play the sound and 25 to 99 do not, so 0 never plays
    // and 100 always does.
    if (game.random.Next() % 100 >= chance) {
        return false;
    }
    GDXSound& sound = *game.sound;
    sound.Stop(id);
    sound.SetPosition(id, 0);
    // Somewhere to the left or right, at some distance.
    int pan = game.random.Next() % kAmbientPanRange;
    // An odd draw moves the sound to the other side: a pan of 3000 becomes -3000.
    if (game.random.Next() % 2 == 1) {
        pan = -pan;
    }
    sound.SetPan(id, pan);
    // Volume counts down from 0, which is full volume, hence the minus sign: a remainder of 400
    // gives -400, four decibels quieter.
    sound.SetVolume(id, -(game.random.Next() % kAmbientVolumeRange));
    sound.Play(id, 0);
    return true;
}

// The flag covers loops in general, not one id: once it is set, a call with another loop's id does
// nothing either. A new area's loop can start only after ambientLoopOn has been cleared.
void GSoundSystemSounds::PlayLoop(int id) {
    if (game.ambientLoopOn) {
        return;
    }
    game.ambientLoopOn = 1;
    if (game.sound) {
        // The volume is set before the loop starts, so that it is not heard at another level
        // first.
        game.sound->SetVolume(id, kAmbientLoopVolume);
        game.sound->Play(id, plat::kPlayLooping);
    }
}

bool GSoundSystemSounds::RainFalling() {
    // No weather effect reports falling rain yet: only the effects of the
    // hunting view make it fall.
    return false;
}

// Speak asks this only while game.snowfall is set, to choose between the two lines of the poem.
// With false, the line about the woods is used.
bool GSoundSystemSounds::SnowFalling() {
    return false;
}

// Can be called on every turn of the game, since it limits itself by the clock. Each sound in an
// area's list is drawn for separately, so one turn may start several sounds or none.
void GSoundSystemSounds::AmbientTurn() {
    const std::uint32_t now = plat::GetTickCount();
    // A gap of exactly 5000 milliseconds still waits; 5001 goes ahead. The stamp is then set to
    // the present time rather than moved on by the interval, so a long delay is followed by one
    // turn and not by a burst of missed ones.
    if (now - game.ambientStamp <= kAmbientTurnInterval) {
        return;
    }
    game.ambientStamp = now;
    using Chances = std::vector<std::pair<int, int>>;
    // Birds and animals are quiet while rain falls; distant shots and thunder
    // are not.
    auto birdsThenWeather = [&](const Chances& birds, int loop) {
        // The birds are left out only when the hunt has a rain effect and that effect reports rain
        // falling. The thunder below needs only the effect itself.
        if (!game.rainfall || !RainFalling()) {
            for (const auto& [id, chance] : birds) {
                PlayAmbient(id, chance);
            }
        }
        PlayAmbient(sound_id::DistantRifleFire, 1);
        if (game.rainfall) {
            PlayAmbient(sound_id::ThunderClap1, 2);
        }
        PlayLoop(loop);
    };
    switch (game.area) {
    case area_id::Valley:
        birdsThenWeather({{sound_id::BlackBird1, 10},
                          {sound_id::BlueJay1, 25},
                          {sound_id::Crow1, 20},
                          {sound_id::Robin5, 25},
                          {sound_id::Grasshopper1, 15},
                          {sound_id::HouseSparrow1, 15},
                          {sound_id::Coyote, 3}},
                         sound_id::Stream1);
        break;
    case area_id::Foothills:
        birdsThenWeather({{sound_id::Skylark2, 25},
                          {sound_id::Chipmunk1, 25},
                          {sound_id::Crow1, 15},
                          {sound_id::Meadowlark1, 15},
                          {sound_id::Nightingale3, 15},
                          {sound_id::Woodpecker1, 20},
                          {sound_id::Coyote, 3}},
                         sound_id::Wind1);
        break;
    case area_id::MidSlopes:
        birdsThenWeather({{sound_id::BlackBird1, 10}, {sound_id::Eagle1, 20}, {sound_id::Hawk1, 5}},
                         sound_id::Wind1);
        break;
    // Up here only the wind is heard: no birds, distant shots or thunder are drawn for.
    case area_id::HighCountry:
        PlayLoop(sound_id::Wind2);
        break;
    case area_id::TargetRange:
        // The range has its own list, with the distant shots in it, and does not look at the
        // weather.
        for (const auto& [id, chance] : Chances{{sound_id::BlackBird1, 15},
                                                {sound_id::Chipmunk1, 15},
                                                {sound_id::Crow1, 15},
                                                {sound_id::Nightingale3, 10},
                                                {sound_id::BlueJay1, 15},
                                                {sound_id::Robin5, 15},
                                                {sound_id::Skylark2, 15},
                                                {sound_id::DistantRifleFire, 1}}) {
            PlayAmbient(id, chance);
        }
        PlayLoop(sound_id::Stream1);
        break;
    default:
        break;
    }
}

// The chance is drawn first, then the remark within its kind, so a failed chance uses one number
// of the generator. An unknown kind still uses that draw but says nothing.
void GSoundSystemSounds::Speak(int kind, int chance) {
    if (!game.sound) {
        return;
    }
    if (game.random.Next() % 100 >= chance) {
        return;
    }
    GDXSound& sound = *game.sound;
    switch (kind) {
    case remark::Greeting: {
        constexpr std::array<SoundId, 4> greetings = {
            sound_id::LetsGoFindSomeBigGame, sound_id::ColoradoGreatPlaceForHunting,
            sound_id::GreatDayForHunting, sound_id::SoManyGameAnimals};
        // The remainder must match the length of the array above; when a greeting is added, both
        // change, and InitSound has to load the new sound too.
        Restart(greetings[static_cast<std::size_t>(game.random.Next() % 4)]);
        break;
    }
    case remark::NothingFound:
        switch (game.random.Next() % 6) {
        case 0:
            Restart(sound_id::CantFindAThing);
            break;
        case 1:
            Restart(sound_id::NotMyLuckyDay);
            break;
        case 2:
            Restart(sound_id::WhereAreTheyAt);
            break;
        case 3:
            Restart(sound_id::IfATreeFallsDown);
            break;
        case 4:
            // The poem needs two draws: one turn in six comes here and one in ten of those goes
            // on, about 1 in 60 of the remarks of this kind. Otherwise nothing is said.
            if (game.random.Next() % 100 < kPoemChance) {
                Restart(game.snowfall && SnowFalling() ? sound_id::SnowSoLovelyAndLight
                                                       : sound_id::TheWoodsAreLovely);
            }
            break;
        default:
            Restart(sound_id::IfYouCallThem);
            break;
        }
        break;
    case remark::Miss: {
        constexpr std::array<SoundId, 3> misses = {sound_id::OhNo, sound_id::ICantBelieveIt,
                                                   sound_id::NiceShootinTex};
        Restart(misses[static_cast<std::size_t>(game.random.Next() % 3)]);
        break;
    }
    case remark::Hit: {
        constexpr std::array<SoundId, 3> hits = {sound_id::TheresAHit, sound_id::IGotHim,
                                                 sound_id::WhatAShot};
        Restart(hits[static_cast<std::size_t>(game.random.Next() % 3)]);
        break;
    }
    case remark::TrophyTaken: {
        const std::int32_t id = game.random.Next() % 2 == 0 ? sound_id::GreatLookingTrophy
                                                            : sound_id::NotABadLookingAnimal;
        // Loaded just before use, because Restart only stops, rewinds and plays. The cheat remarks
        // below are handled the same way.
        sound.LoadSounds(&id, 1);
        Restart(id);
        break;
    }
    case remark::CheatUsed: {
        constexpr std::array<std::int32_t, 3> scoldings = {
            sound_id::RealHunterWouldntCheat, sound_id::IHopeYoureHappy, sound_id::OhYouWimp};
        const std::int32_t id = scoldings[static_cast<std::size_t>(game.random.Next() % 3)];
        sound.LoadSounds(&id, 1);
        Restart(id);
        break;
    }
    default:
        break;
    }
}
