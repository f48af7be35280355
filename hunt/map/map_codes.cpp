/*
 * Matches typed letters against the codes one call at a time, keeping the matched count and the
 * chosen code between calls.
 */
#include "hunt/map/map_codes.h"

int GMapCodes::Feed(unsigned character) {
    const char c = character < 0x80 && character >= 'a' && character <= 'z'
                       ? static_cast<char>(character - 'a' + 'A')
                       : static_cast<char>(character < 0x80 ? character : 0);
    // The third letters must differ, as the last match would win: F picks QZFINCH, and the next
    // call expects I.
    if (matched == 2) {
        matched = 0;
        for (std::size_t k = 0; k < kCodes.size(); ++k)
            if (kCodes[k][2] == c) {
                candidate = k;
                matched = 3;
            }
        return -1;
    }
    // The first two letters are common to every code.
    const std::string_view code = kCodes[matched < 2 ? 0 : candidate];
    if (c == 0 || c != code[matched]) {
        matched = 0;
        return -1;
    }
    if (++matched < code.size())
        return -1;
    matched = 0;
    return static_cast<int>(candidate);
}
