/*
 * Finds the window a control answers to, the owner before the parent, and either sends it a notice
 * or posts it a message.
 */
#include "engine/ui/control_notice.h"

#include "plat/message_loop.h"

namespace {
plat::Window* Receiver(plat::Window& control) {
    if (plat::Window* owner = control.GetOwner())
        return owner;
    return control.GetParent();
}
} // namespace

plat::LResult SendControlNotice(plat::Window& control, plat::NotifyHeader& notice, int code) {
    plat::Window* receiver = Receiver(control);
    if (receiver == nullptr)
        return 0;
    const int id = control.GetDialogControlId();
    notice.from = &control;
    notice.idFrom = static_cast<std::uintptr_t>(id);
    notice.code = code;
    // The receiver gets a pointer to the caller's record. Sending returns only after it is
    // handled, so the record need not outlive the call.
    return receiver->SendMessage(plat::msg::Notify, static_cast<plat::WParam>(id),
                                 reinterpret_cast<plat::LParam>(&notice));
}

void PostToParent(plat::Window& control, std::uint32_t message, plat::WParam wParam,
                  plat::LParam lParam) {
    // Posting only queues the message, and without a receiver it is dropped.
    if (plat::Window* receiver = Receiver(control))
        receiver->PostMessage(message, wParam, lParam);
}
