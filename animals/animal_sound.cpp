// The animal's voice in the hunting view: panned to where it stands from the
// hunter's view, fainter with distance, at a slightly varied pitch.

#include "animals/animal.h"
#include "animals/animal_host.h"
#include "animals/animal_world.h"
#include "engine/sound/dx_sound.h"
#include "plat/mul_div.h"
#include "plat/random.h"
#include "world/geometry/angles.h"
#include "world/hunter/hunter.h"

#include <algorithm>

namespace {
// A voice falls by 2 hundredths of a decibel per map unit, down to -40 dB
// at 2000 units and beyond.
constexpr double kVoiceFalloff = -2;
constexpr double kFarthestVoice = 2000;
constexpr double kPanPerRadian = 2000;
} // namespace

int GAnimal::PlaySoundAt(std::int32_t id, std::uint32_t flags) {
    GAnimalHost* host = world.Host();
    if (host == nullptr || !host->Hunting())
        return 0;
    GDXSound* sound = host->Sound();
    const GHunter* hunter = Hunter();
    const GPoint from = HunterPosition();
    const double facing =
        DirectionOf(OctantVector(hunter != nullptr ? hunter->facingOctant : world::kNoOctant));
    const double angle = AngleBetween(facing, DirectionOf(position - from));
    // The angle grows counter-clockwise, towards the hunter's left, and a
    // positive pan is the right channel: the pan is the angle negated.
    const auto pan = static_cast<std::int32_t>(-(angle * kPanPerRadian));
    const auto volume =
        static_cast<std::int32_t>(std::min(DistanceToHunter(), kFarthestVoice) * kVoiceFalloff);
    // The pitch varies round the sound's own rate, never round a rate an
    // earlier call left behind.
    const std::int32_t percent = 90 + world.Random().Next() % 20;
    if (sound == nullptr)
        return 1;
    sound->SetPan(id, pan);
    sound->SetVolume(id, volume);
    sound->SetFrequency(id, plat::kFrequencyOriginal);
    std::uint32_t rate = 0;
    sound->GetFrequency(id, &rate);
    if (rate > 0)
        sound->SetFrequency(id, static_cast<std::uint32_t>(
                                    plat::MulDiv(static_cast<std::int32_t>(rate), percent, 100)));
    sound->Play(id, flags);
    return 1;
}
