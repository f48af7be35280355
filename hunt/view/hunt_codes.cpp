#include "hunt/view/hunt_codes.h"

#include <cctype>

int GHuntCodes::Feed(int character, bool launcherAllowed) {
    const char c = static_cast<char>(std::toupper(character & 0xFF));
    if (matched == 2) {
        bool found = false;
        for (std::uint32_t i = 0; i < kCodes.size(); ++i) {
            if (kCodes[i][2] == c) {
                candidate = i;
                found = true;
                break;
            }
        }
        if (!found) {
            matched = 0;
            candidate = 0;
            return -1;
        }
    }
    const std::string_view code = kCodes[candidate];
    // A count at the code's length (the launcher code held back) has no
    // letter left to compare: the character only ends it.
    if (matched >= code.size() || code[matched] != c) {
        matched = 0;
        return -1;
    }
    ++matched;
    if (matched < code.size()) {
        return -1;
    }
    if (candidate == Launcher && !launcherAllowed) {
        return -1;
    }
    matched = 0;
    return static_cast<int>(candidate);
}
