#pragma once
// The utility's message boxes, captioned with the game's name.

#include <gtkmm.h>
#include <string>

namespace roomsave::gtk {

inline constexpr const char* kMessageCaption = "Tallowmere";

// A Yes/No question; true for Yes.
bool AskYesNo(Gtk::Window& parent, const std::string& question);

// An error (or, when error is false, a notice) with an OK button.
void ShowMessage(Gtk::Window& parent, const std::string& text, bool error = true);

} // namespace roomsave::gtk
