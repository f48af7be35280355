/*
 * Provides the base for the window tests: Make creates Probe windows, their window procedure logs
 * every message, and Trace turns the log into strings that a test can compare. Drain and
 * DrainInput stand in for a program's message loop and run only when a test calls them. SetUp and
 * TearDown bracket each test with a new backend and a reset window system, so no window, class or
 * message carries over.
 */
#pragma once
// A fixture with a fresh headless backend and windows that record every
// message they receive into one shared log.

#include "plat/headless_backend.h"
#include "plat/message_loop.h"
#include "plat/messages.h"
#include "plat/window.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace plat::testing {

// One received message with the name of its window, copied so that the entry outlives the window.
struct Logged {
    std::string window;
    std::uint32_t message;
    WParam wParam;
    LParam lParam;
};

// Does not own the log, which must outlive the probe because destroy messages are logged too. A
// null log turns recording off.
class Probe : public Window {
public:
    Probe(std::string name, std::vector<Logged>* log) : name_(std::move(name)), log_(log) {}
    const std::string& Name() const { return name_; }
    // Replaces the handling of one message; returning nullopt falls through.
    std::function<std::optional<LResult>(std::uint32_t, WParam, LParam)> handler;

    LResult WindowProc(std::uint32_t message, WParam wParam, LParam lParam) override {
        // Logged before any handling, so messages sent from inside a handler appear after the one
        // that caused them, and intercepted ones appear as well.
        if (log_)
            log_->push_back({name_, message, wParam, lParam});
        if (handler)
            if (auto result = handler(message, wParam, lParam))
                return *result;
        return DefWindowProc(message, wParam, lParam);
    }

private:
    std::string name_;
    std::vector<Logged>* log_;
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend = &InstallHeadlessBackend();
        // The two classes differ in their cursor, which lets a test tell from the cursor shape
        // which window is under the pointer.
        RegisterWindowClass(WindowClass{"Probe", cs::HRedraw | cs::VRedraw, Cursor{104}, true});
        RegisterWindowClass(WindowClass{"Other", 0, StandardArrowCursor(), false});
    }
    void TearDown() override {
        // The windows go first, while the window system they are registered with still exists.
        windows.clear();
        ResetWindowSystem();
    }

    // A top-level pop-up (owner may be null) or, with ws::Child, a child.
    Probe* Make(const std::string& name, std::uint32_t style, const Rect& rect,
                Window* parent = nullptr, int id = 0, const char* cls = "Probe") {
        windows.push_back(std::make_unique<Probe>(name, &log));
        // The probe lives on the heap, so this pointer stays valid when the vector grows.
        Probe* w = windows.back().get();
        // A failed creation is reported but does not stop the test, and the caller still gets the
        // probe.
        EXPECT_TRUE(w->CreateEx(0, cls, name, style, rect, parent, id)) << name;
        return w;
    }
    // Placed at the origin, so its client coordinates equal screen coordinates.
    Probe* MakeMain() { return Make("main", ws::Popup | ws::Visible, Rect{0, 0, 640, 480}); }

    // Messages of the given ids, in order, as "window:id" strings.
    std::vector<std::string> Trace(std::initializer_list<std::uint32_t> ids) const {
        std::vector<std::string> out;
        // The log is the outer loop, so the result follows arrival and not the order of the ids.
        for (const Logged& l : log)
            for (std::uint32_t id : ids)
                if (l.message == id)
                    out.push_back(l.window + ":" + Name(id));
        return out;
    }
    static std::string Name(std::uint32_t id) {
        switch (id) {
        case msg::Create:
            return "create";
        case msg::NcCreate:
            return "nccreate";
        case msg::Destroy:
            return "destroy";
        case msg::NcDestroy:
            return "ncdestroy";
        case msg::Activate:
            return "activate";
        case msg::ActivateApp:
            return "activateapp";
        case msg::SetFocus:
            return "setfocus";
        case msg::KillFocus:
            return "killfocus";
        case msg::Paint:
            return "paint";
        case msg::EraseBackground:
            return "erase";
        case msg::ShowWindow:
            return "show";
        case msg::Close:
            return "close";
        case msg::KeyDown:
            return "keydown";
        case msg::KeyUp:
            return "keyup";
        case msg::Char:
            return "char";
        case msg::SysKeyDown:
            return "syskeydown";
        case msg::SysKeyUp:
            return "syskeyup";
        case msg::SysChar:
            return "syschar";
        case msg::MouseMove:
            return "mousemove";
        case msg::LButtonDown:
            return "lbuttondown";
        case msg::LButtonUp:
            return "lbuttonup";
        case msg::RButtonDown:
            return "rbuttondown";
        case msg::RButtonUp:
            return "rbuttonup";
        default:
            // Ids without a word come out in decimal, for example msg::User + 1 as 1025.
            return std::to_string(id);
        }
    }

    // Peeks, translates and dispatches until the queue is empty (paints included,
    // which the default handler validates); returns the messages handled.
    int Drain(int limit = 1000) {
        int n = 0;
        Message m;
        // The limit is tested before peeking, so a message beyond it stays in the queue. A quit
        // message is counted like the others and does not end the loop.
        while (n < limit && PeekMessage(&m)) {
            TranslateMessage(m);
            DispatchMessage(m);
            ++n;
        }
        return n;
    }

    // Drains everything except paint messages, leaving update regions as they are.
    void DrainInput() {
        Message m;
        // Looks before removing, so the first paint is left in place. Stopping there is enough
        // because paints come after all other messages.
        while (PeekMessageNoRemove(&m) && m.message != msg::Paint) {
            PeekMessage(&m);
            TranslateMessage(m);
            DispatchMessage(m);
        }
    }

    HeadlessBackend* backend = nullptr;
    // Declared before windows and therefore destroyed after them, so the probes' log pointer stays
    // valid.
    std::vector<Logged> log;
    std::vector<std::unique_ptr<Probe>> windows;
};

} // namespace plat::testing
