/*
 * Wraps two modal message boxes that block until answered. The text is passed with markup off, so
 * characters such as & or < in a path appear literally.
 */
#include "roomsave/gtk/message_boxes.h"

namespace roomsave::gtk {

bool AskYesNo(Gtk::Window& parent, const std::string& question) {
    Gtk::MessageDialog box(parent, question, false, Gtk::MESSAGE_QUESTION, Gtk::BUTTONS_YES_NO,
                           true);
    box.set_title(kMessageCaption);
    box.set_default_response(Gtk::RESPONSE_YES);
    // Closing the box without choosing counts as No.
    return box.run() == Gtk::RESPONSE_YES;
}

void ShowMessage(Gtk::Window& parent, const std::string& text, bool error) {
    Gtk::MessageDialog box(parent, text, false, error ? Gtk::MESSAGE_ERROR : Gtk::MESSAGE_INFO,
                           Gtk::BUTTONS_OK, true);
    box.set_title(kMessageCaption);
    box.run();
}

} // namespace roomsave::gtk
