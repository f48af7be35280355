/*
 * Builds the id lists for a hunt's sounds anew at each call, the unload list being derived from
 * the area's load list so the two stay in step.
 */
#include "hunt/view/scene_sounds.h"

#include "ids/sounds.h"

#include <algorithm>

namespace hunt_sounds {

std::vector<std::int32_t> AreaSounds(int area) {
    // Areas may share ids: 242 is in all four lists, 171 in those of areas 1 and 3.
    switch (area) {
    case 1:
        return {171, 172, 180, 175, 242, 178, 261, 276, 286};
    case 2:
        return {179, 173, 175, 181, 242, 264, 154, 277, 286};
    case 3:
        return {181, 242, 278, 176, 171};
    case 4:
        return {279, 242, 176};
    default:
        return {};
    }
}

std::vector<std::int32_t> AreaSoundsToUnload(int area) {
    std::vector<std::int32_t> ids = AreaSounds(area);
    // The nightingale is loaded once at start-up for the lodge.
    std::erase(ids, sound_id::Nightingale3);
    return ids;
}

std::vector<std::int32_t> CommonSounds() {
    std::vector<std::int32_t> ids;
    // The ranges include both ends, and ids between them can belong to an area: 264 is in area 2's
    // list, and 276 to 279 fall one each to areas 1 to 4.
    for (std::int32_t id = 202; id <= 210; ++id) {
        ids.push_back(id);
    }
    for (std::int32_t id = 222; id <= 226; ++id) {
        ids.push_back(id);
    }
    for (std::int32_t id = 265; id <= 273; ++id) {
        ids.push_back(id);
    }
    for (std::int32_t id : {263, 280, 281, 282, 283, 287, 288, 289}) {
        ids.push_back(id);
    }
    return ids;
}

std::vector<std::int32_t> RemarkSounds() {
    std::vector<std::int32_t> ids;
    for (std::int32_t id = 190; id <= 201; ++id) {
        ids.push_back(id);
    }
    return ids;
}

} // namespace hunt_sounds
