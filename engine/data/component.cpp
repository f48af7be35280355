/*
 * Copies raw record bytes into a zero-filled array and converts 32-bit little-endian fields in
 * place, so bytes nobody interprets stay as loaded.
 */
#include "engine/data/component.h"

#include "plat/byte_reader.h"

#include <algorithm>

GComponent::GComponent(std::span<const std::uint8_t> bytes) {
    record.fill(0);
    std::copy_n(bytes.begin(), std::min(bytes.size(), recordSize), record.begin());
}

std::int32_t GComponent::Field(std::size_t offset) const {
    // A failed read gives 0, the same as a stored 0.
    return plat::ReadI32(record, offset).value_or(0);
}

void GComponent::SetField(std::size_t offset, std::int32_t value) {
    if (offset + 4 > recordSize)
        return;
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        record[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}
