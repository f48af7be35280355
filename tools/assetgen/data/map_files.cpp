/*
 * Builds the Colorado map and the overhead map picture, encodes each, and appends both to the data
 * set.
 */
#include "tools/assetgen/core/bmp.h"
#include "tools/assetgen/data/data_set.h"
#include "tools/assetgen/map/colorado.h"
#include "tools/assetgen/map/overhead_picture.h"

namespace assetgen {

void AddMapFiles(DataSet& out) {
    out.push_back({"Colorado.map", EncodeMap(BuildColoradoMap())});
    out.push_back({"Images/smmap.bmp", EncodeBmp(OverheadMapPicture())});
}

} // namespace assetgen
