/*
 * Keeps sprites in ascending depth and turns their changes into dirty rectangles on the display
 * device. Add hands a sprite the list's notifier, the sprite reports through it, and OnChange
 * passes the rectangles on; for a depth change it first calls back into Reposition, which is
 * Remove followed by Add.
 */
#include "engine/graphics/sprite_list.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/sprite.h"

#include <algorithm>

void GSpriteNotifier::OnChange(GSprite* sprite, int what, const plat::Rect* first,
                               const plat::Rect* second) {
    if ((what & whatOrder) != 0 && sprite != nullptr && list != nullptr)
        list->Reposition(sprite);
    if (graphics == nullptr)
        return;
    if ((what & (whatOrder | whatMoved | whatArea)) != 0)
        graphics->AddDirty(first);
    if ((what & whatMoved) != 0)
        graphics->AddDirty(second);
}

GSpriteList::~GSpriteList() {
    for (GSprite* sprite : sprites)
        sprite->SetNotifier(nullptr);
}

void GSpriteList::Add(GSprite* sprite) {
    if (sprite == nullptr)
        return;
    sprite->SetNotifier(&notifier);
    // Stopping at the first equal depth puts a newcomer ahead of its equals: adding 5 to 3, 5, 8
    // gives 3, new 5, old 5, 8.
    const auto at = std::find_if(sprites.begin(), sprites.end(), [&](const GSprite* other) {
        return other->Depth() >= sprite->Depth();
    });
    sprites.insert(at, sprite);
    if (sprite->CurrentFrame() != nullptr) {
        const plat::Rect area = sprite->ScreenRect();
        notifier.OnChange(sprite, GSpriteNotifier::whatArea, &area, nullptr);
    }
}

GSprite* GSpriteList::Remove(GSprite* sprite) {
    const auto at = std::find(sprites.begin(), sprites.end(), sprite);
    if (at == sprites.end())
        return nullptr;
    sprites.erase(at);
    if (sprite->CurrentFrame() != nullptr) {
        const plat::Rect area = sprite->ScreenRect();
        notifier.OnChange(sprite, GSpriteNotifier::whatArea, &area, nullptr);
    }
    // A sprite out of the list reports nothing, and never to a list that is gone.
    sprite->SetNotifier(nullptr);
    return sprite;
}

void GSpriteList::Reposition(GSprite* sprite) {
    if (Remove(sprite) != nullptr)
        Add(sprite);
}

void GSpriteList::DeleteAll() {
    std::list<GSprite*> doomed;
    // The swap empties the list before the first delete, so a destructor that looks at the list
    // finds no half-deleted sprites.
    doomed.swap(sprites);
    for (GSprite* sprite : doomed) {
        sprite->SetNotifier(nullptr);
        delete sprite;
    }
}

bool GSpriteList::Contains(const GSprite* sprite) const {
    return std::find(sprites.begin(), sprites.end(), sprite) != sprites.end();
}
