/*
 * Turns one species' drawn frames into sprite file bytes: each is reduced to indexed colours, gets
 * its ground shadow, and joins a single builder that encodes them all.
 */
#include "tools/assetgen/art/output/animal_file.h"

#include "tools/assetgen/art/panorama/panorama_files.h"
#include "tools/assetgen/art/render/core_image.h"
#include "tools/assetgen/core/quantise.h"
#include "tools/assetgen/core/sprite_file.h"

namespace art {

assetgen::Bytes EncodeAnimalFile(const AnimalFrames& frames) {
    assetgen::SpriteFileBuilder builder(kAnimalKey);
    // With the shadow index among the choices, a dark grey patch of hide could quantise to it and
    // pass for shadow.
    const assetgen::QuantiseOptions colours = SceneColours(kAnimalKey).without(kAnimalShadow);
    for (const AnimalSet& set : frames.sets) {
        int count = int(set.frames.size());
        for (int i = 0; i < count; ++i) {
            std::string name =
                std::string(NameOf(frames.species)) + " " + set.name + " " + std::to_string(i);
            assetgen::IndexedImage image = assetgen::Quantise(ToCore(set.frames[i]), colours);
            // Frames beyond the last mask get no shadow; elsewhere it fills only pixels still at
            // the key, so the body stays in front.
            if (std::size_t(i) < set.shadows.size())
                for (std::size_t p = 0; p < image.pixels.size(); ++p)
                    if (set.shadows[std::size_t(i)][p] && image.pixels[p] == kAnimalKey)
                        image.pixels[p] = kAnimalShadow;
            builder.add(set.set, std::move(image), assetgen::SuggestedFrameId(set.set, i, count),
                        {}, name);
        }
    }
    return builder.encode();
}

} // namespace art
