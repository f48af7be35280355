// Any bytes as a profile file: parsing never crashes, and whatever parses
// writes back to text that parses to the same values and keeps every line
// that could not be read.
#include "platform/profile/ini_document.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

std::size_t KeptLines(const plat::profile::IniDocument& document) {
    std::size_t kept = document.Preamble().size();
    for (const auto& section : document.Sections()) {
        kept += section.kept ? 1 : 0;
        for (const auto& entry : section.entries)
            kept += entry.kept ? 1 : 0;
    }
    return kept;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto document = plat::profile::ParseIni(text);
    if (!document)
        return 0;
    const auto again = plat::profile::ParseIni(plat::profile::SerializeIni(*document));
    if (!again || again->Sections().size() != document->Sections().size() ||
        KeptLines(*again) != KeptLines(*document))
        std::abort();
    for (const auto& section : document->Sections()) {
        if (section.kept)
            continue;
        for (const auto& entry : section.entries) {
            if (entry.kept)
                continue;
            const std::string* value = again->Find(section.name, entry.name);
            if (!value || *value != entry.value)
                std::abort();
        }
    }
    return 0;
}
