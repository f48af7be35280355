#pragma once
// A list of dirty screen rectangles. A new rectangle is merged into the first
// stored one it overlaps (which becomes their bounding union) or else stored
// at the front; stored rectangles are never merged with each other later.

#include "plat/rect.h"

#include <list>
#include <optional>

class GDirtyList {
public:
    void Add(const plat::Rect& rect);
    std::optional<plat::Rect> TakeFirst();
    void Clear() { rects.clear(); }
    bool IsEmpty() const { return rects.empty(); }
    const std::list<plat::Rect>& Rects() const { return rects; }

private:
    std::list<plat::Rect> rects;
};
