/*
 * Checks that a display can be opened, then sets up the application and its icon before building
 * the dialog. RunUtility drives the dialog through its own loop, so the application's run is not
 * called here.
 */
#include "roomsave/gtk/dialog_program.h"

#include "roomsave/gtk/app_icon.h"
#include "roomsave/gtk/utility_dialog.h"

#include <gtkmm.h>
#include <iostream>

namespace roomsave::gtk {

int RunDialogProgram(int argc, char** argv, plat::ProfileStore& store) {
    // Unlike gtk_init, this reports failure instead of ending the process, so the hint can be
    // printed.
    if (!gtk_init_check(&argc, &argv)) {
        std::cerr << "roomsave: cannot open the display; see 'roomsave --help' for the "
                     "command-line operations.\n";
        return 1;
    }
    auto application =
        Gtk::Application::create("com.brindlewick.roomsave", Gio::APPLICATION_NON_UNIQUE);
    application->register_application();
    Glib::set_application_name("Corvanna Utility");
    const auto icon = InstallAppIcon();
    UtilityDialog dialog(store, LoadUtilitySettings(store), icon);
    application->add_window(dialog);
    RunUtility(dialog, store);
    application->remove_window(dialog);
    return 0;
}

} // namespace roomsave::gtk
