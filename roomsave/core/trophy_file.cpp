/*
 * Converts a GTrophySet to the fixed-size record and back. EncodeTrophyFile and DecodeTrophyFile
 * share the offsets below and the Put and Get pair, so a layout change has to reach both
 * directions. Names pass through CutAtCharacter on the way out, to fit their slots, and through
 * NameAsUtf8 on the way in, so that the set holds UTF-8.
 */
#include "roomsave/core/trophy_file.h"

#include <algorithm>
#include <cstdint>

namespace roomsave {
namespace {

// From here on each block starts where the one before it ends: 24 + 4 * 4 = 40, and 72 + 4 * 256 =
// 1096, which leaves four bytes for check up to 1100.
constexpr std::size_t kInfoOffset = 24;
constexpr std::size_t kTimeOffset = 40;
constexpr std::size_t kWeightOffset = 56;
constexpr std::size_t kNamesOffset = 72;
constexpr std::size_t kNameSlot = 256;
constexpr std::size_t kCheckOffset = 1096;

// Shifts place the bytes lowest first on any host: -2 is stored as FE FF FF FF. at + 3 must lie
// inside out.
void Put(std::string& out, std::size_t at, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}

std::int32_t Get(std::string_view in, std::size_t at) {
    std::uint32_t bits = 0;
    // The cast to unsigned char keeps a byte of 0x80 or more from being sign-extended over the
    // higher bits.
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Empty and pure ASCII text is valid. One bad sequence fails the whole text, so NameAsUtf8 treats
// a name as all one encoding.
bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length;
        std::uint32_t code;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2, code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, code = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            if (!IsContinuation(byte))
                return false;
            code = (code << 6) | (byte & 0x3F);
        }
        const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// Handles code points up to 0xFFFF, enough for the 16-bit table below: 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Windows-1252 bytes 0x80-0x9F; the five undefined ones map to the C1 controls
// of the same value, as Windows' own conversion does.
constexpr std::uint16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

std::string CutAtCharacter(std::string_view name, std::size_t limit) {
    if (name.size() <= limit)
        return std::string(name);
    // name is longer than limit here, so name[end] exists. With a limit of 255, 254 ASCII bytes
    // and a two-byte character, name[255] is a continuation byte, so end drops to 254 and the
    // whole character goes.
    std::size_t end = limit;
    while (end > 0 && IsContinuation(static_cast<unsigned char>(name[end])))
        --end;
    return std::string(name.substr(0, end));
}

std::string NameAsUtf8(std::string_view name) {
    if (IsValidUtf8(name))
        return std::string(name);
    std::string out;
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes outside 0x80 to 0x9F equal their code point, so E9 becomes C3 A9. The result can
        // be longer than name.
        AppendUtf8(out, byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : byte);
    }
    return out;
}

std::string EncodeTrophyFile(const GTrophySet& set) {
    std::string out(kTrophyFileSize, '\0');
    Put(out, 0, kTrophyFileMarker);
    for (std::size_t i = 0; i < 4; ++i) {
        Put(out, kInfoOffset + 4 * i, set.info[i]);
        Put(out, kTimeOffset + 4 * i, set.time[i]);
        Put(out, kWeightOffset + 4 * i, set.weight[i]);
        const std::string name = CutAtCharacter(set.name[i], kTrophyNameLimit);
        // Replaces as many bytes as it inserts, so the record keeps its size; the 255-byte limit
        // leaves at least one zero at the end of the slot.
        out.replace(kNamesOffset + kNameSlot * i, name.size(), name);
    }
    Put(out, kCheckOffset, set.check);
    return out;
}

std::optional<GTrophySet> DecodeTrophyFile(std::string_view bytes, std::string& why) {
    // Must come first: Get and substr below rely on a full record.
    if (bytes.size() != kTrophyFileSize) {
        why = "The file is " + std::to_string(bytes.size()) +
              " bytes long; a trophy room file is exactly 1100 bytes.";
        return std::nullopt;
    }
    const std::string_view record = bytes;
    const std::int32_t marker = Get(record, 0);
    if (marker != kTrophyFileMarker) {
        why = "The file is not a trophy room file this program can read (format " +
              std::to_string(marker) + ").";
        return std::nullopt;
    }
    GTrophySet set;
    for (std::size_t i = 0; i < 4; ++i) {
        set.info[i] = Get(record, kInfoOffset + 4 * i);
        set.time[i] = Get(record, kTimeOffset + 4 * i);
        set.weight[i] = Get(record, kWeightOffset + 4 * i);
        const std::string_view slot = record.substr(kNamesOffset + kNameSlot * i, kTrophyNameLimit);
        // Without a zero byte find gives npos and the full 255 bytes are taken.
        set.name[i] = NameAsUtf8(slot.substr(0, slot.find('\0')));
    }
    set.check = Get(record, kCheckOffset);
    return set;
}

} // namespace roomsave
