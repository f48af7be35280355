/*
 * Packs one species' rendered frames into a sprite file: sets and frames are added in the order
 * given, each converted and named, and the builder encodes them last.
 */
#include "tools/assetgen/art/output/animal_file.h"

#include "tools/assetgen/art/panorama/panorama_files.h"
#include "tools/assetgen/art/render/core_image.h"
#include "tools/assetgen/core/sprite_file.h"

namespace art {

assetgen::Bytes EncodeAnimalFile(const AnimalFrames& frames) {
    assetgen::SpriteFileBuilder builder(kAnimalKey);
    const assetgen::QuantiseOptions colours = SceneColours(kAnimalKey);
    for (const AnimalSet& set : frames.sets) {
        int count = int(set.frames.size());
        for (int i = 0; i < count; ++i) {
            std::string name =
                std::string(NameOf(frames.species)) + " " + set.name + " " + std::to_string(i);
            // The id depends on the frame's place and the set's frame count.
            builder.add(set.set, ToCore(set.frames[i]), colours,
                        assetgen::SuggestedFrameId(set.set, i, count), {}, name);
        }
    }
    return builder.encode();
}

} // namespace art
