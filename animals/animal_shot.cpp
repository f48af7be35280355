// What a shot does to the animal, and its death.

#include "animals/animal.h"
#include "animals/animal_host.h"
#include "animals/animal_world.h"
#include "animals/picture/vital_zone.h"
#include "engine/graphics/frame.h"
#include "engine/graphics/scaled_sprite.h"
#include "ids/animal_sounds.h"
#include "plat/mul_div.h"
#include "plat/random.h"
#include "world/map/hunting_map.h"

namespace {
// The remark the game speaks on a shot into the vitals.
constexpr int kVitalHitRemark = 3;
constexpr int kAlways = 100;
} // namespace

std::optional<vital_zone::Zone> GAnimal::VitalZone(std::int32_t, std::int32_t, std::int32_t) const {
    // A plain animal is vital all over its picture.
    const GFrame* frame = sprite != nullptr ? sprite->CurrentFrame() : nullptr;
    if (frame == nullptr)
        return std::nullopt;
    return vital_zone::Zone{0, 0, frame->rect.Width(), frame->rect.Height()};
}

int GAnimal::OnShot(GSprite* hit, int x, int y) {
    // Only the animal whose own picture was struck reacts. A requested death already counts, so a
    // second shot cannot kill it again, and HasSprite must pass before the sprite is dereferenced.
    if (hit == nullptr || hit != sprite || action == animal_action::Dead ||
        nextAction == animal_action::Dead || !HasSprite())
        return 0;
    const GFrame* frame = sprite->CurrentFrame();
    const double s = sprite->Scale();
    if (frame == nullptr || s <= 0)
        return 0;
    // The hit point in the unscaled frame, found as the sprite's own hit
    // test finds the pixel under (x, y), mirrored pictures included.
    plat::Rect r{};
    sprite->GetRect(&r);
    // At scale 0.5 with the left edge at 200, x 230 is frame column 60; in a mirrored frame 100
    // wide that becomes 39.
    int u = static_cast<int>((x - r.left) / s);
    const int v = static_cast<int>((y - r.top) / s);
    if (sprite->MirrorX())
        u = frame->rect.Width() - 1 - u;

    GAnimalHost* host = world.Host();
    plat::Random& random = world.Random();
    const std::optional<vital_zone::Zone> zone = VitalZone(action, view, animKind);
    if (zone && zone->Contains(u, v)) {
        OnVitalHit();
        if (host != nullptr)
            host->Speak(kVitalHitRemark, kAlways);
    } else {
        // Drawn even without a host, so the random sequence does not depend on whether sound is
        // available.
        const bool odd = random.Next() % 2 != 0;
        if (host != nullptr)
            host->RestartSound(odd ? animal_sound::ThinkIWoundedHim : animal_sound::ThinkIGotHim);
        // From health 100 a bow takes 0 to 59 and other weapons 0 to 79. The loss stays below h,
        // and h does not exceed the health, so a hit outside the vitals wounds but does not kill
        // at once.
        const std::int32_t h =
            plat::MulDiv(static_cast<std::int32_t>(health), ShotWithBow() ? 3 : 4, 5);
        if (h > 0)
            health -= static_cast<std::uint32_t>(random.Next() % h);
    }
    if (health > 0)
        Flee();
    else
        Die();
    return 0;
}

void GAnimal::OnVitalHit() {
    // Keeps 0 to 14 percent of the health. From 100 a bow hit leaves 15 to 29, so the animal flees
    // and bleeds instead of dropping on the spot.
    const int left = world.Random().Next() % 15;
    health = static_cast<std::uint32_t>(plat::MulDiv(static_cast<std::int32_t>(health), left, 100));
    if (ShotWithBow())
        health += 15;
}

void GAnimal::Die() {
    GAnimalHost* host = world.Host();
    StopSounds(host != nullptr ? host->Sound() : nullptr);
    nextAction = animal_action::Dead;
    // Act does nothing while nextDecision lies ahead, so an old delay would hold up the death.
    nextDecision = now;
    if (host != nullptr)
        host->SetPendingKill(this);
    // Fixed at this moment: ChooseAnimation jumps to the last frame of an unseen death, so a
    // hunter who arrives later finds the animal already down.
    deathRecord.seenDying =
        DistanceToHunter() < kNearDistance && host != nullptr && host->Hunting() ? 1 : 0;
}

bool GAnimal::IsDeadAndSettled() const {
    if (action != animal_action::Dead)
        return false;
    if (!HasSprite())
        return true;
    // Act set nextDecision 5000 ahead when the action became Dead, so a death at 20000 settles
    // from 25001, provided the last frame is showing.
    return sprite->FrameIndex() == sprite->FrameCount() - 1 && nextDecision < now;
}
