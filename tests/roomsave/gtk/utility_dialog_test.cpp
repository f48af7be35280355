// The main dialog on a real (virtual) display: it shows the stored settings,
// its mnemonics work, Cancel and Escape save nothing, OK saves and creates the
// "Settings" section. A screenshot of it is left in roomsave-dialog.png.
#include "roomsave/core/display_settings.h"
#include "roomsave/core/trophy_actions.h"
#include "roomsave/core/trophy_set.h"
#include "roomsave/gtk/app_icon.h"
#include "roomsave/gtk/utility_dialog.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <gtkmm.h>
#include <set>
#include <vector>

namespace {

using roomsave::GUtilitySettings;

// Runs the dialog in a real GTK main loop on a store in a temporary folder. Because RunWith blocks
// until the dialog closes, test steps run from timers inside that loop, and the results are
// checked after it returns.
class DialogTest : public ::testing::Test {
protected:
    // A skip issued here also keeps the test body from running, so no test touches GTK without a
    // display.
    void SetUp() override {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "no display (CTest runs this under xvfb-run)";
        // Function-level statics make GTK start once per process; later tests reuse the stored
        // result.
        static const bool started = gtk_init_check(nullptr, nullptr);
        if (!started)
            GTEST_SKIP() << "the display could not be opened";
        // The C++ wrappers need their own start, as the program's application object gives it.
        static const auto application =
            Gtk::Application::create("com.brindlewick.roomsave.test", Gio::APPLICATION_NON_UNIQUE);
        // Clears what an interrupted earlier run may have left, so the test starts without a
        // settings file.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        // With an error code the removal cannot throw, so a failed clean-up does not fail the
        // test.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    // Returns the exact bytes for before-and-after comparisons; a file that does not exist reads
    // as an empty string.
    std::string FileText() const {
        std::ifstream in(store_.Path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Runs the dialog; once it is on screen, act is called (and must end it).
    bool RunWith(roomsave::gtk::UtilityDialog& dialog,
                 std::function<void(roomsave::gtk::UtilityDialog&)> act) {
        // The 300 ms wait after mapping gives the window time to be drawn and ready for input. act
        // is captured by value because it is called later, from the main loop.
        dialog.signal_map().connect([&dialog, act] {
            Glib::signal_timeout().connect_once([&dialog, act] { act(dialog); }, 300);
        });
        // A dialog that act failed to end must not hang the test run.
        auto guard = Glib::signal_timeout().connect_seconds(
            [&dialog] {
                ADD_FAILURE() << "the dialog did not close";
                dialog.response(Gtk::RESPONSE_CANCEL);
                // Returning true keeps the timer going, so a dialog that is still open gets
                // another Cancel 10 seconds later.
                return true;
            },
            10);
        const bool ok = roomsave::gtk::RunUtility(dialog, store_);
        // The timer holds a reference to the dialog, so it must be gone before the caller's dialog
        // is destroyed.
        guard.disconnect();
        return ok;
    }
    // Builds a key press by hand and gives it straight to GTK, so it does not depend on which
    // window the display has given the keyboard focus.
    static void SendKey(Gtk::Window& window, guint keyval) {
        GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
        // gdk_event_free releases the event's window, so the event needs a reference of its own;
        // without it the dialog's window would lose one it still needs.
        event->key.window = GDK_WINDOW(g_object_ref(window.get_window()->gobj()));
        event->key.keyval = keyval;
        GdkKeymapKey* keys = nullptr;
        gint count = 0;
        // Takes the first hardware key that produces this symbol. If the keymap has none, the
        // keycode stays 0 and only keyval identifies the key.
        if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_display_get_default()),
                                              keyval, &keys, &count) &&
            count > 0)
            event->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
        g_free(keys);
        event->key.send_event = TRUE;
        event->key.time = GDK_CURRENT_TIME;
        // GTK expects input events to name their device and warns about synthetic ones that do
        // not.
        gdk_event_set_device(
            event, gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_display_get_default())));
        gtk_main_do_event(event);
        gdk_event_free(event);
    }

    // Named after the running test, so tests run in parallel do not share a folder. It must stay
    // declared before store_, whose initialiser uses it.
    const std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() /
        ("kvrn-roomsave-dialog-" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    plat::ProfileStore store_{folder_ / "Tallowmere.ini"};
};

TEST_F(DialogTest, ShowsTheSettingsTakesAScreenshotAndCancelSavesNothing) {
    ASSERT_TRUE(roomsave::SaveUtilitySettings(store_, {60, 3, 0, 1}));
    const std::string before = FileText();
    roomsave::gtk::UtilityDialog dialog(store_, roomsave::LoadUtilitySettings(store_),
                                        roomsave::gtk::InstallAppIcon());
    GUtilitySettings shown;
    std::set<std::uint32_t> colours;
    const bool ok = RunWith(dialog, [&](roomsave::gtk::UtilityDialog& d) {
        shown = d.ReadControls();
        // The picture is taken of the whole screen, so it shows what was really displayed; the
        // dialog's area is picked out of it below.
        auto root = Gdk::Screen::get_default()->get_root_window();
        auto shot = Gdk::Pixbuf::create(root, 0, 0, root->get_width(), root->get_height());
        shot->save("roomsave-dialog.png", "png");
        int x = 0, y = 0;
        // Gives the window's position on the screen, which is also its offset within the
        // screenshot.
        d.get_window()->get_origin(x, y);
        const int channels = shot->get_n_channels();
        // The limits on row and col keep the scan inside the picture if the dialog reaches past
        // the right or bottom edge of the screen.
        for (int row = y; row < y + d.get_height() && row < shot->get_height(); ++row)
            for (int col = x; col < x + d.get_width() && col < shot->get_width(); ++col) {
                // Rows may be padded, so the row offset uses the rowstride rather than width times
                // channels.
                const guint8* p = shot->get_pixels() + row * shot->get_rowstride() + col * channels;
                // Packs red, green and blue into one number, so 255, 0, 16 becomes 0xFF0010. An
                // alpha channel, if present, is ignored.
                colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
            }
        d.CancelButton().clicked();
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(shown, (GUtilitySettings{60, 3, 0, 1}));
    // A window that was never painted would show only a few colours.
    EXPECT_GT(colours.size(), 20u) << "the dialog's area looks blank";
    EXPECT_EQ(dialog.get_title(), "Corvanna Utility");
    EXPECT_EQ(FileText(), before);
}

TEST_F(DialogTest, EscapeIsCancel) {
    ASSERT_TRUE(roomsave::SaveUtilitySettings(store_, {60, 3, 0, 1}));
    const std::string before = FileText();
    roomsave::gtk::UtilityDialog dialog(store_, {60, 3, 0, 1}, {});
    const bool ok = RunWith(dialog, [](roomsave::gtk::UtilityDialog& d) {
        // Without a changed control, an Escape that wrongly saved might leave the same text and go
        // unnoticed.
        d.mnemonic_activate(GDK_KEY_s, Gdk::MOD1_MASK); // a change that must not be saved
        SendKey(d, GDK_KEY_Escape);
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(FileText(), before);
}

TEST_F(DialogTest, MnemonicsChangeTheControlsAndOkSavesThemIntoANewSection) {
    // The section must be missing at the start, or finding it at the end would prove nothing.
    ASSERT_FALSE(store_.HasSection("Settings"));
    roomsave::gtk::UtilityDialog dialog(store_, roomsave::LoadUtilitySettings(store_), {});
    const bool ok = RunWith(dialog, [](roomsave::gtk::UtilityDialog& d) {
        EXPECT_TRUE(d.mnemonic_activate(GDK_KEY_s, Gdk::MOD1_MASK)); // Snow off
        EXPECT_TRUE(d.mnemonic_activate(GDK_KEY_r, Gdk::MOD1_MASK)); // Rain off
        EXPECT_TRUE(d.mnemonic_activate(GDK_KEY_f, Gdk::MOD1_MASK)); // Four
        // A button shows itself pressed for a moment before it acts.
        Glib::signal_timeout().connect_once([&d] { SendKey(d, GDK_KEY_Return); }, 600);
    });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(store_.HasSection("Settings"));
    // The 100 was never touched: it is the default loaded from the empty store, and OK writes it
    // along with the changed values.
    EXPECT_EQ(roomsave::LoadUtilitySettings(store_), (GUtilitySettings{100, 4, 0, 0}));
}

TEST_F(DialogTest, WithNoRadioCheckedOkKeepsTheStoredAnimals) {
    // No radio button stands for 7 animals, so none is checked. OK must then write 7 back instead
    // of taking a number from the buttons.
    ASSERT_TRUE(roomsave::SaveUtilitySettings(store_, {25, 7, 1, 1}));
    roomsave::gtk::UtilityDialog dialog(store_, roomsave::LoadUtilitySettings(store_), {});
    const bool ok =
        RunWith(dialog, [](roomsave::gtk::UtilityDialog& d) { d.OkButton().clicked(); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(roomsave::LoadUtilitySettings(store_), (GUtilitySettings{25, 7, 1, 1}));
}

// The message box on screen, if any.
Gtk::MessageDialog* VisibleMessageBox() {
    // The cast passes over the main dialog and other windows, and get_mapped passes over boxes
    // that exist but are not on screen. A null result means none is showing yet, so callers ask
    // again later.
    for (Gtk::Window* window : Gtk::Window::list_toplevels())
        if (auto* box = dynamic_cast<Gtk::MessageDialog*>(window); box && box->get_mapped())
            return box;
    return nullptr;
}

// Holds copies of the texts, since the box may be gone once it has been answered.
struct SeenBox {
    std::string title;
    std::string text;
};

TEST_F(DialogTest, RestoreAsksThenSaysThereIsNoBackupAndChangesNothing) {
    roomsave::GTrophySet room;
    // The room is not empty, so a restore that wrongly cleared or replaced it would change the
    // file.
    room.info[2] = 99;
    room.name[2] = "Moose Hunter";
    room.check = 5;
    ASSERT_TRUE(roomsave::WriteTrophyRoom(store_, room));
    const std::string before = FileText();
    roomsave::gtk::UtilityDialog dialog(store_, roomsave::LoadUtilitySettings(store_), {});
    std::vector<SeenBox> seen;
    const bool ok = RunWith(dialog, [&](roomsave::gtk::UtilityDialog& d) {
        EXPECT_TRUE(d.mnemonic_activate(GDK_KEY_t, Gdk::MOD1_MASK)); // Restore
        // Answer each message box as it comes: Yes to the question, OK to the
        // notice, then leave with Cancel.
        Glib::signal_timeout().connect(
            [&] {
                Gtk::MessageDialog* box = VisibleMessageBox();
                // Returning true keeps the 100 ms timer running until a box appears.
                if (!box)
                    return true;
                // Recorded before the answer is sent, while the box is certainly still there. It
                // also raises the count that picks the answer: 1 means the question, which gets
                // Yes, and 2 the notice, which gets OK.
                seen.push_back({box->get_title(), box->property_text().get_value()});
                box->response(seen.size() == 1 ? Gtk::RESPONSE_YES : Gtk::RESPONSE_OK);
                if (seen.size() < 2)
                    return true;
                // Cancel is left to an idle callback, so it runs after this handler has returned
                // instead of closing the main dialog from within the notice's response.
                Glib::signal_idle().connect_once([&d] { d.CancelButton().clicked(); });
                return false;
            },
            100);
    });
    EXPECT_FALSE(ok);
    // Stops the test here if a box is missing, because the lines below index both entries.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].title, "Tallowmere");
    EXPECT_EQ(seen[0].text, roomsave::kRestoreQuestion);
    EXPECT_EQ(seen[1].title, "Tallowmere");
    EXPECT_NE(seen[1].text.find("no trophy room backup"), std::string::npos) << seen[1].text;
    EXPECT_EQ(FileText(), before);
}

TEST_F(DialogTest, BackupAsksThenSaysItWasDone) {
    roomsave::GTrophySet room;
    room.info[0] = 17;
    room.name[0] = "Bear Hunter";
    room.check = 8;
    ASSERT_TRUE(roomsave::WriteTrophyRoom(store_, room));
    roomsave::gtk::UtilityDialog dialog(store_, roomsave::LoadUtilitySettings(store_), {});
    std::vector<SeenBox> seen;
    const bool ok = RunWith(dialog, [&](roomsave::gtk::UtilityDialog& d) {
        // The poll below works as in the restore test: Yes to the question, OK to the notice, then
        // Cancel.
        EXPECT_TRUE(d.mnemonic_activate(GDK_KEY_b, Gdk::MOD1_MASK)); // Backup
        Glib::signal_timeout().connect(
            [&] {
                Gtk::MessageDialog* box = VisibleMessageBox();
                if (!box)
                    return true;
                seen.push_back({box->get_title(), box->property_text().get_value()});
                box->response(seen.size() == 1 ? Gtk::RESPONSE_YES : Gtk::RESPONSE_OK);
                if (seen.size() < 2)
                    return true;
                Glib::signal_idle().connect_once([&d] { d.CancelButton().clicked(); });
                return false;
            },
            100);
    });
    EXPECT_FALSE(ok);
    ASSERT_EQ(seen.size(), 2u) << "no word after the backup";
    EXPECT_EQ(seen[0].text, roomsave::kBackupQuestion);
    EXPECT_EQ(seen[1].title, "Tallowmere");
    EXPECT_NE(seen[1].text.find("was backed up"), std::string::npos) << seen[1].text;
    // The dialog was left with Cancel, yet the backup is there: it is written when the question is
    // answered, not when OK saves the settings.
    EXPECT_EQ(roomsave::ReadTrophyBackup(store_), room);
}

TEST_F(DialogTest, TheDisplaySettingsAreShownAndOkSavesWhatChanged) {
    // Integer Scaling is not stored, so the dialog must show it as 0.
    ASSERT_TRUE(store_.WriteBatch({{"Display", "Fullscreen", 1},
                                   {"Display", "Window Scale", 3},
                                   {"Display", "Presentation", std::string("framebuffer")}}));
    roomsave::gtk::UtilityDialog dialog(store_, roomsave::LoadUtilitySettings(store_), {});
    roomsave::GDisplaySettings shown;
    const bool ok = RunWith(dialog, [&](roomsave::gtk::UtilityDialog& d) {
        // Read before the mnemonics change anything, so this captures what the dialog showed on
        // opening.
        shown = d.ReadDisplayControls();
        EXPECT_TRUE(d.mnemonic_activate(GDK_KEY_u, Gdk::MOD1_MASK)); // Full screen off
        EXPECT_TRUE(d.mnemonic_activate(GDK_KEY_g, Gdk::MOD1_MASK)); // Integer scaling on
        // A button shows itself pressed for a moment before it acts.
        Glib::signal_timeout().connect_once([&d] { d.OkButton().clicked(); }, 600);
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(shown, (roomsave::GDisplaySettings{1, 0, 3, "framebuffer"}));
    // Only the two toggled flags differ from what was shown; scale 3 and framebuffer come through
    // untouched.
    EXPECT_EQ(roomsave::LoadDisplaySettings(store_),
              (roomsave::GDisplaySettings{0, 1, 3, "framebuffer"}));
}

} // namespace
