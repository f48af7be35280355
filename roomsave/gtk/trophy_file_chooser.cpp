/*
 * Runs the native file chooser for opening or saving and turns the answer into a path, or nothing
 * when the person backs out. One function serves both directions, and they differ in how the
 * extension is applied and whether replacing a file is confirmed.
 */
#include "roomsave/gtk/trophy_file_chooser.h"

#include "roomsave/core/trophy_actions.h"
#include "roomsave/gtk/message_boxes.h"

namespace roomsave::gtk {

std::optional<std::filesystem::path> ChooseTrophyFile(Gtk::Window& parent,
                                                      TrophyFileChoice choice) {
    const bool save = choice == TrophyFileChoice::Save;
    auto chooser = Gtk::FileChooserNative::create(
        save ? "Export Trophy Room" : "Import Trophy Room", parent,
        save ? Gtk::FILE_CHOOSER_ACTION_SAVE : Gtk::FILE_CHOOSER_ACTION_OPEN,
        save ? "_Save" : "_Open", "_Cancel");
    auto trophyFiles = Gtk::FileFilter::create();
    trophyFiles->set_name("Trophy Room Files (*.trf)");
    // The patterns are case-sensitive, so both spellings are listed.
    trophyFiles->add_pattern("*.trf");
    trophyFiles->add_pattern("*.TRF");
    auto allFiles = Gtk::FileFilter::create();
    allFiles->set_name("All Files (*.*)");
    allFiles->add_pattern("*");
    chooser->add_filter(trophyFiles);
    chooser->add_filter(allFiles);
    chooser->set_filter(trophyFiles);
    chooser->set_modal(true);
    chooser->set_current_folder(Glib::get_home_dir());
    if (save) {
        chooser->set_do_overwrite_confirmation(true);
        chooser->set_current_name("Trophy Room.trf");
    }
    if (chooser->run() != Gtk::RESPONSE_ACCEPT)
        return std::nullopt;
    const std::filesystem::path chosen = chooser->get_filename();
    if (chosen.empty())
        return std::nullopt;
    std::error_code ignored;
    // When opening, an existing file is taken exactly as chosen, even without the extension.
    // Otherwise the name goes through WithDefaultExtension, and that result is not checked here,
    // so the returned path may not exist. A failed lookup counts as not existing, since the error
    // code overload does not throw.
    if (!save)
        return std::filesystem::exists(chosen, ignored) ? chosen : WithDefaultExtension(chosen);
    const std::filesystem::path file = WithDefaultExtension(chosen);
    // The chooser asked about the name as typed; ask again for the name with
    // the extension added.
    if (file != chosen && std::filesystem::exists(file, ignored) &&
        !AskYesNo(parent, "\"" + file.filename().string() +
                              "\" already exists.\nDo you want to replace it?"))
        return std::nullopt;
    return file;
}

} // namespace roomsave::gtk
