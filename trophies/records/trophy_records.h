#pragma once
// GTrophyRecords: the best trophy of each species in the profile store —
// sections "Bear", "Elk", "Moose", "Ram" with "Name", "Time", "Info" and
// "Weight" — and their digest "Check" in "Settings". Every change writes the
// records and the digest as one atomic batch, so no crash or second program
// can leave records whose digest does not match. Records whose digest does
// not match are cleared, but first kept in a side file beside the profile
// ("<profile>.trophies", ".trophies.1", ... never overwriting an earlier one),
// said on standard error.

#include "trophies/records/trophy_digest.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace plat {
class ProfileStore;
}

class GTrophyRecords {
public:
    static constexpr std::array<const char*, 4> kSections = {"Bear", "Elk", "Moose", "Ram"};
    static constexpr const char* kCheckSection = "Settings";
    static constexpr const char* kCheckEntry = "Check";

    explicit GTrophyRecords(plat::ProfileStore& store) : store(store) {}

    GTrophyRecordSet Read() const;
    GTrophyRecord Read(std::string_view section) const;
    // The stored digest; none when it is absent (absent never matches).
    std::optional<std::int32_t> StoredCheck() const;
    std::int32_t ComputeCheck() const;
    bool RecordsValid() const;

    // Empties the four species and writes the new digest.
    bool ClearRecords();
    // Clears the records when their digest does not match, keeping what they
    // held in a side file first. True when they were valid.
    bool ClearIfInvalid();
    // Writes one species' record with the new digest, as one change.
    bool Store(std::string_view section, const GTrophyRecord& record);
    // Writes the digest of the records as they stand.
    bool RewriteCheck();

    // Where the last side file was written (empty when none was needed).
    const std::filesystem::path& LastSideFile() const { return sideFile; }

private:
    bool WriteSet(const GTrophyRecordSet& records);
    void KeepAside(const GTrophyRecordSet& records, std::optional<std::int32_t> check);

    plat::ProfileStore& store;
    std::filesystem::path sideFile;
};

// The section index of a species section name in the room's order, or none.
std::optional<std::size_t> TrophySectionIndex(std::string_view section);
