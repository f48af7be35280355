// Every id the game and the generator share, checked against what the
// generator wrote and read back with the game's own readers: the frame sets
// and frameIds of the sprite files, the program's bitmaps and cursor, and the
// sound table's files.

#include "engine/graphics/image.h"
#include "engine/graphics/sprite_map.h"
#include "ids/animal_sets.h"
#include "ids/control_sets.h"
#include "ids/overhead_sets.h"
#include "ids/resources.h"
#include "ids/sound_files.h"
#include "plat/audio_wave.h"
#include "plat/files.h"
#include "plat/resources.h"
#include "tools/assetgen/resources/program_resources.h"
#include "tools/assetgen/sound/src/catalogue.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Checks shared ids by looking each one up in real data and expecting a result. The sprite tests
// go through LoadSprites and then FrameIds, where a set that doesn't exist comes back as an empty
// vector, so "not empty" is the test for existence. Sprite and wave files come from one directory,
// which KVRN_DATA_DIR overrides when it is set and not empty. Bitmaps and the cursor are looked up
// among the registered resources instead, and the last test only compares two tables in memory.
fs::path DataDirectory() {
    const char* dir = std::getenv("KVRN_DATA_DIR");
    return dir && *dir ? dir : KVRN_BUILT_DATA_DIR;
}

// A file that can't be opened gives an empty vector rather than an error, so a wrong path only
// shows up when the caller parses the bytes. The stream buffer iterators keep every byte;
// formatted reading would skip whitespace values.
std::vector<std::uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A generated sprite file as the game loads it.
std::unique_ptr<GSpriteMap> LoadSprites(const char* name) {
    auto map = std::make_unique<GSpriteMap>();
    const auto bytes = ReadFile(DataDirectory() / name);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros need a void function. After a
    // failed load the map is still returned and the caller's lookups go on.
    EXPECT_TRUE(map->LoadFromBytes(bytes)) << name;
    return map;
}

// The frameIds of a set, in file order; empty when the set is missing.
std::vector<int> FrameIds(const GSpriteMap& map, int set) {
    // The list owns the frames and frees them on return, so only the plain ids leave this
    // function.
    std::list<std::unique_ptr<GFrame>> frames;
    map.GetFrames(set, frames);
    std::vector<int> ids;
    for (const auto& frame : frames) {
        ids.push_back(frame->frameId);
    }
    return ids;
}

TEST(SharedIds, EveryControlSetIsInTheControlFile) {
    const auto control = LoadSprites("control.spf");
    // The sets whose frame counts the game relies on.
    const std::map<int, std::size_t> counts = {
        {control_set::LoadingSteps, 6},      {control_set::DescriptionPanels, 17},
        {control_set::TrophyMounts, 4},      {control_set::WindGauge, 9},
        {control_set::RainDrops, 3},         {control_set::SnowFlakes, 3},
        {control_set::BlackPowderSmoke, 10}, {control_set::MuzzleSmoke, 3},
        {control_set::BowPicture, 2},        {control_set::EmptyItemSlot, 1},
    };
    for (int set : control_set::kAll) {
        SCOPED_TRACE(set);
        const std::vector<int> ids = FrameIds(*control, set);
        EXPECT_FALSE(ids.empty());
        // Sets without an entry in counts need at least one frame; listed ones must match exactly,
        // so a WindGauge with 8 or 10 frames fails.
        if (auto it = counts.find(set); it != counts.end()) {
            EXPECT_EQ(ids.size(), it->second);
        }
    }
    // A set that is not named is not there either (sets 0, 31 and 45 are free).
    for (int free : {0, 31, 45}) {
        EXPECT_TRUE(FrameIds(*control, free).empty()) << free;
    }
}

TEST(SharedIds, TheCompassFramesAreFoundByTheirIds) {
    const auto control = LoadSprites("control.spf");
    const std::vector<int> ids = FrameIds(*control, control_set::Compass);
    const std::set<int> present(ids.begin(), ids.end());
    for (int id : compass_frame::kAll) {
        // NoDirection is in kAll but is not required to have a frame. Further ids in the set do no
        // harm.
        if (id != compass_frame::NoDirection) {
            EXPECT_TRUE(present.contains(id)) << id;
        }
    }
}

TEST(SharedIds, EveryOverheadSetAndInformationPictureIsInTheOverheadFile) {
    const auto overhead = LoadSprites("Overhead.spf");
    for (int set : overhead_set::kAll) {
        EXPECT_FALSE(FrameIds(*overhead, set).empty()) << set;
    }
    // Three choices of cell for each terrain, four kinds of tree.
    for (int first : {overhead_set::Terrain49, overhead_set::Terrain48, overhead_set::Terrain47}) {
        // Each terrain constant is the first of three consecutive set ids: first, first + 1 and
        // first + 2.
        for (int set = first; set < first + 3; ++set) {
            EXPECT_FALSE(FrameIds(*overhead, set).empty()) << set;
        }
    }
    // Counts upwards, so TreesOfType3 has to be the lowest id and TreesOfType0 the highest. With
    // the order reversed the loop would run zero times and check nothing.
    for (int set = overhead_set::TreesOfType3; set <= overhead_set::TreesOfType0; ++set) {
        EXPECT_FALSE(FrameIds(*overhead, set).empty()) << set;
    }
    const std::vector<int> ids = FrameIds(*overhead, overhead_set::InformationPicture);
    const std::set<int> present(ids.begin(), ids.end());
    for (int id = information_frame::First; id <= information_frame::Last; ++id) {
        EXPECT_TRUE(present.contains(id)) << id;
    }
}

TEST(SharedIds, EverySpeciesFileHasEveryAnimalSet) {
    for (const char* file : {"bear.spf", "sheep.spf", "elk.spf", "moose.spf"}) {
        SCOPED_TRACE(file);
        const auto animal = LoadSprites(file);
        for (int set = 0; set < animal_set::Count; ++set) {
            EXPECT_FALSE(FrameIds(*animal, set).empty()) << set;
        }
    }
}

TEST(SharedIds, EveryProgramBitmapAndTheCursorAreCompiledIn) {
    // Has to come before the lookups by id below.
    plat::RegisterResources(KvrnResources());
    for (int id : resource_id::kBitmaps) {
        GImage image;
        EXPECT_TRUE(image.LoadResource(id)) << id;
    }
    EXPECT_TRUE(plat::FindResource(plat::ResourceKind::Cursor, resource_id::Cursor));
}

TEST(SharedIds, EveryRowOfTheSoundTableIsAGeneratedWaveFile) {
    std::set<SoundId> ids;
    for (const SoundFile& row : kSoundFiles) {
        SCOPED_TRACE(row.fileName);
        // insert() reports false in second when the id is already there, so a repeated id fails at
        // its later row.
        EXPECT_TRUE(ids.insert(row.id).second) << "id used twice: " << row.id;
        const auto path = plat::FindGameFile(std::string("sound/") + row.fileName, DataDirectory());
        // ASSERT because path is dereferenced next; one missing file therefore ends the test and
        // leaves the later rows unchecked.
        ASSERT_TRUE(path);
        EXPECT_TRUE(plat::ParseWave(ReadFile(*path)));
    }
}

TEST(SharedIds, TheGeneratorMakesTheSoundTableInItsOrder) {
    const auto& catalogue = assetgen::sound::soundCatalogue();
    // The catalogue may be longer than the table, but its first kSoundFileCount entries must match
    // by position. Stopping here when it is shorter keeps the indexing below in bounds.
    ASSERT_GE(catalogue.size(), kSoundFileCount);
    for (std::size_t i = 0; i < kSoundFileCount; ++i) {
        EXPECT_EQ(catalogue[i].file, kSoundFiles[i].fileName) << "row " << i;
    }
}

} // namespace
