#pragma once
// The desktop's file chooser for trophy room files: "Trophy Room Files
// (*.trf)" and "All Files (*.*)", ".trf" added to a name without extension,
// and the question before an existing file is replaced.

#include <filesystem>
#include <gtkmm.h>
#include <optional>

namespace roomsave::gtk {

enum class TrophyFileChoice { Open, Save };

// The chosen file, or nothing when the person cancelled.
std::optional<std::filesystem::path> ChooseTrophyFile(Gtk::Window& parent, TrophyFileChoice choice);

} // namespace roomsave::gtk
