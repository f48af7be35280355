#pragma once
// "About kvrn UTIL": the icon, the version line and OK.

#include <gtkmm.h>

namespace roomsave::gtk {

void ShowAboutDialog(Gtk::Window& parent, const Glib::RefPtr<Gdk::Pixbuf>& icon);

} // namespace roomsave::gtk
