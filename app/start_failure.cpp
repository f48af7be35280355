/*
 * Composes the two messages main shows when the data directory is missing or lacks control.spf;
 * both point the player to KVRN_DATA_DIR.
 */
#include "app/start_failure.h"

std::string NoDataDirectoryText(const std::vector<std::filesystem::path>& searched) {
    std::string text = "The game's data directory was not found. Looked in:\n";
    // One indented line per folder, in the order given; an empty list leaves the heading alone.
    for (const std::filesystem::path& folder : searched)
        text += "  " + folder.string() + "\n";
    text += "Set KVRN_DATA_DIR to the folder that holds control.spf, or install the game again.";
    return text;
}

std::string IncompleteDataDirectoryText(const std::filesystem::path& dataDirectory) {
    return "The data directory " + dataDirectory.string() +
           " does not hold the game's files: control.spf is missing.\n"
           "Set KVRN_DATA_DIR to the folder that holds them, or install the game again.";
}
