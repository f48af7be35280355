#pragma once
// The game registry of a real installation: the App Paths entry of the game
// in the given scope's store.

#include "install/setup/installer.h"
#include "plat/app_paths.h"

namespace setup {

// Registering writes the entry; unregistering removes it only while it still
// names the given game directory, so taking one installation away never
// forgets another one that was registered after it.
GameRegistry AppPathsRegistry(plat::AppPathsScope scope);

} // namespace setup
