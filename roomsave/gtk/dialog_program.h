#pragma once
// The utility as a desktop program: starts the toolkit, loads the settings,
// runs the main dialog and saves the settings on OK. No toolkit types appear
// here, so the program's entry point stays toolkit-free.

#include "plat/profile.h"

namespace roomsave::gtk {

// The process exit status: 0 after OK or Cancel, 1 when no display could be
// opened.
int RunDialogProgram(int argc, char** argv, plat::ProfileStore& store);

} // namespace roomsave::gtk
