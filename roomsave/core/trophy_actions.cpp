/*
 * Carries out the trophy operations by joining profile access, the file format and file input and
 * output, and words each outcome. Every action gathers its source in full before its single write,
 * so a failure before that write leaves the target as it was.
 */
#include "roomsave/core/trophy_actions.h"

#include "plat/file_contents.h"
#include "roomsave/core/trophy_file.h"
#include "roomsave/core/trophy_set.h"

namespace roomsave {
namespace {

std::string StoreFailure(const plat::ProfileStore& store) {
    return "The game's settings file \"" + store.Path().string() +
           "\" could not be written. Nothing was changed.";
}

} // namespace

ActionResult BackupTrophyRoom(plat::ProfileStore& store) {
    if (!WriteTrophyBackup(store, ReadTrophyRoom(store)))
        return {false, StoreFailure(store)};
    return {true, "The trophy room was backed up."};
}

ActionResult RestoreTrophyRoom(plat::ProfileStore& store) {
    // An absent backup would read as zeros and empty names, and restoring that would wipe the
    // trophy room, hence the test first.
    if (!HasTrophyBackup(store))
        return {false, "There is no trophy room backup to restore. Nothing was changed."};
    if (!WriteTrophyRoom(store, ReadTrophyBackup(store)))
        return {false, StoreFailure(store)};
    return {true, "The trophy room was restored from the backup."};
}

ActionResult ExportTrophyRoom(const plat::ProfileStore& store, const std::filesystem::path& file) {
    std::string error;
    if (!plat::WriteFileAtomically(file, EncodeTrophyFile(ReadTrophyRoom(store)), error))
        return {false, "\"" + file.string() + "\" could not be written: " + error + "."};
    return {true, "The trophy room was written to \"" + file.string() + "\"."};
}

ActionResult ImportTrophyRoom(plat::ProfileStore& store, const std::filesystem::path& file) {
    std::string error;
    // One byte more than a record, so that a longer file is seen as such.
    const auto bytes = plat::ReadFileStart(file, kTrophyFileSize + 1, error);
    if (!bytes)
        return {false, "\"" + file.string() + "\" could not be read: " + error +
                           ". The trophy room was left as it was."};
    // Decoding comes before any write to the store. Its reasons are whole sentences, so no full
    // stop is added after error here, unlike after a read error.
    const auto set = DecodeTrophyFile(*bytes, error);
    if (!set)
        return {false, "\"" + file.string() + "\" was not imported. " + error +
                           " The trophy room was left as it was."};
    if (!WriteTrophyRoom(store, *set))
        return {false, StoreFailure(store)};
    return {true, "The trophy room was read from \"" + file.string() + "\"."};
}

// Leaves "my.room" and a path ending in a separator alone; "room" becomes "room.trf".
std::filesystem::path WithDefaultExtension(const std::filesystem::path& file) {
    if (file.has_extension() || !file.has_filename())
        return file;
    std::filesystem::path named = file;
    // += extends the last name, where /= would add a path component.
    named += ".trf";
    return named;
}

} // namespace roomsave
