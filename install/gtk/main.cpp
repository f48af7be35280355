// install: the front end of the distribution folder. It starts the set-up, or
// the installed game, or shows the read-me.

#include "install/frontend/app_paths_lookup.h"
#include "install/frontend/install_dialog.h"
#include "install/gtk/front_end_window.h"
#include "plat/data_directory.h"
#include "plat/process.h"
#include "plat/resources.h"
#include "tools/assetgen/resources/program_resources.h"

#include <filesystem>
#include <gtkmm.h>

int main(int argc, char** argv) {
    // Must come before the dialog and the window are made, as both look up their pictures among
    // these resources.
    plat::RegisterResources(InstallResources());
    // Non-unique means that each start runs on its own instead of handing over to an instance
    // already open.
    auto app = Gtk::Application::create(argc, argv, "com.brindlewick.install",
                                        Gio::APPLICATION_NON_UNIQUE);

    // The set-up and the read-me lie beside the front end, wherever it was
    // started from.
    std::error_code error;
    const auto self = plat::ExecutablePath();
    // The form with an error code does not throw if the current directory cannot be read.
    const std::filesystem::path here =
        self ? self->parent_path() : std::filesystem::current_path(error);
    GInstallDlg::Services services;
    services.appPaths = LookUpInstalledGame();
    services.sourceDirectory = SourceDirectoryFrom(here);
    // Only a regular file counts, so a directory with the game's name does not; an error reads as
    // "not there".
    services.fileExists = [](const std::string& file) {
        std::error_code e;
        return std::filesystem::is_regular_file(file, e);
    };
    // The empty braces pass no arguments to the program.
    services.start = [](const std::string& program, const std::string& workingDirectory) {
        return plat::StartDetached({program, {}, workingDirectory});
    };
    services.openReadMe = [](const std::string& readMe) { return plat::OpenWithDesktop(readMe); };
    services.tell = [](const std::string& text) {
        Gtk::MessageDialog box(text, false, Gtk::MESSAGE_INFO, Gtk::BUTTONS_OK, true);
        box.set_title("Brindlewick, Inc.");
        box.run();
    };
    // Has to be set before the dialog exists, because each CDIB member allocates its first picture
    // while being constructed.
    CDIB::allocationFailureReporter = [](const std::string& text) {
        Gtk::MessageDialog box(text, false, Gtk::MESSAGE_WARNING, Gtk::BUTTONS_OK, true);
        box.run();
    };

    // The window keeps a reference to the dialog, so the dialog is declared first and destroyed
    // last.
    GInstallDlg dialog(std::move(services));
    FrontEndWindow window(dialog);
    return app->run(window);
}
