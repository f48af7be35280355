#pragma once
// Naming a data file that the start-up could not use, with the data
// directory (the current directory) it was looked for in.

#include <string>
#include <string_view>

// "<file> is missing from the data directory <dir>." or, when it is there,
// "<file> in the data directory <dir> could not be read: ...".
std::string DataFileProblemText(std::string_view file);
