/*
 * Builds the pair of callbacks that record and forget the game's directory, each holding its own
 * copy of the scope so that it still works after this function returns.
 */
#include "install/setup/app_paths_registry.h"

#include "plat/profile.h"

namespace setup {

GameRegistry AppPathsRegistry(plat::AppPathsScope scope) {
    return {[scope](const std::filesystem::path& gameDirectory) {
                return plat::WriteAppPath(
                    scope, plat::kGameProgramName,
                    {gameDirectory.string(), (gameDirectory / "kvrn").string()});
            },
            [scope](const std::filesystem::path& gameDirectory) {
                const plat::ProfileStore store(plat::AppPathsFile(scope));
                const auto path = store.GetRaw(plat::kGameProgramName, "Path");
                // No entry means there is nothing to forget, which counts as success.
                if (!path)
                    return true;
                if (!SameFolder(*path, gameDirectory))
                    return true; // another installation's entry stays
                return plat::RemoveAppPath(scope, plat::kGameProgramName);
            }};
}

} // namespace setup
