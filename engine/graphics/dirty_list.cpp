/*
 * Add stops at its first overlap, and TakeFirst removes from the end Add pushes to, so the latest
 * unmerged rectangle comes out first.
 */
#include "engine/graphics/dirty_list.h"

void GDirtyList::Add(const plat::Rect& rect) {
    for (plat::Rect& stored : rects) {
        if (!plat::Intersect(stored, rect).IsEmpty()) {
            stored = plat::Union(stored, rect);
            return;
        }
    }
    rects.push_front(rect);
}

std::optional<plat::Rect> GDirtyList::TakeFirst() {
    if (rects.empty())
        return std::nullopt;
    plat::Rect first = rects.front();
    rects.pop_front();
    return first;
}
