/*
 * Drives GInstallDlg through its paint, mouse-move and button handlers, with a canvas to draw on
 * and recording lambdas in place of the system. SetUp registers one single-colour picture per id,
 * so the red value of a canvas pixel names the picture drawn there last. Clicks leave their traces
 * in the vectors of started programs, opened read-me files and messages. Each test builds the
 * dialog from Services and calls OnInitDialog before any paint or mouse handler.
 */
#include "bmp_fixture.h"
#include "install/frontend/install_dialog.h"
#include "plat/resources.h"

#include <gtest/gtest.h>
#include <list>
#include <map>

namespace {

// Every picture is filled from its own index, so the colour at a place tells
// which picture was drawn there last.
const std::map<int, std::pair<int, int>> kSizes = {
    {132, {408, 455}}, {133, {317, 30}}, {134, {317, 30}}, {135, {91, 30}},  {136, {91, 30}},
    {137, {317, 30}},  {138, {100, 40}}, {139, {100, 40}}, {140, {317, 30}}, {141, {100, 40}},
    {142, {100, 40}},  {146, {317, 30}}, {147, {100, 40}}, {148, {100, 40}},
};

class InstallDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& [id, size] : kSizes) {
            // Single-colour pictures: index = id, so the pixel's red is the id.
            auto bytes = fixture::BitmapResource(size.first, size.second, 0);
            // Pixels begin at byte 1064, after the 40-byte header and 256 colours of four bytes.
            // Row padding is overwritten as well, which does not matter because it is not part of
            // the picture. The ids, 132 to 148, fit in a byte.
            for (std::size_t i = 1064; i < bytes.size(); ++i)
                bytes[i] = static_cast<std::uint8_t>(id);
            store.push_back(std::move(bytes));
            entries.push_back(
                {plat::ResourceKind::Bitmap, id, store.back().data(), store.back().size()});
        }
        plat::RegisterResources(entries);
    }
    void TearDown() override { plat::ClearResources(); }

    // The lambdas capture the fixture and read its two result flags when they are called, so a
    // test can change an outcome after the dialog has been built. The file check knows only
    // /opt/games/kvrn, which is what lets an installed answer lead to play.
    GInstallDlg::Services Services(bool installed) {
        GInstallDlg::Services s;
        s.appPaths = {true, installed ? std::optional<std::string>("/opt/games") : std::nullopt};
        s.sourceDirectory = "/media/disc";
        s.fileExists = [](const std::string& f) { return f == "/opt/games/kvrn"; };
        s.start = [this](const std::string& program, const std::string& dir) {
            started.push_back(program + " in " + dir);
            return startSucceeds;
        };
        s.openReadMe = [this](const std::string& file) {
            readMes.push_back(file);
            return readMeOpens;
        };
        s.tell = [this](const std::string& text) { told.push_back(text); };
        return s;
    }

    // Red sits above bit 16 and colour i has red i, so a pixel of picture 147 reads back as 147.
    static int PictureAt(const Canvas& canvas, int x, int y) {
        return static_cast<int>(canvas.At(x, y) >> 16);
    }

    // Owns the bytes that `entries` points into; list nodes stay where they are as more are added.
    std::list<std::vector<std::uint8_t>> store;
    std::vector<plat::ResourceEntry> entries;
    std::vector<std::string> started;
    std::vector<std::string> readMes;
    std::vector<std::string> told;
    bool startSucceeds = true;
    bool readMeOpens = true;
};

TEST_F(InstallDialogTest, PaintShowsSetUpOrPlayByInstallation) {
    for (bool installed : {false, true}) {
        GInstallDlg dialog(Services(installed));
        dialog.OnInitDialog();
        Canvas canvas(408, 455);
        dialog.OnPaint(canvas);
        EXPECT_EQ(PictureAt(canvas, 10, 10), 132);
        EXPECT_EQ(PictureAt(canvas, 150, 380), installed ? 147 : 138);
        EXPECT_EQ(PictureAt(canvas, 250, 380), 141);
        EXPECT_EQ(PictureAt(canvas, 350, 440), 135);
        EXPECT_EQ(PictureAt(canvas, 100, 440), 133);
    }
}

TEST_F(InstallDialogTest, HoverHighlightsAndDescribesTheButtonUnderTheMouse) {
    GInstallDlg dialog(Services(true));
    dialog.OnInitDialog();
    Canvas canvas(408, 455);
    // Hover redraws go onto this same canvas, so it needs the whole dialog first: places the mouse
    // has not touched are compared too.
    dialog.OnPaint(canvas);

    struct Step {
        int x, y;
        int first, readMe, exit, strip;
    } steps[] = {
        {150, 380, 148, 141, 135, 140}, // over play
        {250, 380, 147, 142, 135, 146}, // straight onto read-me
        {200, 200, 147, 141, 135, 133}, // neutral area resets the strip
        {350, 440, 147, 141, 136, 134}, // exit
        {100, 440, 147, 141, 135, 134}, // onto the strip: exit restored, strip kept
        {100, 100, 147, 141, 135, 133}, // back into the neutral area
        {100, 101, 147, 141, 135, 133}, // staying there changes nothing
    };
    // The steps share one dialog and build on each other, so their order matters. In the fifth
    // step, for example, the strip still shows 134 because the exit step before it put that
    // picture there.
    for (const Step& s : steps) {
        dialog.OnMouseMove(s.x, s.y, canvas);
        EXPECT_EQ(PictureAt(canvas, 150, 380), s.first) << s.x << "," << s.y;
        EXPECT_EQ(PictureAt(canvas, 250, 380), s.readMe) << s.x << "," << s.y;
        EXPECT_EQ(PictureAt(canvas, 350, 440), s.exit) << s.x << "," << s.y;
        EXPECT_EQ(PictureAt(canvas, 100, 440), s.strip) << s.x << "," << s.y;
    }
}

TEST_F(InstallDialogTest, ClicksActOnlyWhenReleasedOnThePressedButton) {
    GInstallDlg dialog(Services(false));
    dialog.OnInitDialog();

    dialog.OnLButtonDown(250, 380);             // read-me
    EXPECT_FALSE(dialog.OnLButtonUp(350, 440)); // released on exit
    dialog.OnLButtonDown(350, 440);
    EXPECT_FALSE(dialog.OnLButtonUp(250, 380));
    dialog.OnLButtonDown(10, 10);
    EXPECT_FALSE(dialog.OnLButtonUp(10, 10));
    // Three presses have been released by now, two on a different button and one on the plain
    // background; none may have acted.
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(readMes.empty());

    dialog.OnLButtonDown(250, 380);
    EXPECT_FALSE(dialog.OnLButtonUp(251, 381)); // read-me keeps the front end open
    EXPECT_EQ(readMes, std::vector<std::string>{"/media/disc/readme.txt"});
    EXPECT_TRUE(told.empty());

    startSucceeds = false;
    dialog.OnLButtonDown(150, 380);
    EXPECT_FALSE(dialog.OnLButtonUp(150, 380)); // could not start: stays open
    startSucceeds = true;
    dialog.OnLButtonDown(150, 380);
    EXPECT_TRUE(dialog.OnLButtonUp(150, 380));
    // Both attempts appear, the failed one included, because the start lambda records the call
    // before it returns its result.
    EXPECT_EQ(started, (std::vector<std::string>{"/media/disc/setup in /media/disc",
                                                 "/media/disc/setup in /media/disc"}));

    dialog.OnLButtonDown(350, 440);
    EXPECT_TRUE(dialog.OnLButtonUp(405, 453)); // exit closes
    dialog.OnLButtonDown(350, 440);
    EXPECT_FALSE(dialog.OnLButtonUp(406, 454)); // right and bottom edges are outside
}

TEST_F(InstallDialogTest, InstalledGameStartsInItsOwnDirectory) {
    GInstallDlg dialog(Services(true));
    dialog.OnInitDialog();
    dialog.OnLButtonDown(105, 370);
    // Press and release lie 97 by 37 pixels apart, still within one 100 by 40 button.
    EXPECT_TRUE(dialog.OnLButtonUp(202, 407));
    EXPECT_EQ(started, std::vector<std::string>{"/opt/games/kvrn in /opt/games"});
}

TEST_F(InstallDialogTest, AReadMeNothingCanOpenIsNamedInAMessage) {
    readMeOpens = false;
    GInstallDlg dialog(Services(false));
    dialog.OnInitDialog();
    dialog.OnLButtonDown(250, 380);
    EXPECT_FALSE(dialog.OnLButtonUp(250, 380));
    // One message is expected, and it has to carry the full path so that the user can find the
    // file by hand.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("/media/disc/readme.txt"), std::string::npos) << told[0];
}

TEST_F(InstallDialogTest, MissingPicturesStayBlankWithoutFailing) {
    // Takes back what SetUp registered, before the dialog has a chance to look for its pictures.
    plat::ClearResources();
    GInstallDlg dialog(Services(false));
    dialog.OnInitDialog();
    Canvas canvas(408, 455);
    dialog.OnPaint(canvas);
    dialog.OnMouseMove(150, 380, canvas);
    EXPECT_EQ(canvas.At(300, 300), 0u);
}

} // namespace
