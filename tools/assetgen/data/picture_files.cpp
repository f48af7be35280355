// Images/splash.bmp and the desktop icons.
#include "tools/assetgen/core/bmp.h"
#include "tools/assetgen/core/contact_sheet.h"
#include "tools/assetgen/core/quantise.h"
#include "tools/assetgen/data/data_set.h"
#include "tools/assetgen/data/pictures/pictures.h"

namespace assetgen {

// Appends finished picture files to the caller's set as pairs of path and encoded bytes: the
// splash is reduced to the picture palette before it becomes a BMP, while the three icons go to
// PNG unquantised.
void AddPictures(DataSet& out) {
    out.push_back({"Images/splash.bmp", EncodeBmp(Quantise(pictures::Splash(), PictureColours()))});
}

void AddIcons(DataSet& out) {
    out.push_back({"icons/kvrn.png", EncodePng(pictures::GameIcon(128))});
    out.push_back({"icons/roomsave.png", EncodePng(pictures::UtilityIcon(128))});
    out.push_back({"icons/install.png", EncodePng(pictures::FrontEndIcon(128))});
}

} // namespace assetgen
