// Any bytes as a profile file: parsing never crashes, and whatever parses
// writes back to text that parses to the same values.
#include "platform/profile/ini_document.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto document = plat::profile::ParseIni(text);
    if (!document)
        return 0;
    const auto again = plat::profile::ParseIni(plat::profile::SerializeIni(*document));
    if (!again || again->Sections().size() != document->Sections().size())
        std::abort();
    for (const auto& section : document->Sections())
        for (const auto& entry : section.entries) {
            const std::string* value = again->Find(section.name, entry.name);
            if (!value || *value != entry.value)
                std::abort();
        }
    return 0;
}
