/*
 * Rewrites text so that control characters show as escapes. EscapedForTerminal handles ASCII bytes
 * itself and asks Utf8Character about bytes from 0x80 up, to decide between copying a whole
 * character and escaping.
 */
#include "roomsave/core/terminal_text.h"

#include <cstdint>

namespace roomsave {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// Writes exactly digits hex digits, highest first, so leading zeros are kept: 0x9B with 4 digits
// gives 009B.
void AppendHex(std::string& out, const char* prefix, unsigned value, int digits) {
    out += prefix;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += kHex[(value >> shift) & 15];
}

// The length of the well-formed UTF-8 character starting text (2 to 4), with
// its code point, or 0 when it is not one.
std::size_t Utf8Character(std::string_view text, std::uint32_t& code) {
    // text must not be empty. code is meaningful only when the result is not 0, as it is changed
    // before the later checks.
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, code = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, code = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, code = lead & 0x07;
    else
        return 0;
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte & 0x3F);
    }
    // Indexed by length: the lowest code point that needs that many bytes. E0 80 AF decodes to
    // 0x2F, below 0x800, and is refused as an overlong form; surrogates are refused too.
    const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

std::string EscapedForTerminal(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            std::uint32_t code = 0;
            const std::size_t length = Utf8Character(text.substr(i), code);
            if (length == 0)
                AppendHex(out, "\\x", byte, 2);
            else if (code < 0xA0)
                AppendHex(out, "\\u", code, 4); // a C1 control
            else
                out.append(text.substr(i, length));
            // A bad byte advances by one only, so that the byte after it is judged afresh: E2 41
            // gives \xE2 and then A.
            i += length == 0 ? 1 : length;
            continue;
        }
        switch (c) {
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\\':
        case '"':
            out += '\\';
            out += c;
            break;
        default:
            if (byte < 0x20 || byte == 0x7F)
                AppendHex(out, "\\x", byte, 2);
            else
                out += c;
        }
        ++i;
    }
    return out;
}

} // namespace roomsave
