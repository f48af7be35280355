/*
 * Gathers the weapon and effect pictures and adds their frames to a sprite file. Each picture's
 * frame count is checked against the shared ids before its frames are added, and a mismatch
 * throws. Frames are then reduced to palette indices, lens pixels are overwritten with the lens
 * index, and the result is stored with its anchor point.
 */
#include "tools/assetgen/art/weapon_sets.h"

#include "tools/assetgen/art/weapons/guns.h"

#include <stdexcept>
#include <string>

namespace art {

std::vector<weapons::WeaponPicture> AllWeaponPictures() {
    using namespace weapons;
    return {ArrowInFlight(),  Bow(),          Explosion(),   Shotgun(),     Revolver(),
            RocketInFlight(), MuzzleLoader(), PowderSmoke(), ScopedRifle(), RocketLauncher(),
            MuzzlePuff()};
}

void AddWeaponSets(assetgen::SpriteFileBuilder& control) {
    const assetgen::QuantiseOptions colours = assetgen::SpriteColours(control.keyIndex());
    for (const weapons::WeaponPicture& w : AllWeaponPictures()) {
        int count = int(w.frames.size());
        // The weapons count on the frames the shared ids name.
        for (const weapon_frames::Picture& ids : weapon_frames::kAll)
            if (ids.set == w.set && ids.frames != count)
                throw std::runtime_error(std::string(w.name) + ": " + std::to_string(count) +
                                         " frames drawn, " + std::to_string(ids.frames) +
                                         " expected");
        for (int i = 0; i < count; ++i) {
            const assetgen::RgbaImage& rgba = w.frames[i];
            assetgen::IndexedImage frame = assetgen::Quantise(rgba, colours);
            // The marker is looked up in the full-colour drawing, as the quantised frame holds
            // only indices. The match is exact, so a pixel blended with its neighbours keeps its
            // quantised colour.
            if (w.lensWindow) {
                for (int y = 0; y < frame.height; ++y)
                    for (int x = 0; x < frame.width; ++x)
                        if (rgba.at(x, y) == weapons::kLensMarker &&
                            weapons::InLens(*w.lensWindow, x, y))
                            frame.at(x, y) = assetgen::pal::kLens;
            }
            // A picture that fills `frameHotspots` must give one entry per frame, because the
            // frame number indexes it.
            assetgen::Hotspot hot = w.frameHotspots.empty() ? w.hotspot : w.frameHotspots[i];
            control.add(w.set, std::move(frame), assetgen::SuggestedFrameId(w.set, i, count), hot,
                        std::string(w.name) + " " + std::to_string(i));
        }
    }
}

} // namespace art
