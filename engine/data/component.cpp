#include "engine/data/component.h"

#include <algorithm>

GComponent::GComponent(std::span<const std::uint8_t> bytes) {
    record.fill(0);
    std::copy_n(bytes.begin(), std::min(bytes.size(), recordSize), record.begin());
}

std::int32_t GComponent::Field(std::size_t offset) const {
    if (offset + 4 > recordSize)
        return 0;
    const std::uint32_t value =
        std::uint32_t{record[offset]} | (std::uint32_t{record[offset + 1]} << 8) |
        (std::uint32_t{record[offset + 2]} << 16) | (std::uint32_t{record[offset + 3]} << 24);
    return static_cast<std::int32_t>(value);
}

void GComponent::SetField(std::size_t offset, std::int32_t value) {
    if (offset + 4 > recordSize)
        return;
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        record[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}
