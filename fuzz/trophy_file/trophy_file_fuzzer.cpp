// Any bytes as a trophy room file: reading never crashes, and a set that is
// read writes back to a record that reads as the same set.
#include "roomsave/core/trophy_file.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string why;
    const auto set = roomsave::DecodeTrophyFile(
        std::string_view(reinterpret_cast<const char*>(data), size), why);
    if (!set)
        return 0;
    const std::string record = roomsave::EncodeTrophyFile(*set);
    const auto again = roomsave::DecodeTrophyFile(record, why);
    if (record.size() != roomsave::kTrophyFileSize || !again)
        std::abort();
    // Names converted to UTF-8 may grow past the slot and be cut; the numbers never change.
    if (again->info != set->info || again->time != set->time || again->weight != set->weight ||
        again->check != set->check)
        std::abort();
    for (std::size_t i = 0; i < 4; ++i)
        if (set->name[i].size() <= roomsave::kTrophyNameLimit && again->name[i] != set->name[i])
            std::abort();
    return 0;
}
