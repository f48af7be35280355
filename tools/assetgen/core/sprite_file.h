// Sprite files (.spf): frames packed onto one 8-bit sprite surface, each
// described by a 272-byte record (frame set, frameId, place on the surface,
// hotspot), followed by the palette and the frames' pixels.
//
// Fields the game does not read get fixed meanings of our own: the header
// starts with the marker "KSPF" and a format version, and each record's first
// 228 bytes hold the frame's name, zero-terminated, for tools like ours.
#pragma once

#include "tools/assetgen/core/bytes.h"
#include "tools/assetgen/core/image.h"
#include "tools/assetgen/core/palette.h"
#include "tools/assetgen/core/quantise.h"

#include <optional>
#include <string>
#include <vector>

namespace assetgen {

inline constexpr std::uint32_t kSpriteFileMarker = 0x4650534B; // "KSPF" in file order
inline constexpr std::int32_t kSpriteFileVersion = 1;
inline constexpr int kSpriteHeaderSize = 48;
inline constexpr int kSpriteRecordSize = 272;
inline constexpr int kSpriteNameBytes = 228;

struct Hotspot {
    int x = 0, y = 0;
    friend bool operator==(const Hotspot&, const Hotspot&) = default;
};

// The frameId our files give a frame when nothing asks for a particular one:
// a set of one frame gets the set's number, frame i of a larger set gets
// 10000 + 100 * set + i. Unique within a file as long as sets stay below 100.
int SuggestedFrameId(int frameSet, int index, int framesInSet);

struct SpriteFrame {
    int frameSet = 0;
    int frameId = 0;
    Hotspot hotspot;
    std::string name;
    IndexedImage image;
    int aliasOf = -1; // >= 0: this record describes the pixels of that earlier record
};

class SpriteFileBuilder {
public:
    explicit SpriteFileBuilder(int keyIndex = pal::kBlack,
                               const Palette& palette = MasterPalette());

    // Appends a frame to `frameSet` (file order is animation order) and
    // returns its record index.
    int add(int frameSet, IndexedImage image, int frameId, Hotspot hotspot = {},
            std::string name = {});
    // The same from a drawn picture, quantised with `options` (their
    // transparent entry should be this file's key).
    int add(int frameSet, const RgbaImage& image, const QuantiseOptions& options, int frameId,
            Hotspot hotspot = {}, std::string name = {});
    // A second record for the pixels of record `record`, in another set or
    // with another frameId.
    int addAlias(int record, int frameSet, int frameId, std::string name = {});

    int keyIndex() const { return key_; }
    const std::vector<SpriteFrame>& frames() const { return frames_; }
    int framesInSet(int frameSet) const;
    bool hasFrameId(int frameId) const;

    // The whole file. Deterministic: equal input gives equal bytes.
    Bytes encode() const;

private:
    int key_;
    const Palette& palette_;
    std::vector<SpriteFrame> frames_;
};

struct DecodedFrame {
    int record = 0;
    int frameSet = 0;
    int frameId = 0;
    int x = 0, y = 0, width = 0, height = 0;
    Hotspot hotspot;
    std::string name;
    IndexedImage image; // the frame's pixels as they land on the surface
};

struct DecodedSpriteFile {
    int keyIndex = 0;
    int surfaceWidth = 0, surfaceHeight = 0;
    Palette palette{};
    std::vector<DecodedFrame> frames; // file order
    IndexedImage surface;             // filled the way the game fills it

    // Frames of one set in file order.
    std::vector<const DecodedFrame*> set(int frameSet) const;
    // The first frame with this frameId in the whole file, or null.
    const DecodedFrame* byId(int frameId) const;
};

// Strict reading: our marker and version, a 1024-byte palette, every frame
// inside the surface, no two frames overlapping unless one is an alias of the
// other (same place, same pixels), pixel rows inside the pixel area with zero
// padding and no stray bytes after the last frame.
std::optional<DecodedSpriteFile> CheckSpriteFile(std::span<const std::uint8_t> file,
                                                 std::string* error = nullptr);

} // namespace assetgen
