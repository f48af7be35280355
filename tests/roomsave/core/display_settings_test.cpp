// The game's "Display" settings as the utility reads and saves them.
#include "roomsave/core/display_settings.h"
#include "test_store.h"

namespace {

using roomsave::GDisplaySettings;

// Adds nothing to StoreTest except a suite name of its own.
class DisplaySettings : public StoreTest {};

TEST_F(DisplaySettings, ReadAsTheGameReadsThem) {
    // Expected values are in the order full screen, integer scaling, window scale, presentation.
    // Nonzero flags become 1 (7 and -1 alike). A window scale of 8 is kept, but 0, 9 and "big"
    // give the default 2. Section and key names match in any case, and an unknown presentation
    // becomes auto.
    const struct {
        const char* file;
        GDisplaySettings expected;
    } cases[] = {
        {"", {1, 0, 2}},
        {"[Display]\nFullscreen=0\n", {0, 0, 2}},
        {"[Display]\nFullscreen=7\nInteger Scaling=1\nWindow Scale=3\n", {1, 1, 3}},
        {"[display]\nwindow scale=8\n", {1, 0, 8}},
        {"[Display]\nWindow Scale=9\n", {1, 0, 2}},
        {"[Display]\nWindow Scale=0\n", {1, 0, 2}},
        {"[Display]\nWindow Scale=big\nInteger Scaling=-1\n", {1, 1, 2}},
        {"[Display]\nPresentation=Accelerated\n", {1, 0, 2, "accelerated"}},
        {"[Display]\nPresentation=gpu\n", {1, 0, 2, "accelerated"}},
        {"[Display]\nPresentation=framebuffer\n", {1, 0, 2, "framebuffer"}},
        {"[Display]\nPresentation=software\n", {1, 0, 2, "framebuffer"}},
        {"[Display]\nPresentation=vulkan\n", {1, 0, 2, "auto"}},
    };
    // The raw text is written straight to the store's path, so its folder has to exist first.
    std::filesystem::create_directories(store_.Path().parent_path());
    for (const auto& c : cases) {
        WriteBytes(store_.Path(), c.file);
        EXPECT_EQ(roomsave::LoadDisplaySettings(store_), c.expected) << c.file;
    }
}

TEST_F(DisplaySettings, OnlyWhatWasChangedIsSaved) {
    ASSERT_TRUE(store_.WriteProfileInt("Display", "Fullscreen", 1));
    const GDisplaySettings loaded = roomsave::LoadDisplaySettings(store_);
    // The game switched to a window meanwhile (Alt+Enter writes at once).
    ASSERT_TRUE(store_.WriteProfileInt("Display", "Fullscreen", 0));
    GDisplaySettings chosen = loaded;
    chosen.windowScale = 4;
    ASSERT_TRUE(roomsave::SaveDisplaySettings(store_, loaded, chosen));
    // Loaded and chosen both hold Fullscreen 1, so it counts as unchanged and the 0 written in
    // between survives. Only the scale, changed from 2 to 4, is written.
    EXPECT_EQ(roomsave::LoadDisplaySettings(store_), (GDisplaySettings{0, 0, 4}));
    EXPECT_EQ(store_.GetRaw("Display", "Integer Scaling"), std::nullopt);
    EXPECT_EQ(store_.GetRaw("Display", "Presentation"), std::nullopt);

    // The comparison is with the settings passed in, not with the file: chosen still says
    // Fullscreen 1 while the file says 0, and that 0 must again survive.
    GDisplaySettings framebuffer = chosen;
    framebuffer.presentation = "framebuffer";
    ASSERT_TRUE(roomsave::SaveDisplaySettings(store_, chosen, framebuffer));
    EXPECT_EQ(store_.GetProfileString("Display", "Presentation", ""), "framebuffer");
    EXPECT_EQ(roomsave::LoadDisplaySettings(store_), (GDisplaySettings{0, 0, 4, "framebuffer"}));
    chosen = framebuffer;

    const std::string before = FileText();
    // With no difference between the two, saving succeeds and leaves the file's text exactly as it
    // was.
    ASSERT_TRUE(roomsave::SaveDisplaySettings(store_, chosen, chosen));
    EXPECT_EQ(FileText(), before);
}

} // namespace
