/*
 * Loads a bitmap from a game file, an open file or a program resource into a GDIB, and passes
 * drawing and pixel requests on to it. Load finds and opens the file, then leaves the rest to
 * LoadFromFile. Until a picture is held, the forwarding methods answer 0 or null.
 */
#include "engine/graphics/image.h"

#include "engine/data/data.h"
#include "plat/files.h"
#include "plat/resources.h"

bool GImage::Load(const std::string& path) {
    auto found = plat::FindGameFile(path);
    GData file;
    if (!found || !file.Open(found->string(), GData::modeRead))
        return false;
    return LoadFromFile(file);
}

bool GImage::LoadFromFile(GData& file) {
    const long long start = file.GetPosition();
    std::uint8_t head[20] = {};
    const std::size_t got = file.Read(head, sizeof head);
    // Only the two signature bytes are tested. The seek back to start lets ReadFromFile begin at
    // the header again, and a failure here leaves the old picture in place.
    if (got < 2 || head[0] != 'B' || head[1] != 'M' || file.Seek(start, GData::begin) < 0) {
        file.Close();
        return false;
    }
    dib = std::make_unique<GDIB>();
    const bool read = dib->ReadFromFile(file);
    file.Close();
    return read;
}

bool GImage::LoadResource(int id) {
    // Dropped before the search, so a missing resource leaves no picture at all.
    dib.reset();
    auto bytes = plat::FindResource(plat::ResourceKind::Bitmap, id);
    if (!bytes)
        return false;
    dib = std::make_unique<GDIB>();
    return dib->LoadResourceBytes(*bytes);
}

int GImage::Draw(plat::DrawContext* dc, int x, int y, unsigned rop) {
    return dib ? dib->DrawToDC(dc, x, y, rop) : 0;
}

int GImage::CopyRectToSurface(GSurface* surface, const plat::Rect& rect, int x, int y) {
    return dib ? dib->CopyRectToSurface(surface, rect, x, y) : 0;
}

int GImage::CopyToSurface(GSurface* surface, int x, int y) {
    return dib ? dib->CopyToSurface(surface, x, y) : 0;
}

int GImage::Width() const {
    return dib ? dib->Width() : 0;
}
int GImage::Height() const {
    return dib ? dib->Height() : 0;
}
std::uint8_t* GImage::PixelAddress(int x, int y) {
    return dib ? dib->PixelAddress(x, y) : nullptr;
}
int GImage::RowBytes() const {
    return dib ? dib->RowBytes() : 0;
}
int GImage::ColourCount() const {
    return dib ? dib->ColourCount() : 0;
}

int GImage::GetColours(int first, int count, GColour* out) const {
    return dib ? dib->GetColours(first, count, out) : 0;
}

int GImage::GetKeyIndex() const {
    return dib ? dib->GetKeyIndex() : 0;
}

// An index set while no picture is held is lost, and a later load starts with a new GDIB.
void GImage::SetKeyIndex(int index) {
    if (dib)
        dib->SetKeyIndex(index);
}
