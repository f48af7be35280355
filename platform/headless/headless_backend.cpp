/*
 * Provides a backend without a real screen, driven by its caller. Injected input is queued as
 * closures, and PumpEvents runs them in order. Waiting does not sleep: WaitForEvents moves a
 * manual clock forward and can run one scheduled action on the way. Presented frames and message
 * boxes are recorded for later inspection.
 */
#include "plat/headless_backend.h"

#include "plat/message_box.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace plat {

HeadlessBackend::HeadlessBackend() = default;

void HeadlessBackend::MoveMouse(int x, int y) {
    // Updated at once, while the move event waits in the queue, so that a PressMouse queued next
    // captures the new position.
    mouse_ = {x, y};
    pending_.push_back([x, y] { input::MouseMoved({x, y}); });
}

void HeadlessBackend::PressMouse(input::MouseButton button, bool down) {
    pending_.push_back([button, down, p = mouse_] { input::MouseButtonChanged(button, down, p); });
}

void HeadlessBackend::Click(int x, int y, input::MouseButton button) {
    MoveMouse(x, y);
    pending_.push_back([x, y, button] { input::MouseButtonChanged(button, true, {x, y}); });
    pending_.push_back([x, y, button] { input::MouseButtonChanged(button, false, {x, y}); });
}

void HeadlessBackend::KeyDown(int vkCode, bool repeat, std::string text) {
    pending_.push_back([vkCode, repeat, text = std::move(text)] {
        input::KeyChanged(vkCode, true, repeat, text);
    });
}

void HeadlessBackend::KeyUp(int vkCode) {
    pending_.push_back([vkCode] { input::KeyChanged(vkCode, false, false); });
}

void HeadlessBackend::PressKey(int vkCode) {
    KeyDown(vkCode);
    KeyUp(vkCode);
}

void HeadlessBackend::TypeText(std::string utf8) {
    pending_.push_back([text = std::move(utf8)] { input::TextEntered(text); });
}

void HeadlessBackend::SetModifiers(const input::Modifiers& modifiers) {
    pending_.push_back([modifiers] { input::SetModifiers(modifiers); });
}

void HeadlessBackend::FocusLost() {
    pending_.push_back([] { input::FocusChanged(false); });
}

void HeadlessBackend::FocusGained() {
    pending_.push_back([] { input::FocusChanged(true); });
}

void HeadlessBackend::RequestClose() {
    pending_.push_back([] { input::CloseRequested(); });
}

void HeadlessBackend::UserMinimize(bool minimized) {
    pending_.push_back([minimized] { input::Minimized(minimized); });
}

void HeadlessBackend::PumpEvents() {
    // Events injected while pumping wait for the next pump, as OS events do.
    std::deque<std::function<void()>> batch;
    // Swapping also keeps the loop valid: an event that appended to the deque being walked would
    // invalidate its iterators.
    batch.swap(pending_);
    for (auto& event : batch)
        event();
}

// Holds a single action; a second call before the first has run replaces it.
void HeadlessBackend::AtTime(std::uint32_t tick, std::function<void()> action) {
    actionTick_ = tick;
    action_ = std::move(action);
}

// Returns true when events are pending, the action ran or the timeout passed on the clock. False
// means that nothing could end the wait, or that the clock does not advance by itself.
bool HeadlessBackend::WaitForEvents(std::uint32_t timeoutMs) {
    ++waits_;
    if (!pending_.empty())
        return true;
    if (action_ && autoAdvance_) {
        // The subtraction wraps, so a tick beyond the counter's overflow still works: clock
        // 0xFFFFFFF0 and tick 0x10 give 32. A tick already past gives a negative value, and the
        // action runs with the clock unmoved.
        const auto until = static_cast<std::int32_t>(actionTick_ - clock_);
        if (timeoutMs == kWaitForever || until <= static_cast<std::int64_t>(timeoutMs)) {
            clock_ += static_cast<std::uint32_t>(std::max(until, 0));
            auto action = std::move(action_);
            // Emptied before the call, so the action can schedule a successor with AtTime without
            // having it erased afterwards.
            action_ = nullptr;
            action();
            return true;
        }
    }
    if (timeoutMs == kWaitForever || !autoAdvance_)
        return false;
    // An action due later stays scheduled: at clock 100 with tick 150, a timeout of 20 just moves
    // the clock to 120.
    clock_ += timeoutMs;
    return true;
}

std::uint32_t HeadlessBackend::Milliseconds() {
    return clock_;
}

bool HeadlessBackend::OpenWindow(std::string_view title) {
    if (!displayAvailable_)
        return false;
    open_ = true;
    title_ = std::string(title);
    state_ = RealWindowState::Hidden;
    return true;
}

int HeadlessBackend::ShowMessageBox(std::string_view text, std::string_view caption,
                                    std::uint32_t type) {
    boxes_.push_back({std::string(text), std::string(caption), type});
    // Queued answers are used up in order; after that, boxes with a Yes button get Yes and the
    // others Ok.
    if (!answers_.empty()) {
        const int answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    switch (type & mb::ButtonMask) {
    case mb::YesNo:
    case mb::YesNoCancel:
        return id::Yes;
    default:
        return id::Ok;
    }
}

void HeadlessBackend::PresentFrame(const std::uint8_t* pixels, int pitch, int width, int height,
                                   const PaletteEntry palette[256]) {
    // Counts the call even when the frame is rejected below, in which case the previous frame is
    // kept.
    ++presents_;
    if (!pixels || width <= 0 || height <= 0)
        return;
    Frame frame;
    frame.width = width;
    frame.height = height;
    frame.pixels.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        std::memcpy(frame.pixels.data() + static_cast<std::size_t>(y) * width,
                    pixels + static_cast<std::ptrdiff_t>(y) * pitch,
                    static_cast<std::size_t>(width));
    for (int i = 0; i < 256; ++i)
        frame.palette[i] = palette[i];
    frame_ = std::move(frame);
}

HeadlessBackend& InstallHeadlessBackend() {
    ResetWindowSystem();
    auto backend = std::make_unique<HeadlessBackend>();
    // Taken before the move, which leaves backend null.
    HeadlessBackend& ref = *backend;
    SetBackend(std::move(backend));
    return ref;
}

} // namespace plat
