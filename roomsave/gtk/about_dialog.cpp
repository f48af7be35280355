/*
 * Shows a modal box with a picture beside the version line and returns once the person closes it.
 * The dialog lives on the stack, so it is gone when the call ends.
 */
#include "roomsave/gtk/about_dialog.h"

namespace roomsave::gtk {

void ShowAboutDialog(Gtk::Window& parent, const Glib::RefPtr<Gdk::Pixbuf>& icon) {
    Gtk::Dialog about("About kvrn UTIL", parent, true);
    about.set_resizable(false);
    Gtk::Box row(Gtk::ORIENTATION_HORIZONTAL, 18);
    row.set_border_width(12);
    Gtk::Image image;
    // A null icon is allowed and falls back to the theme's icon by name; a loaded picture is
    // scaled to 48 by 48 pixels.
    if (icon)
        image.set(icon->scale_simple(48, 48, Gdk::INTERP_BILINEAR));
    else
        image.set_from_icon_name("roomsave", Gtk::ICON_SIZE_DIALOG);
    Gtk::Label text("kvnr UTIL Version 1.0");
    text.set_xalign(0);
    row.pack_start(image, Gtk::PACK_SHRINK);
    row.pack_start(text, Gtk::PACK_EXPAND_WIDGET);
    about.get_content_area()->pack_start(row);
    about.add_button("OK", Gtk::RESPONSE_OK)->grab_default();
    about.set_default_response(Gtk::RESPONSE_OK);
    about.show_all();
    about.run();
}

} // namespace roomsave::gtk
