/*
 * Chooses between the installed game and the set-up by building full paths as text and asking the
 * caller's callback whether the game is there. It touches no disk itself.
 */
#include "install/frontend/game_lookup.h"

namespace {

std::string WithoutOneTrailingSeparator(std::string path) {
    // The root keeps its separator, as a drive's root does.
    if (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

// With the root as "", appending "/setup" gives "/setup" rather than "//setup".
std::string SourceDirectoryFrom(const std::filesystem::path& currentDirectory) {
    std::string text = currentDirectory.string();
    while (!text.empty() && text.back() == '/')
        text.pop_back();
    return text;
}

LaunchPlan PlanFirstButton(const AppPathsAnswer& answer, const std::string& sourceDirectory,
                           const std::function<bool(const std::string&)>& gameFileExists) {
    LaunchPlan plan;
    // The empty program tells the dialog that the first button has nothing to start.
    if (!answer.storeReadable)
        return plan;
    if (answer.gamePath) {
        const std::string gameDirectory = WithoutOneTrailingSeparator(*answer.gamePath);
        const std::string program =
            (gameDirectory == "/" ? "" : gameDirectory) + "/" + kGameProgramName;
        // An entry whose program is missing falls through to the set-up.
        if (gameFileExists(program)) {
            plan.installed = true;
            plan.workingDirectory = gameDirectory;
            plan.program = program;
            return plan;
        }
    }
    // A working directory cannot be empty, so the root gets its separator back.
    plan.workingDirectory = sourceDirectory.empty() ? "/" : sourceDirectory;
    plan.program = sourceDirectory + "/" + kSetupProgramName;
    return plan;
}
