#pragma once
// The per-user profile store: sections of named integer and string values in
// one INI-style file shared by the game and its utility, at
// $XDG_CONFIG_HOME/<company>/<application>.ini (~/.config when unset).
//
// Every write re-reads the file under an advisory lock, applies the change and
// replaces the file atomically, so two programs writing at once never lose each
// other's values. Reads never change the file. Lines that cannot be read are
// ignored by reads and written back unchanged; a file that is not text at all
// (or a folder in its place) reads as empty and is kept aside by the next
// write as "<file>.bad" (".bad.1", ... when that exists), said on standard
// error. A file behind a link is written through the link; a read-only file
// is left alone (writes fail, said once on standard error). Temporary files of
// interrupted writes are removed by the next write. Nothing here ever throws
// or crashes on bad content. Integers and strings share one namespace per section, as in the
// registry: an integer read of a string value parses it (a value that is not a
// number gives the default), and a missing value gives the caller's default.
// Section and entry names compare without regard to ASCII case. Strings are
// byte strings (UTF-8 by convention) and may hold anything but NUL; a write of
// a string or name with a NUL is refused.
//
// Reads go to the file each time, so a value written by another program is
// seen at once. The store is meant for one thread.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace plat {

namespace profile {
class IniDocument;
}

// One value to write in a batch. A std::monostate value deletes the entry.
struct ProfileWrite {
    std::string section;
    std::string entry;
    std::variant<std::monostate, int, std::string> value;
};

class ProfileStore {
public:
    // A store on the given file (tests, and the machine-wide App Paths store).
    explicit ProfileStore(std::filesystem::path file);

    // The per-user store of company/application under $XDG_CONFIG_HOME.
    static std::filesystem::path UserProfilePath(std::string_view company,
                                                 std::string_view application);

    const std::filesystem::path& Path() const { return file_; }

    int GetProfileInt(std::string_view section, std::string_view entry, int defaultValue) const;
    std::string GetProfileString(std::string_view section, std::string_view entry,
                                 std::string_view defaultValue = {}) const;
    // The value as stored, if any (lets callers tell "absent" from the default).
    std::optional<std::string> GetRaw(std::string_view section, std::string_view entry) const;

    bool HasSection(std::string_view section) const;
    std::vector<std::string> Entries(std::string_view section) const;

    // Each write is one atomic change of the file; false when it could not be
    // written. A write that changes nothing leaves the file as it is.
    bool WriteProfileInt(std::string_view section, std::string_view entry, int value);
    bool WriteProfileString(std::string_view section, std::string_view entry,
                            std::string_view value);
    bool DeleteEntry(std::string_view section, std::string_view entry);
    bool DeleteSection(std::string_view section);
    // An empty section, as an empty registry key (nothing when it exists).
    bool CreateSection(std::string_view section);
    // All writes of the batch land together or not at all.
    bool WriteBatch(const std::vector<ProfileWrite>& writes);

private:
    // Locks, re-reads, lets change edit the document and replaces the file
    // when change reports an edit.
    bool Modify(const std::function<bool(profile::IniDocument&)>& change);

    std::filesystem::path file_;
};

// The program-wide store the application selects once at start-up with its
// company key ("Brindlewick") and application name ("Tallowmere"); until then
// it is that store.
void SetApplicationProfile(std::string_view company, std::string_view application);
ProfileStore& ApplicationProfile();

} // namespace plat
