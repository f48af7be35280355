#pragma once
// What the utility's trophy buttons and command-line options do, on the
// game's profile. Each either completes or changes nothing, and says which in
// a sentence for the person using it.

#include "plat/profile.h"

#include <filesystem>
#include <string>

namespace roomsave {

struct ActionResult {
    bool ok = false;
    std::string message;
};

inline constexpr const char* kBackupQuestion = "Back up your current trophy room settings?";
inline constexpr const char* kRestoreQuestion =
    "Restoring will overwrite your current trophy room settings.\nDo you wish to proceed?";

// Copies the trophy room into the "Trophy Backup" section.
ActionResult BackupTrophyRoom(plat::ProfileStore& store);
// Copies the backup over the trophy room; refused when there is no backup.
ActionResult RestoreTrophyRoom(plat::ProfileStore& store);
// Writes the trophy room to a .trf file; the file is replaced only once the
// whole record is written.
ActionResult ExportTrophyRoom(const plat::ProfileStore& store, const std::filesystem::path& file);
// Reads a .trf file into the trophy room; refused, changing nothing, when the
// file cannot be read or is not a trophy room file.
ActionResult ImportTrophyRoom(plat::ProfileStore& store, const std::filesystem::path& file);

// The name with ".trf" added when it has no extension (the file dialogs'
// default extension).
std::filesystem::path WithDefaultExtension(const std::filesystem::path& file);

} // namespace roomsave
