#include "tools/assetgen/data/preview.h"

#include "tools/assetgen/core/bmp.h"
#include "tools/assetgen/core/canvas.h"
#include "tools/assetgen/core/contact_sheet.h"
#include "tools/assetgen/data/data_set.h"
#include "tools/assetgen/map/map_file.h"

#include <stdexcept>

namespace assetgen {
namespace {

std::string Flat(std::string path) {
    for (char& c : path)
        if (c == '/')
            c = '_';
    return path;
}

bool EndsWith(const std::string& s, const char* tail) {
    std::string t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// The map's records drawn over its picture at twice the size: trees green,
// other scenery brown, spots by species, the range red, terrain edges.
RgbaImage MapPreview(const std::vector<MapRecord>& records, const IndexedImage& picture) {
    const double s = 748.0 / 10000.0;
    Canvas canvas(748, 748);
    cairo_t* cr = canvas.cr();
    cairo_surface_t* pic = ToSurface(ToRgba(picture));
    cairo_save(cr);
    cairo_scale(cr, 2, 2);
    cairo_set_source_surface(cr, pic, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(pic);
    for (const MapRecord& r : records) {
        double x = r.a * s, y = 748 - r.b * s;
        Colour c{0, 0, 0};
        double size = 1.5;
        if (r.type <= 4)
            c = {10, 50, 10};
        else if (r.type <= 12)
            c = {120, 70, 30};
        else if (r.type <= 16)
            c = {0, 0, 0}, size = 3;
        else if (r.type <= 20)
            c = {255, 255, 255}, size = 3;
        else if (r.type <= 24)
            c = {230, 140, 40}, size = 3;
        else if (r.type <= 28)
            c = {110, 60, 160}, size = 3;
        else if (r.type == 30)
            c = {255, 0, 0}, size = 6;
        else
            continue;
        SetColour(cr, c);
        cairo_rectangle(cr, x - size / 2, y - size / 2, size, size);
        cairo_fill(cr);
    }
    return canvas.image();
}

} // namespace

void WritePreviews(const std::filesystem::path& dir) {
    DataSet data = GenerateGameData();
    const IndexedImage* smmap = nullptr;
    std::optional<DecodedBmp> smmapBmp;
    for (const auto& f : data) {
        std::string error;
        if (EndsWith(f.path, ".bmp")) {
            auto bmp = CheckBmp(f.bytes, &error);
            if (!bmp)
                throw std::runtime_error(f.path + ": " + error);
            WritePng(ToRgba(bmp->image, bmp->palette), dir / (Flat(f.path) + ".png"));
            if (f.path == "Images/smmap.bmp") {
                smmapBmp = bmp;
                smmap = &smmapBmp->image;
            }
        } else if (EndsWith(f.path, ".spf")) {
            auto spf = CheckSpriteFile(f.bytes, &error);
            if (!spf)
                throw std::runtime_error(f.path + ": " + error);
            WritePng(ContactSheet(*spf, f.path), dir / (Flat(f.path) + ".png"));
        }
    }
    for (const auto& f : data)
        if (f.path == "Colorado.map" && smmap)
            if (auto records = CheckMapFile(f.bytes))
                WritePng(MapPreview(*records, *smmap), dir / "Colorado.map.png");
    for (Program p : {Program::Game, Program::Install}) {
        std::string prefix = p == Program::Game ? "kvrn_" : "install_";
        for (const auto& r : ProgramResources(p)) {
            if (r.type != ResourceType::Bitmap)
                continue;
            auto bmp = CheckBitmapResource(r.bytes);
            if (!bmp)
                throw std::runtime_error("bitmap " + std::to_string(r.id) + " is malformed");
            WritePng(ToRgba(bmp->image, bmp->palette),
                     dir / (prefix + "bitmap" + std::to_string(r.id) + ".png"));
        }
    }
}

} // namespace assetgen
