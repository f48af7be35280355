#pragma once
// One row of the sound table handed to GDXSound::Create: a sound id and the
// wave file's name relative to the sound directory. Fixed layout, 260 bytes a
// row, rows contiguous.

#include <cstdint>

struct GSoundEntry {
    std::int32_t id;
    char fileName[256]; // zero-terminated
};

static_assert(sizeof(GSoundEntry) == 260, "a sound table row is 260 bytes");
