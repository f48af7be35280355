#pragma once
// What kvrn says when it cannot start for want of its data: which file it
// looked for and where.

#include <filesystem>
#include <string>
#include <vector>

// No data directory among the folders searched.
std::string NoDataDirectoryText(const std::vector<std::filesystem::path>& searched);

// The data directory lacks the control sprite file, without which nothing can
// be shown.
std::string IncompleteDataDirectoryText(const std::filesystem::path& dataDirectory);
