/*
 * Words the start-up error by looking for the file again, which separates a missing file from an
 * unreadable one.
 */
#include "game/data_file_text.h"

#include "plat/files.h"

#include <filesystem>

std::string DataFileProblemText(std::string_view file) {
    // With an error code, a failed directory lookup does not throw.
    std::error_code error;
    const std::string directory = std::filesystem::current_path(error).string();
    const std::string name(file);
    if (!plat::FindGameFile(name))
        return name + " is missing from the data directory " + directory + ".";
    return name + " in the data directory " + directory +
           " could not be read: it is damaged or not a file of this game.";
}
