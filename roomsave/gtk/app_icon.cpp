/*
 * Looks for the icon picture relative to the running executable, so the search does not depend on
 * the working directory. The first candidate that loads becomes the windows' default icon; if none
 * does, a theme icon name is set and a null pointer returned.
 */
#include "roomsave/gtk/app_icon.h"

#include <filesystem>
#include <system_error>

namespace roomsave::gtk {
namespace {

// Returns an empty path when the link cannot be read. The caller must test for that, because
// joining onto an empty path would search from the working directory.
std::filesystem::path ProgramFolder() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}

} // namespace

Glib::RefPtr<Gdk::Pixbuf> InstallAppIcon() {
    const std::filesystem::path bin = ProgramFolder();
    const std::filesystem::path candidates[] = {
        bin / ".." / "data" / "icons" / "roomsave.png",           // the build tree
        bin / ".." / "share" / "kvrn" / "icons" / "roomsave.png", // the installed data
        bin / ".." / "share" / "icons" / "hicolor" / "128x128" / "apps" / "roomsave.png",
    };
    for (const auto& file : candidates) {
        std::error_code error;
        if (bin.empty() || !std::filesystem::is_regular_file(file, error))
            continue;
        try {
            auto picture = Gdk::Pixbuf::create_from_file(file.string());
            Gtk::Window::set_default_icon(picture);
            return picture;
        } catch (const Glib::Error&) {
            // An unreadable picture: try the next one.
        }
    }
    Gtk::Window::set_default_icon_name("roomsave");
    return {};
}

} // namespace roomsave::gtk
