// The animal's picture in the hunting view: a scaled sprite of the frame set
// for its action and view, placed by the scene's projection, shown only
// within 300 units of the hunter.

#include "animals/animal.h"
#include "animals/animal_host.h"
#include "animals/animal_world.h"
#include "animals/picture/choose_animation.h"
#include "engine/graphics/frame.h"
#include "engine/graphics/scaled_sprite.h"
#include "engine/graphics/sprite_list.h"
#include "world/hunter/hunter.h"
#include "world/map/hunting_map.h"
#include "world/scene/scene.h"

#include <cmath>

namespace {
// Sprite kind of an animal: drawn over the background, hit-tested by the weapons.
constexpr int kAnimalSpriteKind = 2;
constexpr int kNewSpriteDepth = 10000;
constexpr std::uint32_t kFrameInterval = 100; // ten frames a second of game time
} // namespace

void GAnimal::DeleteSprite() {
    // The sprite was made by CreateSprite and handed to the background list,
    // which owns it only when it is emptied; out of the list it is ours.
    std::unique_ptr<GScaledSprite> mine(sprite);
    sprite = nullptr;
}

bool GAnimal::HasSprite() const {
    if (sprite == nullptr)
        return false;
    const GAnimalHost* host = world.Host();
    GSpriteList* list = host != nullptr ? host->BackgroundSprites() : nullptr;
    return list == nullptr || list->Contains(sprite);
}

void GAnimal::Show() {
    // The background list may have been emptied (its sprites deleted) since
    // the last frame: the sprite is gone then, not this animal's to delete.
    if (sprite != nullptr && !HasSprite()) {
        sprite = nullptr;
        animKind = animal_set::None;
        frameIndex = 0;
    }
    const GAnimalHost* host = world.Host();
    const bool hunting = host != nullptr && host->Hunting();
    if (DistanceToHunter() < kNearDistance) {
        near = true;
        if (hunting) {
            ChooseAnimation();
            PlaceSprite();
        } else if (sprite != nullptr) {
            RemoveSprite();
        }
    } else {
        near = false;
        if (sprite != nullptr)
            RemoveSprite();
    }
}

void GAnimal::ChooseAnimation() {
    const AnimationChoice c = ChooseAnimationFor(action, view, targetView, world.Random());
    SetAnimation(c.kind, c.mirrored);
    if (action == animal_action::Dead && deathRecord.seenDying == 0 && sprite != nullptr)
        frameIndex = sprite->FrameCount() - 1;
}

void GAnimal::SetAnimation(std::int32_t kind, bool mirrored) {
    if (!near)
        return;
    if ((kind == animKind && sprite != nullptr) ||
        (animal_set::IsResting(kind) && animal_set::IsResting(animKind)))
        return;
    animKind = kind;
    GAnimalHost* host = world.Host();
    GSpriteList* list = host != nullptr ? host->BackgroundSprites() : nullptr;
    int x = 0, y = 0, depth = kNewSpriteDepth;
    if (sprite != nullptr) {
        x = sprite->AnchorX();
        y = sprite->AnchorY();
        depth = sprite->Depth();
        if (list != nullptr)
            list->Remove(sprite);
        DeleteSprite();
    } else {
        UpdateTargetView();
        view = targetView;
    }
    std::unique_ptr<GScaledSprite> made = CreateSprite(x, y, depth, kind);
    if (!made)
        return;
    frameIndex = 0;
    made->SetSpriteKind(kAnimalSpriteKind);
    if (host != nullptr) {
        made->AttachTo(host->SceneBackground(), host->FullViewport());
        made->SetViaViewport(true);
        made->SetWrap(true, false);
    }
    made->SetMirror(mirrored, false);
    sprite = made.release();
    if (list != nullptr)
        list->Add(sprite);
}

std::unique_ptr<GScaledSprite> GAnimal::CreateSprite(int x, int y, int depth,
                                                     std::int32_t kind) const {
    if (Species() == kPlainSpecies || !world.Sprites().Loaded(SpeciesOf()))
        return nullptr;
    auto s = std::make_unique<GScaledSprite>(x, y, depth, world.Sprites().Surface(SpeciesOf()),
                                             kind, world.Sprites().Map(SpeciesOf()));
    if (s->FrameCount() == 0 || !s->SetFrame(0))
        return nullptr;
    s->SetHitThroughIndex(animal_set::GroundShadowIndex);
    return s;
}

void GAnimal::PlaceSprite() {
    GAnimalHost* host = world.Host();
    GScene* scene = host != nullptr ? host->Scene() : nullptr;
    if (sprite == nullptr || scene == nullptr)
        return;
    const GPoint hunter = HunterPosition();
    const double distance = DistanceToHunter();
    const double bearing = std::atan2(position.y - hunter.y, position.x - hunter.x);
    const GScene::ScreenPoint p = scene->MapToScreen(bearing, distance);
    const double scale = p.scale * SpriteScale();

    const int frames = sprite->FrameCount();
    if (frameIndex >= frames)
        frameIndex = action == animal_action::Dead ? frames - 1 : 0;
    sprite->SetFrame(frameIndex);
    if (now - frameTime > kFrameInterval) {
        frameTime = now;
        ++frameIndex;
    }

    const GFrame* frame = sprite->CurrentFrame();
    const int w = frame != nullptr ? frame->rect.Width() : 0;
    const int h = frame != nullptr ? frame->rect.Height() : 0;
    int x = p.x + static_cast<int>((w * scale + 1) * -0.5);
    const int y = p.y - static_cast<int>(h * scale);
    // Left of the panorama's seam it reappears at the far end, as scenery does.
    if (x < 0)
        x += static_cast<int>(scene->panoramaWidth);
    sprite->SetScale(scale);
    sprite->MoveTo(x, y);
    sprite->SetDepth(static_cast<int>(distance * 500));
}

void GAnimal::RemoveSprite() {
    if (sprite == nullptr)
        return;
    if (HasSprite()) {
        GAnimalHost* host = world.Host();
        if (host != nullptr && host->BackgroundSprites() != nullptr)
            host->BackgroundSprites()->Remove(sprite);
        DeleteSprite();
    }
    sprite = nullptr;
    animKind = animal_set::None;
    view = 0;
    frameIndex = 0;
}
