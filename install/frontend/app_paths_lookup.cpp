/*
 * Turns the stored entry into PlanFirstButton's input; without an entry, gamePath stays empty.
 */
#include "install/frontend/app_paths_lookup.h"

#include "plat/app_paths.h"

AppPathsAnswer LookUpInstalledGame() {
    AppPathsAnswer answer;
    if (const auto entry = plat::ReadAppPath(plat::kGameProgramName))
        answer.gamePath = entry->path;
    return answer;
}
