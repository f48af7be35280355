#pragma once
// GComponent: one 272-byte component record of a sprite file, kept verbatim.
// The accessors read the fields the engine interprets (little-endian).

#include "engine/base/object.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

class GComponent : public GObject {
public:
    static constexpr std::size_t recordSize = 272;

    GComponent() { record.fill(0); }
    // A copy of up to 272 bytes; the rest stays zero.
    explicit GComponent(std::span<const std::uint8_t> bytes);

    std::int32_t FrameId() const { return Field(228); }
    std::int32_t FrameSet() const { return Field(232); }
    std::int32_t PixelOffset() const { return Field(244); }
    std::int32_t X() const { return Field(248); }
    std::int32_t Y() const { return Field(252); }
    std::int32_t Width() const { return Field(256); }
    std::int32_t Height() const { return Field(260); }
    std::int32_t HotX() const { return Field(264); }
    std::int32_t HotY() const { return Field(268); }

    std::int32_t Field(std::size_t offset) const;
    void SetField(std::size_t offset, std::int32_t value);

    std::array<std::uint8_t, recordSize> record;
};
