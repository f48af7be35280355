#pragma once
// Screenshots: the visible page as an 8-bit BMP file in the user's screenshot
// folder, named "scnshot.bmp", or "scnshot<n>.bmp" with the first n from 1 on
// that is not taken. Nothing is ever written into the installation.

#include "plat/user_folders.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

// What the folder choice looks at: the user's environment (plat/user_folders.h).
using GScreenshotEnvironment = plat::UserEnvironment;

// The folder for screenshots: "<pictures folder>/kvrn" when the desktop names
// a pictures folder in user-dirs.dirs, else "<data home>/kvrn/screenshots".
// Empty when neither can be found (no home folder).
std::filesystem::path ScreenshotFolder(const GScreenshotEnvironment& environment);
// The same for the running program.
std::filesystem::path ScreenshotFolder();

// The pictures folder named by the contents of a user-dirs.dirs file.
using plat::PicturesFolderFromUserDirs;

// The n-th screenshot name: 0 "scnshot.bmp", n "scnshot<n>.bmp".
std::string ScreenshotName(int n);

// Writes the file bytes under the first free name in folder (made if needed);
// the path written, or nothing when no file could be created and written.
std::optional<std::filesystem::path> WriteScreenshot(const std::filesystem::path& folder,
                                                     std::span<const std::uint8_t> bytes);
