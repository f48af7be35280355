/*
 * Reads the species records entry by entry, compares a digest over them with the stored one, and
 * writes changes as batches. The digest covers all four species, so changing one means reading the
 * whole set, replacing one record and writing the set back. Store and RewriteCheck do not test the
 * old digest: they make whatever stands in the store valid, so ClearIfInvalid has to run before
 * them if altered records are to be noticed.
 */
#include "trophies/records/trophy_records.h"

#include "plat/profile.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

namespace {

void AppendRecord(std::vector<plat::ProfileWrite>& writes, const std::string& section,
                  const GTrophyRecord& r) {
    writes.push_back({section, "Name", r.name});
    writes.push_back({section, "Time", r.time});
    writes.push_back({section, "Info", r.info});
    writes.push_back({section, "Weight", r.weight});
}

// The first of "<file>.trophies", "<file>.trophies.1", ... that does not exist.
std::filesystem::path FreeSideFile(const std::filesystem::path& profile) {
    std::filesystem::path candidate = profile;
    candidate += ".trophies";
    std::error_code error;
    // The status is taken of a link itself, so a link whose target is gone still counts as an
    // existing name.
    for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(candidate, error));
         ++n) {
        // Starts again from the profile's name, or the suffixes would pile up as
        // ".trophies.trophies.1".
        candidate = profile;
        candidate += ".trophies." + std::to_string(n);
    }
    return candidate;
}

} // namespace

std::optional<std::size_t> TrophySectionIndex(std::string_view section) {
    for (std::size_t i = 0; i < GTrophyRecords::kSections.size(); ++i) {
        // The match is exact, including case, and the index also fits GTrophyRecordSet.
        if (section == GTrophyRecords::kSections[i]) {
            return i;
        }
    }
    return std::nullopt;
}

GTrophyRecord GTrophyRecords::Read(std::string_view section) const {
    GTrophyRecord r;
    // Missing entries read as an empty name and zeros, so a missing section gives a record that is
    // Empty().
    r.name = store.GetProfileString(section, "Name", "");
    r.time = store.GetProfileInt(section, "Time", 0);
    r.info = store.GetProfileInt(section, "Info", 0);
    r.weight = store.GetProfileInt(section, "Weight", 0);
    return r;
}

GTrophyRecordSet GTrophyRecords::Read() const {
    GTrophyRecordSet set;
    for (std::size_t i = 0; i < kSections.size(); ++i) {
        set[i] = Read(kSections[i]);
    }
    return set;
}

std::optional<std::int32_t> GTrophyRecords::StoredCheck() const {
    const std::optional<std::string> raw = store.GetRaw(kCheckSection, kCheckEntry);
    if (!raw) {
        return std::nullopt;
    }
    // A value that is not a whole 32-bit number never matches either.
    std::int32_t value = 0;
    const char* end = raw->data() + raw->size();
    const auto [at, error] = std::from_chars(raw->data(), end, value);
    // The number must fill the whole text: "12x", an empty value and one too large for 32 bits all
    // give none.
    if (error != std::errc() || at != end) {
        return std::nullopt;
    }
    return value;
}

std::int32_t GTrophyRecords::ComputeCheck() const {
    return ComputeTrophyDigest(Read());
}

bool GTrophyRecords::RecordsValid() const {
    const std::optional<std::int32_t> stored = StoredCheck();
    // A profile without a digest is invalid even when it holds no records.
    return stored && *stored == ComputeCheck();
}

bool GTrophyRecords::WriteSet(const GTrophyRecordSet& records) {
    std::vector<plat::ProfileWrite> writes;
    for (std::size_t i = 0; i < kSections.size(); ++i) {
        AppendRecord(writes, kSections[i], records[i]);
    }
    // The digest is taken from the records being written, because the store still holds the old
    // ones.
    writes.push_back({kCheckSection, kCheckEntry, ComputeTrophyDigest(records)});
    return store.WriteBatch(writes);
}

bool GTrophyRecords::ClearRecords() {
    return WriteSet(GTrophyRecordSet{});
}

bool GTrophyRecords::ClearIfInvalid() {
    if (RecordsValid()) {
        return true;
    }
    // The old records must be read before ClearRecords overwrites them.
    const GTrophyRecordSet old = Read();
    // Forgets the path of an earlier call, so that it is not taken for the result of this
    // clearing.
    sideFile.clear();
    const bool anything =
        std::any_of(old.begin(), old.end(), [](const GTrophyRecord& r) { return !r.Empty(); });
    // A new profile has no digest and no records; it gets empty records and a digest without a
    // side file.
    if (anything) {
        KeepAside(old, StoredCheck());
    }
    ClearRecords();
    return false;
}

bool GTrophyRecords::Store(std::string_view section, const GTrophyRecord& record) {
    const std::optional<std::size_t> index = TrophySectionIndex(section);
    if (!index) {
        return false;
    }
    GTrophyRecordSet set = Read();
    set[*index] = record;
    return WriteSet(set);
}

bool GTrophyRecords::RewriteCheck() {
    return store.WriteBatch({{kCheckSection, kCheckEntry, ComputeCheck()}});
}

void GTrophyRecords::KeepAside(const GTrophyRecordSet& records, std::optional<std::int32_t> check) {
    const std::filesystem::path path = FreeSideFile(store.Path());
    std::vector<plat::ProfileWrite> writes;
    for (std::size_t i = 0; i < kSections.size(); ++i) {
        AppendRecord(writes, kSections[i], records[i]);
    }
    // The digest that did not match is kept as it was, not recomputed; if it was absent or
    // unreadable the entry is left out.
    if (check) {
        writes.push_back({kCheckSection, kCheckEntry, *check});
    }
    plat::ProfileStore side(path);
    if (side.WriteBatch(writes)) {
        sideFile = path;
        std::fprintf(stderr,
                     "kvrn: the trophy records did not match their check and were cleared; "
                     "they are kept in %s\n",
                     path.string().c_str());
    } else {
        std::fprintf(stderr,
                     "kvrn: the trophy records did not match their check and were cleared; "
                     "they could not be kept in %s\n",
                     path.string().c_str());
    }
}
