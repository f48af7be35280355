#pragma once
// The program's icon: the picture the data generator makes (icons/roomsave.png
// in the data folder, build/data or share/kvrn), else the one drawn at build
// time, else the desktop theme's "roomsave" icon.

#include <gtkmm.h>

namespace roomsave::gtk {

// Sets the icon of every window of the program. Returns the picture when one
// was found (the About dialog shows it), else nothing.
Glib::RefPtr<Gdk::Pixbuf> InstallAppIcon();

} // namespace roomsave::gtk
