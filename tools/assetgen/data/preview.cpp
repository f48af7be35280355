/*
 * Decodes the generated pictures, sprites and program bitmaps again and writes them as PNG files.
 * WritePreviews collects the data files, writes a picture or contact sheet for each bitmap and
 * sprite file, and then decodes the few that the composed views need. Compose layers sprites over
 * a background to imitate the game's screens, and MapPreview draws the map records over the map
 * picture. A bitmap or sprite file that fails to decode ends the run with an exception, while a
 * composed view whose input is absent is left out. WriteBitmapPreviews is a shorter route that
 * handles selected game bitmaps alone.
 */
#include "tools/assetgen/data/preview.h"

#include "tools/assetgen/core/bmp.h"
#include "tools/assetgen/core/canvas.h"
#include "tools/assetgen/core/contact_sheet.h"
#include "tools/assetgen/core/files.h"
#include "tools/assetgen/data/data_set.h"
#include "tools/assetgen/map/map_file.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace assetgen {
namespace {

// Turns a data path into a single file name, so no subfolders are needed for the output:
// Images/smmap.bmp becomes Images_smmap.bmp.
std::string Flat(std::string path) {
    for (char& c : path)
        if (c == '/')
            c = '_';
    return path;
}

// The size test must come first, since the unsigned subtraction would wrap round for a string
// shorter than the tail. The match is case-sensitive.
bool EndsWith(const std::string& s, const char* tail) {
    std::string t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// The map's records drawn over its picture at twice the size: trees green,
// other scenery brown, spots by species, the range red, terrain edges.
RgbaImage MapPreview(const std::vector<MapRecord>& records, const IndexedImage& picture) {
    // The map is 10000 units wide and its picture 374 pixels, shown doubled at 748. A record at a
    // = 5000, b = 2500 lands at x 374, y 561; b is subtracted because it grows upwards while
    // picture rows run down.
    const double s = 748.0 / 10000.0;
    Canvas canvas(748, 748);
    cairo_t* cr = canvas.cr();
    cairo_surface_t* pic = ToSurface(ToRgba(picture));
    // The doubling applies to the picture alone; after the restore, records are placed in plain
    // canvas pixels.
    cairo_save(cr);
    cairo_scale(cr, 2, 2);
    cairo_set_source_surface(cr, pic, 0, 0);
    // Keeps each map pixel a sharp 2 x 2 block. The filter belongs to the pattern made by the call
    // above, so it has to be set after that and before painting.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(pic);
    // The tests run upwards, so each branch needs just its upper limit: type 14 fails the first
    // two and is caught by the third. Type 29 and those above 30 are not drawn. Later records
    // cover earlier ones.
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

// A mock-up of a screen: a picture with sprites drawn over it where the game
// places them (top-left = position - hotspot), key 0 transparent.
struct Placed {
    // The sprite set, the frame within that set, and the screen point where the frame's hotspot
    // goes.
    int set, index, x, y;
};

// The screen is passed by value and returned, so the caller's image stays as it was and a result
// can be handed in again as the base for another layer. Without one, a blank 640 x 480 screen is
// used. Sprites are drawn in list order, later ones on top.
IndexedImage Compose(const IndexedImage& background, int bx, int by,
                     const DecodedSpriteFile& sprites, std::initializer_list<Placed> placed,
                     IndexedImage screen = IndexedImage(640, 480, 0)) {
    Blit(background, screen, bx, by);
    for (const Placed& p : placed) {
        auto frames = sprites.set(p.set);
        // A frame number past the end of its set is skipped, leaving a gap in the mock-up instead
        // of stopping the run.
        if (p.index >= int(frames.size()))
            continue;
        const DecodedFrame& f = *frames[std::size_t(p.index)];
        // A frame with its hotspot at (10, 5) placed at (100, 50) has its top-left corner at (90,
        // 45).
        Blit(f.image, screen, p.x - f.hotspot.x, p.y - f.hotspot.y, sprites.keyIndex);
    }
    return screen;
}

// The control sprites are required; the pointers may be null. Without the panorama the hunting
// view has a flat background, and without the overhead sprites or the map picture the map screen
// is not written.
void WriteScreens(const std::filesystem::path& dir, const DecodedSpriteFile& control,
                  const DecodedSpriteFile* overhead, const IndexedImage* smmap,
                  const IndexedImage* panorama) {
    // Decoded once and looked up by resource id, since some serve twice: 146 is the background of
    // both the trophy room and the kill report.
    std::map<int, IndexedImage> bitmap;
    for (const auto& r : ProgramResources(Program::Game))
        if (r.type == ResourceType::Bitmap)
            bitmap[r.id] = CheckBitmapResource(r.bytes)->image;
    auto write = [&](const char* name, const IndexedImage& img) {
        WritePng(ToRgba(img), dir / (std::string("screen_") + name + ".png"));
    };
    write("lodge", Compose(bitmap[132], 0, 0, control,
                           {{42, 0, 511, 0},
                            {30, 0, 98, 235},
                            {34, 1, 89, 269},
                            {9, 1, 123, 312},
                            {6, 1, 109, 353},
                            {7, 1, 89, 388}}));
    // The first entry names its type so that auto can deduce a list of Placed for the rest. The
    // positions fit the wells drawn by SetupScreen: the item at (22, 154) sits in the well
    // starting at (20, 152).
    auto setupSprites = {
        Placed{15, 0, 22, 154}, {19, 1, 81, 154},  {22, 0, 140, 154}, {17, 0, 22, 213},
        {20, 0, 81, 213},       {23, 0, 140, 213}, {18, 1, 22, 272},  {21, 0, 81, 272},
        {24, 1, 140, 272},      {8, 0, 81, 331},   {28, 1, 209, 95},  {29, 0, 209, 154},
        {2, 0, 209, 213},       {13, 0, 209, 273}, {25, 0, 209, 332}, {33, 1, 392, 173},
        {1, 0, 392, 265},       {19, 0, 389, 413}, {18, 0, 448, 413}, {24, 0, 507, 413},
        {16, 0, 566, 413},      {28, 0, 430, 354}, {56, 1, 26, 396},  {14, 1, 198, 435},
        {3, 0, 68, 435}};
    write("setup", Compose(bitmap[159], 0, 0, control, setupSprites));
    IndexedImage hunt(640, 480, 40);
    if (panorama) // the hunting view's first look: the panorama at (1600, 188)
        hunt = Compose(Crop(*panorama, 1600, 188, 640, 407), 0, 0, control, {});
    // The view above is 407 rows high and the bar 73, which together fill the 480 rows.
    write("hunt_bar", Compose(bitmap[157], 0, 407, control,
                              {{15, 0, 18, 419},
                               {19, 0, 74, 419},
                               {24, 1, 130, 419},
                               {16, 0, 186, 419},
                               {28, 1, 249, 419},
                               {43, 3, 409, 415},
                               {60, 2, 491, 415},
                               {12, 0, 565, 419}},
                              hunt));
    write("trophy_room", Compose(bitmap[146], 0, 0, control,
                                 {{59, 2, 0, 0},
                                  {59, 1, 21, 135},
                                  {59, 0, 422, 146},
                                  {59, 3, 53, 335},
                                  {5, 1, 5, 439},
                                  {3, 1, 525, 439}}));
    IndexedImage plaque = Compose(bitmap[146], 0, 0, control, {});
    // Written as offsets from the plaque's corner at (175, 240), so the sprite goes to (299, 430)
    // on the screen.
    write("kill_report",
          Compose(bitmap[267], 175, 240, control, {{32, 0, 175 + 124, 240 + 190}}, plaque));
    if (overhead && smmap) {
        IndexedImage screen = Compose(bitmap[144], 0, 0, control, {});
        Blit(*smmap, screen, 29, 28);
        std::vector<Placed> cells;
        // A sample grid with a cell every 500 map units, at 0.0374 pixels per unit (374 / 10000).
        // For i = j = 4, 2000 units give 74 pixels, so the cell lies at (103, 328) and uses set 11
        // + 40 % 9 = 15. The formula depends on position alone, so every run gives the same
        // picture.
        for (int j = 0; j < 20; ++j)
            for (int i = 0; i < 20; ++i)
                cells.push_back({11 + (i * 7 + j * 3) % 9, 0, 29 + int(i * 500 * 0.0374),
                                 28 + 374 - int(j * 500 * 0.0374)});
        // Thins the grid to cells whose coordinates add up to a multiple of three; (103, 328)
        // gives 431 and is left out. Each pass feeds the screen back in, so the sprites add up.
        for (const Placed& p : cells)
            if ((p.x + p.y) % 3 == 0)
                screen = Compose(IndexedImage(), 0, 0, *overhead, {p}, screen);
        screen = Compose(IndexedImage(), 0, 0, *overhead,
                         {{0, 13, 439, 28}, {22, 0, 220, 200}, {23, 0, 260, 150}}, screen);
        // The tool bar starts at 412 and is 68 high, reaching the bottom edge. It goes on after
        // the map sprites, so it covers any that hang over it.
        screen = Compose(bitmap[266], 0, 412, control,
                         {{11, 1, 32, 426},
                          {35, 1, 170, 414},
                          {38, 1, 230, 414},
                          {37, 0, 290, 414},
                          {36, 0, 350, 414},
                          {60, 1, 400, 414},
                          {10, 0, 490, 426},
                          {47, 0, 216, 215}},
                         screen);
        write("map", screen);
    }
}

} // namespace

// Counts one file per matching resource, so an id listed twice makes the result false even though
// its picture was written. An empty list returns true, and a malformed bitmap throws.
bool WriteBitmapPreviews(const std::filesystem::path& dir, const std::vector<int>& ids) {
    std::size_t written = 0;
    for (const auto& r : ProgramResources(Program::Game)) {
        if (r.type != ResourceType::Bitmap || std::find(ids.begin(), ids.end(), r.id) == ids.end())
            continue;
        auto bmp = CheckBitmapResource(r.bytes);
        if (!bmp)
            throw std::runtime_error("bitmap " + std::to_string(r.id) + " is malformed");
        WritePng(ToRgba(bmp->image, bmp->palette),
                 dir / ("kvrn_bitmap" + std::to_string(r.id) + ".png"));
        ++written;
    }
    return written == ids.size();
}

void WritePreviews(const std::filesystem::path& dir, const std::filesystem::path& dataDir) {
    DataSet data = GenerateGameData();
    // Pictures and sprite files that other generators wrote into the data
    // directory get their sheets too.
    if (!dataDir.empty() && std::filesystem::is_directory(dataDir))
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir)) {
            // A relative path with forward slashes has the same form as the generated paths, so
            // the comparison below works on any platform. When both exist, the generated file is
            // used rather than the one on disk.
            std::string name = std::filesystem::relative(entry.path(), dataDir).generic_string();
            bool ours = std::any_of(data.begin(), data.end(),
                                    [&](const DataFile& f) { return f.path == name; });
            if (!ours && (EndsWith(name, ".bmp") || EndsWith(name, ".spf")))
                if (auto bytes = ReadFile(entry.path()))
                    data.push_back({name, std::move(*bytes)});
        }
    const IndexedImage* smmap = nullptr;
    // Holds the decoded map picture beyond the loop pass that finds it; smmap points into it, so
    // it must live until the last use below.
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
    // Both files have already been decoded once in the loop above, which throws on a bad one, so
    // an empty value here means the file is absent.
    std::optional<DecodedSpriteFile> control, overhead;
    for (const auto& f : data) {
        if (f.path == "control.spf")
            control = CheckSpriteFile(f.bytes);
        if (f.path == "Overhead.spf")
            overhead = CheckSpriteFile(f.bytes);
    }
    std::optional<DecodedBmp> panorama;
    for (const auto& f : data)
        if (f.path == "Images/BG01.bmp")
            panorama = CheckBmp(f.bytes);
    if (control)
        WriteScreens(dir, *control, overhead ? &*overhead : nullptr, smmap,
                     panorama ? &panorama->image : nullptr);
    // Needs the map picture as well as the records. Unlike a bad picture, a map file that fails
    // its check is passed over without an exception.
    for (const auto& f : data)
        if (f.path == "Colorado.map" && smmap)
            if (auto records = CheckMapFile(f.bytes))
                WritePng(MapPreview(*records, *smmap), dir / "Colorado.map.png");
    for (Program p : {Program::Game, Program::Install}) {
        // The two programs share some ids, 146 for one, so the prefix keeps their files from
        // overwriting each other.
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
