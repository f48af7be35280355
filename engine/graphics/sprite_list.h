#pragma once
// GSpriteList: sprites ordered by ascending depth (drawn from the last, the
// farthest, to the first), and the notifier that turns every change of one of
// its sprites into dirty rectangles of the display device. The list does not
// own its sprites except through DeleteAll.

#include "engine/base/object.h"
#include "plat/rect.h"

#include <list>

class GGraphics;
class GSprite;
class GSpriteList;

class GSpriteNotifier : public GObject {
public:
    static constexpr int whatOrder = 1; // the sprite's depth changed
    static constexpr int whatMoved = 2; // two rectangles: before and after
    static constexpr int whatArea = 4;  // one rectangle appeared or went away

    explicit GSpriteNotifier(GSpriteList* owner) : list(owner) {}

    // Records the rectangles for both redraw passes (nothing without a device);
    // an order change also repositions the sprite in the list.
    virtual void OnChange(GSprite* sprite, int what, const plat::Rect* first,
                          const plat::Rect* second);

    void SetGraphics(GGraphics* device) { graphics = device; }
    GGraphics* Graphics() const { return graphics; }
    GSpriteList* List() const { return list; }

private:
    GSpriteList* list;
    GGraphics* graphics = nullptr;
};

class GSpriteList : public GObject {
public:
    GSpriteList() = default;
    GSpriteList(const GSpriteList&) = delete;
    GSpriteList& operator=(const GSpriteList&) = delete;
    ~GSpriteList() override;

    // Inserts before the first sprite of equal or greater depth and reports its area.
    void Add(GSprite* sprite);
    // Unlinks the sprite and reports its area; null when it was not in the list.
    GSprite* Remove(GSprite* sprite);
    void Reposition(GSprite* sprite);
    // Deletes every sprite and empties the list.
    void DeleteAll();

    GSpriteNotifier* Notifier() { return &notifier; }
    const std::list<GSprite*>& Sprites() const { return sprites; }
    std::size_t Count() const { return sprites.size(); }
    bool Contains(const GSprite* sprite) const;

private:
    std::list<GSprite*> sprites;
    GSpriteNotifier notifier{this};
};
