// The main loop: one message, one state step and, when one is due, one frame
// per turn. Between turns with nothing to do the loop waits for the next
// message or the next time something is due, never longer: no frame, stamp or
// animation step comes later than it would in a loop that spins.

#include "engine/screen/hunting_screen.h"
#include "engine/screen/screen.h"
#include "game/screen_geometry.h"
#include "game/screens/lodge_screen.h"
#include "game/shell_timings.h"
#include "game/tamber_game.h"
#include "plat/clock.h"
#include "plat/message_loop.h"

namespace gs = game_state;

namespace {
// Without a deadline the loop still wakes now and then.
constexpr std::uint32_t kLongestIdle = 1000;

// Frames are drawn in the hunting view and the target range only; elsewhere
// the frame timer is not asked, so it wakes nobody (the overhead map paces
// its own frames with it).
bool DrawsFrames(const GTamberGame& game) {
    return game.framesEnabled && game.graphics && game.fullViewport &&
           (game.state == gs::Hunting || game.state == gs::TargetRange);
}
} // namespace

std::int32_t GTamberGame::Run() {
    timer.Restart(plat::TimeGetTime());
    while (running) {
        Turn();
        if (!running) {
            break;
        }
        const IdleWait wait = NextWork();
        if (!wait.now && !plat::HasMessage()) {
            const std::uint32_t now = plat::GetTickCount();
            const std::uint32_t until = wait.deadline ? wait.tick : now + kLongestIdle;
            if (static_cast<std::int32_t>(until - now) > 0) {
                plat::WaitMessageUntil(until);
            }
        }
    }
    return startFailed ? 1 : exitCode;
}

void GTamberGame::Turn() {
    DispatchOneMessage();
    Step();
    // Only a lodge that is shown is animated: until its entry action has run
    // (a screen that could not be shown sends the game back in mid-turn) the
    // full-screen viewport may still name a picture that is gone.
    if (state == gs::Lodge && lodgeEntered && graphics) {
        LodgeAnimation();
    }
    if (DrawsFrames(*this)) {
        if (timer.due) {
            DrawDueFrame();
        }
        timer.Update(plat::TimeGetTime());
    } else if (state != gs::Map) {
        timer.Restart(plat::TimeGetTime());
    }
}

void GTamberGame::DispatchOneMessage() {
    plat::Message message;
    if (!plat::PeekMessage(&message)) {
        return;
    }
    if (message.message == plat::msg::Quit) {
        running = 0;
        exitCode = static_cast<std::int32_t>(message.wParam);
    }
    plat::TranslateMessage(message);
    plat::DispatchMessage(message);
}

void GTamberGame::DrawDueFrame() {
    if (state == gs::Hunting) {
        sounds->AmbientTurn();
        EdgeScroll();
        subsystems->AddDirtyAfterNext(*this, screen_geometry::kWholeScreen);
        subsystems->RedrawDirty(*this);
        // The view draws the falling snow and rain first, then its own frame.
        if (huntingView) {
            huntingView->DrawFrame();
        }
        huntSession->UpdateHuntingMap(false);
        subsystems->FlipPrimary(*this);
    } else if (state == gs::TargetRange) {
        sounds->AmbientTurn();
        EdgeScroll();
        subsystems->RedrawDirty(*this);
        if (targetRange) {
            targetRange->DrawFrame();
        }
        huntSession->UpdateHuntingMap(false);
        subsystems->FlipPrimary(*this);
    }
}

void GTamberGame::LodgeAnimation() {
    const std::uint32_t now = plat::GetTickCount();
    // The first pass comes at once, so the smoke is there with the lodge.
    if (lodgeAnimationStarted && now - lodgeRedrawTick <= shell_timing::kLodgeRedrawInterval) {
        return;
    }
    lodgeAnimationStarted = true;
    // The smoke moves on every 300 ms. The new frame is drawn at once and on
    // the next pass once more, so that both pages hold it; passes between
    // would show the same picture again and are left out, which keeps an
    // idle lodge from presenting thirty identical pictures a second. (The
    // buttons draw onto both pages themselves; each lodge entry asks for
    // passes of its own.)
    bool advanced = false;
    if (now - chimneyFrameTick > shell_timing::kSmokeFrameInterval && lodgeScreen &&
        lodgeScreen->AdvanceSmoke()) {
        chimneyFrameTick = now;
        advanced = true;
        lodgePassesToShow = screen_geometry::kDisplayPages;
    }
    if (lodgePassesToShow == 0 && !advanced) {
        return;
    }
    subsystems->AddDirtyAfterNext(*this, screen_geometry::kChimneyArea);
    subsystems->RedrawDirty(*this);
    if (lodgeScreen) {
        lodgeScreen->DrawFrame();
    }
    subsystems->FlipPrimary(*this);
    if (lodgePassesToShow > 0) {
        --lodgePassesToShow;
    }
    lodgeRedrawTick = now;
}

GTamberGame::IdleWait GTamberGame::NextWork() const {
    IdleWait wait;
    auto until = [&wait](std::uint32_t tick) {
        if (!wait.deadline || static_cast<std::int32_t>(tick - wait.tick) < 0) {
            wait.deadline = true;
            wait.tick = tick;
        }
    };
    const bool framesRun = DrawsFrames(*this);
    switch (state) {
    case gs::Start:
        if (!startEntered) {
            wait.now = true;
        } else {
            until(stamp + shell_timing::kStartPause + 1);
        }
        break;
    case gs::Splash:
        if (!splashEntered) {
            wait.now = true;
        } else {
            until(stamp + shell_timing::kSplashTime + 1);
        }
        break;
    case gs::Initialise:
        wait.now = true;
        break;
    case gs::Lodge:
        if (!lodgeEntered) {
            wait.now = true;
        } else if (graphics) {
            if (!lodgeAnimationStarted) {
                until(plat::GetTickCount());
            } else if (lodgePassesToShow > 0) {
                until(lodgeRedrawTick + shell_timing::kLodgeRedrawInterval + 1);
            } else {
                // The next new smoke frame; changes made meanwhile come with
                // a message, which ends the wait anyway.
                const std::uint32_t frame =
                    chimneyFrameTick + shell_timing::kSmokeFrameInterval + 1;
                const std::uint32_t redraw =
                    lodgeRedrawTick + shell_timing::kLodgeRedrawInterval + 1;
                until(static_cast<std::int32_t>(frame - redraw) > 0 ? frame : redraw);
            }
        }
        break;
    case gs::TrophyRoom:
        wait.now = !trophyRoomEntered;
        break;
    case gs::Credits:
        wait.now = !creditsEntered;
        break;
    case gs::Map:
        if (!mapEntered || timer.due) {
            wait.now = true;
        } else {
            until(timer.nextDue);
        }
        break;
    case gs::TargetRange:
        wait.now = !targetRangeEntered;
        break;
    case gs::EnterHunt:
        wait.now = !huntViewOpened;
        break;
    default:
        break;
    }
    if (framesRun) {
        // A due flag is set: the frame is drawn on the next turn.
        if (timer.due) {
            wait.now = true;
        } else {
            until(timer.nextDue);
        }
    }
    return wait;
}
