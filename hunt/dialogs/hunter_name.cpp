#include "hunt/dialogs/hunter_name.h"

std::string LimitHunterName(std::string_view name) {
    if (name.size() <= kHunterNameLimit)
        return std::string(name);
    std::size_t end = kHunterNameLimit;
    // Back off over continuation bytes (10xxxxxx) to the start of the cut
    // character, which is then left out whole.
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
        --end;
    return std::string(name.substr(0, end));
}
