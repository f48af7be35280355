// roomsave: the settings and trophy backup utility. With options it works on
// the command line; without, it is the desktop dialog.
#include "plat/profile.h"
#include "roomsave/core/command_line.h"
#include "roomsave/gtk/dialog_program.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    plat::SetApplicationProfile("Brindlewick", "Tallowmere");
    plat::ProfileStore& store = plat::ApplicationProfile();
    if (argc > 1) {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        return roomsave::RunCommandLine(arguments, store, std::cout, std::cerr);
    }
    return roomsave::gtk::RunDialogProgram(argc, argv, store);
}
