// The C++ source that compiles a program's resources into it.
#pragma once

#include "tools/assetgen/data/data_set.h"

#include <string>

namespace assetgen {

std::string ResourceSource(Program program);
// The bytes as a C++ string literal body (octal escapes where needed), split
// into lines; the compiler appends one zero byte, which the table leaves out.
std::string StringLiteral(std::span<const std::uint8_t> bytes);

} // namespace assetgen
