/*
 * Keeps settings in one ini file, which is the only state: a read loads and parses it afresh, and
 * a write goes through Modify, which loads, changes and replaces it under the file's lock. Readers
 * take no lock, since a replacement swaps in a whole file. Writing or deleting a single entry is a
 * batch of one and so shares WriteBatch's checks, while section changes call Modify directly. One
 * store serves the whole process; it is created on first use unless SetApplicationProfile has set
 * its path before.
 */
#include "plat/profile.h"
#include "platform/profile/file_io.h"
#include "platform/profile/ini_document.h"
#include "platform/profile/xdg_dirs.h"

#include <cerrno>
#include <charconv>
#include <functional>
#include <iostream>
#include <mutex>
#include <optional>
#include <set>

namespace plat {
namespace {

using profile::IniDocument;

// Reads treat the states other than Text as an empty document. Modify tells them apart: Missing
// starts a new file, NotText is first moved aside, and Unreadable stops the write.
enum class FileState { Missing, Text, NotText, Unreadable };

struct LoadedFile {
    IniDocument document;
    FileState state = FileState::Missing;
};

// The file's document: what it holds, as far as it can be read, or empty. A
// read never changes the file.
LoadedFile LoadDocument(const std::filesystem::path& file) {
    profile::FileContents contents = profile::ReadWholeFile(file);
    switch (contents.status) {
    case profile::ReadStatus::Missing:
        return {};
    case profile::ReadStatus::Failed:
        return {{}, FileState::Unreadable};
    case profile::ReadStatus::NotAFile:
        return {{}, FileState::NotText};
    case profile::ReadStatus::Ok:
        break;
    }
    if (auto document = profile::ParseIni(contents.bytes))
        return {std::move(*document), FileState::Text};
    return {{}, FileState::NotText};
}

// One line on standard error, each text once per run.
void SayOnce(const std::string& text) {
    static std::mutex lock;
    static std::set<std::string> said;
    const std::scoped_lock hold(lock);
    // insert reports whether the text was new. The lock is held through the output, so messages
    // from several threads do not mix.
    if (said.insert(text).second)
        std::cerr << program_invocation_short_name << ": " << text << "\n";
}

bool HasNul(std::string_view text) {
    return text.find('\0') != std::string_view::npos;
}

// Registry numbers are 32-bit: signed decimal, or the unsigned spelling of
// the same bit pattern.
std::optional<int> ParseInt(std::string_view text) {
    long long value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars accepts a minus sign but no plus sign, so a leading plus is stepped over.
    if (first != last && *first == '+')
        ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    // The whole text must be a number, so "12px" and "12 " are refused. The range runs from the
    // lowest signed to the highest unsigned 32-bit value.
    if (error != std::errc() || end != last || first == last || value < -2147483648LL ||
        value > 4294967295LL)
        return std::nullopt;
    // Keeps the low 32 bits and reads them as signed: 4294967295 becomes -1 and 2147483648 becomes
    // -2147483648, while values that fit an int stay the same.
    return static_cast<int>(static_cast<unsigned>(value & 0xFFFFFFFFLL));
}

std::optional<ProfileStore>& GlobalStore() {
    static std::optional<ProfileStore> store;
    return store;
}

} // namespace

ProfileStore::ProfileStore(std::filesystem::path file) : file_(std::move(file)) {}

std::filesystem::path ProfileStore::UserProfilePath(std::string_view company,
                                                    std::string_view application) {
    return profile::UserConfigHome() / std::string(company) / (std::string(application) + ".ini");
}

std::optional<std::string> ProfileStore::GetRaw(std::string_view section,
                                                std::string_view entry) const {
    // Loaded anew for each call, so changes by other processes show at the next read. The value is
    // returned as a copy because the document ends with this call.
    const IniDocument document = LoadDocument(file_).document;
    if (const std::string* value = document.Find(section, entry))
        return *value;
    return std::nullopt;
}

int ProfileStore::GetProfileInt(std::string_view section, std::string_view entry,
                                int defaultValue) const {
    const auto raw = GetRaw(section, entry);
    if (!raw)
        return defaultValue;
    // Text that is not a 32-bit number gives the default, just as a missing entry does.
    return ParseInt(*raw).value_or(defaultValue);
}

std::string ProfileStore::GetProfileString(std::string_view section, std::string_view entry,
                                           std::string_view defaultValue) const {
    return GetRaw(section, entry).value_or(std::string(defaultValue));
}

bool ProfileStore::HasSection(std::string_view section) const {
    return LoadDocument(file_).document.FindSection(section) != nullptr;
}

std::vector<std::string> ProfileStore::Entries(std::string_view section) const {
    std::vector<std::string> names;
    const IniDocument document = LoadDocument(file_).document;
    // The names come in file order with their stored spelling; the unnamed default value appears
    // as an empty string.
    if (const auto* s = document.FindSection(section))
        for (const auto& entry : s->entries)
            if (!entry.kept)
                names.push_back(entry.name);
    return names;
}

bool ProfileStore::WriteProfileInt(std::string_view section, std::string_view entry, int value) {
    return WriteBatch({{std::string(section), std::string(entry), value}});
}

bool ProfileStore::WriteProfileString(std::string_view section, std::string_view entry,
                                      std::string_view value) {
    return WriteBatch({{std::string(section), std::string(entry), std::string(value)}});
}

bool ProfileStore::DeleteEntry(std::string_view section, std::string_view entry) {
    // The empty alternative of the value marks a deletion. Deleting an entry that does not exist
    // succeeds, since Modify returns true when nothing changes.
    return WriteBatch({{std::string(section), std::string(entry), std::monostate{}}});
}

bool ProfileStore::DeleteSection(std::string_view section) {
    return Modify([&](IniDocument& document) { return document.EraseSection(section); });
}

bool ProfileStore::CreateSection(std::string_view section) {
    return Modify([&](IniDocument& document) { return document.AddSection(section); });
}

bool ProfileStore::WriteBatch(const std::vector<ProfileWrite>& writes) {
    // The whole batch is checked before the file is touched, so one bad write means that none is
    // made. Unescape refuses NUL, so a line holding one could not be read back as an entry.
    for (const auto& write : writes) {
        if (HasNul(write.section) || HasNul(write.entry))
            return false;
        if (const auto* text = std::get_if<std::string>(&write.value); text && HasNul(*text))
            return false;
    }
    // One Modify call means one lock and one replacement, so other readers see the batch whole or
    // not at all. The writes apply in order, and a later one for the same entry wins.
    return Modify([&](IniDocument& document) {
        bool changed = false;
        for (const auto& write : writes) {
            if (const auto* number = std::get_if<int>(&write.value))
                changed |= document.Set(write.section, write.entry, std::to_string(*number));
            else if (const auto* text = std::get_if<std::string>(&write.value))
                changed |= document.Set(write.section, write.entry, *text);
            else
                changed |= document.Erase(write.section, write.entry);
        }
        return changed;
    });
}

bool ProfileStore::Modify(const std::function<bool(profile::IniDocument&)>& change) {
    // Taken before loading and held until the return, so that two writers cannot both start from
    // the same old text and lose one another's changes.
    profile::FileLock lock(file_);
    if (!lock.Held())
        return false;
    // A link (a dotfile manager's) stays a link: the file it names is written.
    const std::filesystem::path target = profile::ResolveLinks(file_);
    LoadedFile loaded = LoadDocument(target);
    if (loaded.state == FileState::Unreadable)
        return false; // replacing it would lose what could not be read
    // An unchanged document counts as success and leaves the file alone. As this comes before the
    // read-only test, writing a value the file already holds succeeds even on a read-only file.
    if (!change(loaded.document))
        return true;
    if (loaded.state == FileState::Text && profile::IsReadOnly(target)) {
        SayOnce("the settings file \"" + target.string() +
                "\" is read-only; settings cannot be saved.");
        return false;
    }
    if (loaded.state == FileState::NotText) {
        // Must come before ReplaceFile, which would otherwise rename the new file over the old
        // content. If the move fails, nothing is written.
        const auto kept = profile::SetAside(target);
        if (!kept)
            return false;
        std::cerr << program_invocation_short_name << ": the settings file \"" << target.string()
                  << "\" is not a text file; it was kept as \"" << kept->string()
                  << "\" and a new one started.\n";
    }
    // Allowed here because the lock is still held, so no other writer's temporary file can be in
    // use.
    profile::RemoveStaleTemporaries(target);
    return profile::ReplaceFile(target, profile::SerializeIni(loaded.document));
}

void SetApplicationProfile(std::string_view company, std::string_view application) {
    // Only the path is set; no file is opened or created until the store is used. A store set
    // earlier is replaced.
    GlobalStore().emplace(ProfileStore::UserProfilePath(company, application));
}

ProfileStore& ApplicationProfile() {
    auto& store = GlobalStore();
    // Falls back to a built-in path when none was set, so callers always get a usable reference.
    if (!store)
        store.emplace(ProfileStore::UserProfilePath("Brindlewick", "Tallowmere"));
    return *store;
}

} // namespace plat
