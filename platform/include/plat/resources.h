#pragma once
// The program's own resources (bitmaps, the cursor, icons, wave data). There are
// no resource sections on Linux: the data generator turns them into a table
// that is compiled into each program, and the program's main registers it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace plat {

enum class ResourceKind { Bitmap, Cursor, Icon, Wave };

struct ResourceEntry {
    ResourceKind kind;
    int id;
    const std::uint8_t* bytes;
    std::size_t size;
};

// Makes the table's entries findable. Registering again adds to (and for equal
// kind and id replaces) what is registered.
void RegisterResources(std::span<const ResourceEntry> table);

// The bytes of a registered resource: for a bitmap the BMP file without its
// 14-byte file header (a bare bitmap resource), for a cursor or an icon a
// picture the backend can show, for wave data a RIFF file.
std::optional<std::span<const std::uint8_t>> FindResource(ResourceKind kind, int id);

// Forgets every registered resource (tests).
void ClearResources();

} // namespace plat
