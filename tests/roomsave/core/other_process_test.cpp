// The utility and another writer at once (as the game and the utility run side
// by side): the real program imports trophy sets again and again while this
// process keeps writing settings; neither loses the other's values, and no
// reader ever sees a trophy set half written.
#include "plat/process.h"
#include "roomsave/core/trophy_file.h"
#include "roomsave/core/trophy_set.h"
#include "roomsave/core/utility_settings.h"
#include "test_store.h"

#include <atomic>
#include <thread>

namespace {

using roomsave::GTrophySet;

GTrophySet Numbered(int n) {
    GTrophySet set;
    for (int i = 0; i < 4; ++i) {
        set.info[i] = n * 10 + i;
        set.weight[i] = n;
        set.name[i] = "hunter " + std::to_string(n);
    }
    set.check = n;
    return set;
}

class OtherProcess : public StoreTest {};

TEST_F(OtherProcess, UtilityImportsAndGameWritesLoseNothing) {
    constexpr int kImports = 30;
    for (int n = 1; n <= kImports; ++n)
        WriteBytes(folder_ / (std::to_string(n) + ".trf"), roomsave::EncodeTrophyFile(Numbered(n)));

    std::atomic<bool> done{false};
    std::atomic<int> failures{0};
    std::thread utility([&] {
        for (int n = 1; n <= kImports; ++n) {
            const auto status =
                plat::RunAndWait({"/usr/bin/env",
                                  {"XDG_CONFIG_HOME=" + folder_.string(), ROOMSAVE_PROGRAM,
                                   "--import", (folder_ / (std::to_string(n) + ".trf")).string()},
                                  {}});
            failures += !status || *status != 0;
        }
        done = true;
    });

    // A reader checks snapshots of the file while this thread writes back to back.
    std::atomic<int> torn{0};
    std::thread reader([&] {
        const auto copy = folder_ / "snapshot.ini";
        while (!done) {
            std::error_code error;
            std::filesystem::copy_file(store_.Path(), copy,
                                       std::filesystem::copy_options::overwrite_existing, error);
            if (error)
                continue;
            const GTrophySet snapshot = roomsave::ReadTrophyRoom(plat::ProfileStore(copy));
            torn += snapshot.check != 0 && snapshot != Numbered(snapshot.check);
        }
    });
    int writes = 0;
    while (!done) {
        ++writes;
        ASSERT_TRUE(store_.WriteProfileInt("Game", "Write " + std::to_string(writes), writes));
    }
    reader.join();
    utility.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(roomsave::ReadTrophyRoom(store_), Numbered(kImports));
    for (int i = 1; i <= writes; ++i)
        ASSERT_EQ(store_.GetProfileInt("Game", "Write " + std::to_string(i), -1), i)
            << "write " << i << " of " << writes << " lost";
}

} // namespace
