/*
 * Follows windows from creation to destruction: class registration, the messages each step sends,
 * parent and owner links, coordinates, and what happens to messages whose window is gone. Order is
 * checked through the shared log, so several tests clear it after setting up. Windows that must
 * fail to be created, or be deleted at a chosen moment, are held by the test itself and not by the
 * fixture's list. The first top-level window made without an owner becomes the main window and
 * also opens the backend's real one.
 */
#include "window_test_support.h"

namespace plat::testing {
namespace {

using ::testing::ElementsAre;

TEST_F(WindowTest, CreationSendsNcCreateThenCreateAndShowsVisibleWindows) {
    Probe* main = MakeMain();
    EXPECT_THAT(Trace({msg::NcCreate, msg::Create, msg::ShowWindow}),
                ElementsAre("main:nccreate", "main:create", "main:show"));
    EXPECT_TRUE(main->IsWindowVisible());
    EXPECT_EQ(GetMainWindow(), main);
    EXPECT_TRUE(backend->WindowOpen());
    EXPECT_EQ(backend->WindowTitle(), "main");
    EXPECT_EQ(backend->WindowState(), RealWindowState::Normal);
}

TEST_F(WindowTest, CreationFailsForUnknownClassRefusalOrMissingDisplay) {
    MakeMain();
    Probe refusesNc("nc", &log);
    // Returning 0 from NcCreate refuses the window, while Create refuses with -1 as below.
    refusesNc.handler = [](std::uint32_t m, WParam, LParam) -> std::optional<LResult> {
        if (m == msg::NcCreate)
            return 0;
        return std::nullopt;
    };
    EXPECT_FALSE(refusesNc.CreateEx(0, "Probe", "nc", ws::Child, {0, 0, 5, 5}, GetMainWindow(), 1));
    EXPECT_FALSE(refusesNc.IsCreated());

    Probe refuses("refuses", &log);
    refuses.handler = [](std::uint32_t m, WParam, LParam) -> std::optional<LResult> {
        if (m == msg::Create)
            return -1;
        return std::nullopt;
    };
    EXPECT_FALSE(refuses.CreateEx(0, "Probe", "r", ws::Child, {0, 0, 5, 5}, GetMainWindow(), 1));
    EXPECT_FALSE(IsWindow(&refuses));
    // A refused window is destroyed again, with its destroy messages.
    EXPECT_THAT(Trace({msg::Destroy}), ElementsAre("refuses:destroy"));

    // The parent is valid here, so the unknown class alone causes the failure.
    Probe unknown("unknown", &log);
    EXPECT_FALSE(
        unknown.CreateEx(0, "NoSuchClass", "u", ws::Child, {0, 0, 5, 5}, GetMainWindow(), 1));
    // A child style without a parent is refused even though the class exists.
    Probe orphan("orphan", &log);
    EXPECT_FALSE(orphan.CreateEx(0, "Probe", "o", ws::Child, {0, 0, 5, 5}, nullptr, 1));
}

TEST_F(WindowTest, TopLevelWindowFailsWithoutDisplay) {
    backend->SetDisplayAvailable(false);
    Probe main("main", &log);
    EXPECT_FALSE(main.CreateEx(0, "Probe", "Corvanna", ws::Popup | ws::Visible, {0, 0, 640, 480},
                               nullptr, 0));
    // The failure comes before NcCreate, so the window procedure has seen nothing.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(GetMainWindow(), nullptr);
}

TEST_F(WindowTest, ClassesAreReusedWhenIdenticalAndRefusedWhenDifferent) {
    // This overload picks the class name itself and returns it. Equal settings give the same name,
    // and one differing flag gives another.
    const std::string a = RegisterWindowClass(cs::HRedraw, Cursor{104}, true);
    const std::string b = RegisterWindowClass(cs::HRedraw, Cursor{104}, true);
    const std::string c = RegisterWindowClass(cs::HRedraw, Cursor{104}, false);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_TRUE(
        RegisterWindowClass(WindowClass{"Probe", cs::HRedraw | cs::VRedraw, Cursor{104}, true}));
    // A name that is already taken is refused when the settings differ, here in the style.
    EXPECT_FALSE(RegisterWindowClass(WindowClass{"Probe", 0, Cursor{104}, true}));
    ASSERT_NE(FindWindowClass(a), nullptr);
    EXPECT_EQ(FindWindowClass(a)->cursor, Cursor{104});
}

TEST_F(WindowTest, TreeIdsRectanglesAndCoordinates) {
    Probe* main = MakeMain();
    Probe* popup = Make("popup", ws::Popup, {0, 0, 640, 480}, main);
    Probe* dialog = Make("dialog", ws::Child, {100, 50, 300, 250}, popup, 1);
    Probe* button = Make("button", ws::Child | ws::Visible, {10, 20, 60, 40}, dialog, 7);

    // The pop-up is linked to main by ownership and the dialog and button by parentage, and
    // GetOwner and GetParent answer for both kinds of link.
    EXPECT_EQ(popup->GetOwner(), main);
    EXPECT_EQ(popup->GetParent(), main); // the owner, for a pop-up
    EXPECT_EQ(dialog->GetParent(), popup);
    EXPECT_EQ(button->GetOwner(), dialog); // a child's owner is its parent
    EXPECT_EQ(button->GetTopLevel(), popup);
    EXPECT_EQ(dialog->GetDialogItem(7), button);
    EXPECT_EQ(dialog->GetDialogItem(8), nullptr);
    EXPECT_EQ(button->GetDialogControlId(), 7);

    // Offsets add up along the parents: the button's {10, 20, 60, 40} moved by the dialog's (100,
    // 50) gives {110, 70, 160, 90}, as the pop-up sits at the origin.
    EXPECT_EQ(button->GetWindowRect(), (Rect{110, 70, 160, 90}));
    EXPECT_EQ(button->GetClientRect(), (Rect{0, 0, 50, 20}));
    EXPECT_EQ(button->ClientToScreen({1, 2}), (Point{111, 72}));
    EXPECT_EQ(button->ScreenToClient({111, 72}), (Point{1, 2}));

    // Visible only when every ancestor is.
    EXPECT_FALSE(button->IsWindowVisible());
    popup->ShowWindow(sw::Show);
    EXPECT_FALSE(button->IsWindowVisible());
    dialog->ShowWindow(sw::Show);
    EXPECT_TRUE(button->IsWindowVisible());
    EXPECT_NE(popup->GetStyle() & ws::Visible, 0u);

    dialog->CenterWindow();
    // The dialog is 200 x 200 in a 640 x 480 parent, so its corner goes to (640 - 200) / 2 = 220
    // and (480 - 200) / 2 = 140.
    EXPECT_EQ(dialog->GetRectInParent(), (Rect{220, 140, 420, 340}));
    // MoveWindow takes a position and a size, not two corners, hence the right and bottom edges 15
    // and 16.
    dialog->MoveWindow(5, 6, 10, 10, false);
    EXPECT_EQ(dialog->GetWindowRect(), (Rect{5, 6, 15, 16}));
}

TEST_F(WindowTest, DestroySendsDestroyParentFirstAndNcDestroyChildrenFirstOwnedFirst) {
    Probe* main = MakeMain();
    Probe* popup = Make("popup", ws::Popup, {0, 0, 640, 480}, main);
    Make("dialog", ws::Child, {0, 0, 100, 100}, main, 1);
    // The argument is evaluated before Make adds the button to the list, so back() is still the
    // dialog.
    Make("button", ws::Child, {0, 0, 10, 10}, windows.back().get(), 2);
    log.clear();
    EXPECT_TRUE(main->DestroyWindow());
    // The owned pop-up is finished completely before main hears of its own end. Then Destroy runs
    // down the tree from main to button, and NcDestroy runs back up.
    EXPECT_THAT(Trace({msg::Destroy, msg::NcDestroy}),
                ElementsAre("popup:destroy", "popup:ncdestroy", "main:destroy", "dialog:destroy",
                            "button:destroy", "button:ncdestroy", "dialog:ncdestroy",
                            "main:ncdestroy"));
    EXPECT_FALSE(IsWindow(popup));
    EXPECT_FALSE(main->IsCreated());
    EXPECT_FALSE(backend->WindowOpen());
    EXPECT_FALSE(main->DestroyWindow()); // already gone
}

TEST_F(WindowTest, DeletingWindowObjectsInsideDestroyHandlerIsSafe) {
    // The game releases its screens (window objects) while its main window
    // handles the destroy message.
    Probe* main = MakeMain();
    // Held outside the fixture's list so that the handler can delete the objects while main is
    // being destroyed.
    auto popup = std::make_unique<Probe>("popup", &log);
    ASSERT_TRUE(popup->CreateEx(0, "Probe", "p", ws::Popup, {0, 0, 10, 10}, main, 0));
    auto child = std::make_unique<Probe>("child", &log);
    ASSERT_TRUE(child->CreateEx(0, "Probe", "c", ws::Child, {0, 0, 10, 10}, main, 3));
    main->handler = [&](std::uint32_t m, WParam, LParam) -> std::optional<LResult> {
        if (m == msg::Destroy) {
            // Deletes a window that main's destruction would otherwise still have to visit, so the
            // walk over owned windows and children has to cope with entries vanishing.
            popup.reset();
            child.reset();
            PostQuitMessage(0);
        }
        return std::nullopt;
    };
    // The default handling of Close destroys main, which leads to the Destroy branch above.
    main->PostMessage(msg::Close);
    Drain();
    EXPECT_FALSE(IsWindow(main));
    Message m;
    // The quit message was retrieved by Drain; nothing else is left.
    EXPECT_FALSE(PeekMessage(&m));
}

TEST_F(WindowTest, MessagesForDestroyedOrDeletedWindowsAreDropped) {
    Probe* main = MakeMain();
    auto gone = std::make_unique<Probe>("gone", &log);
    ASSERT_TRUE(gone->CreateEx(0, "Probe", "g", ws::Child, {0, 0, 1, 1}, main, 1));
    // Two ways to lose the target are covered: this object is deleted outright, while the next one
    // stays alive but its window is destroyed.
    gone->PostMessage(msg::User + 1);
    Probe* destroyed = Make("destroyed", ws::Child, {0, 0, 1, 1}, main, 2);
    destroyed->PostMessage(msg::User + 2);
    main->PostMessage(msg::User + 3);
    gone.reset();
    destroyed->DestroyWindow();
    log.clear();
    Drain();
    // 1027 is msg::User + 3, the one message whose window still exists.
    EXPECT_THAT(Trace({msg::User + 1, msg::User + 2, msg::User + 3}), ElementsAre("main:1027"));
    // The object is still there but no longer a window, so posting to it is refused.
    EXPECT_FALSE(PostMessage(destroyed, msg::User));
}

TEST_F(WindowTest, WindowTextGoesThroughTheWindowProcedure) {
    Probe* main = MakeMain();
    EXPECT_EQ(main->GetWindowText(), "main");
    main->SetWindowText("Corvanna");
    EXPECT_EQ(main->GetWindowText(), "Corvanna");
    main->handler = [](std::uint32_t m, WParam w, LParam l) -> std::optional<LResult> {
        if (m == msg::GetTextLength)
            return 3;
        if (m == msg::GetText) {
            // wParam is the size of the buffer and lParam its address. snprintf writes at most
            // that many bytes including the terminator, which the returned length of 3 leaves out.
            std::snprintf(reinterpret_cast<char*>(l), w, "abc");
            return 3;
        }
        return std::nullopt;
    };
    // The handler's answer wins over the text set above, so GetWindowText asks by message and does
    // not read a stored string.
    EXPECT_EQ(main->GetWindowText(), "abc");
}

} // namespace
} // namespace plat::testing
