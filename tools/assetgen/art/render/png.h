// PNG output of 32-bit pictures, for contact sheets and for looking at the art.
#pragma once

#include "tools/assetgen/art/render/image.h"

#include <string>

namespace art {

bool WritePng(const Image& image, const std::string& path);

} // namespace art
