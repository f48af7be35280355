#include "tools/assetgen/art/output/scene_preview.h"

#include "tools/assetgen/art/panorama/panorama.h"
#include "tools/assetgen/core/bmp.h"
#include "tools/assetgen/core/contact_sheet.h"
#include "tools/assetgen/core/files.h"
#include "tools/assetgen/core/sprite_file.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace art {

namespace {

using assetgen::DecodedFrame;
using assetgen::DecodedSpriteFile;
using assetgen::IndexedImage;

// A sprite waiting to be painted. The frame is borrowed from a decoded file, which must stay alive
// until drawing ends; distance serves only as the paint order and need not be the true one.
struct Placed {
    double distance;
    const DecodedFrame* frame;
    int left, top;
    double scale;
};

// Paints by nearest-pixel sampling, walking the destination so that shrinking leaves no holes. Key
// pixels are skipped, as are rows above or below the panorama.
void Draw(IndexedImage& pano, const Placed& p, int key) {
    const IndexedImage& img = p.frame->image;
    // A far, tiny sprite still gets one pixel each way.
    int w = std::max(1, int(img.width * p.scale)), h = std::max(1, int(img.height * p.scale));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sx = std::min(img.width - 1, int(x / p.scale)),
                sy = std::min(img.height - 1, int(y / p.scale));
            std::uint8_t v = img.at(sx, sy);
            // The panorama is a full circle, so columns wrap. The second addition is for negative
            // ones, whose remainder is negative: -5 becomes the width less 5.
            int px = ((p.left + x) % kPanoramaWidth + kPanoramaWidth) % kPanoramaWidth,
                py = p.top + y;
            if (v != key && py >= 0 && py < pano.height)
                pano.at(px, py) = v;
        }
}

// The views show this many rows below the horizon.
constexpr int kViewBelow = 187;

struct Projection {
    int x, y;
    double scale;
};

// Turns a bearing in radians and a distance into a ground point and a sprite scale. Up to distance
// 30 the scale is 1 and the point lies at row 780; at 60 it is 0.5, which with a horizon of 480
// gives row 480 + 150 = 630. Columns run against the bearing, and bearing 0 yields the panorama's
// width itself, which Draw wraps to column 0.
Projection Project(int horizon, double bearing, double distance) {
    while (bearing > 2 * M_PI)
        bearing -= 2 * M_PI;
    while (bearing < 0)
        bearing += 2 * M_PI;
    int x = kPanoramaWidth - int(kPanoramaWidth * bearing / (2 * M_PI));
    double scale = std::min(1.0, 30 / std::max(20.0, distance));
    return {x, horizon + int((780 - horizon) * scale), scale};
}

// The range: its six targets where the range puts them. The range opens
// scrolled down by 250; the previews look a little higher,
// as a shooter raising his eyes to the far targets does, so that less of
// the empty near lawn and the whole of the sky over the berm show.
constexpr int kRangeViewTop = 190;

void WriteRangePreview(const std::filesystem::path& dataDir, const std::filesystem::path& dir) {
    std::string why;
    auto bmpBytes = assetgen::ReadFile(dataDir / "Images" / "BG05.bmp");
    auto sceneBytes = assetgen::ReadFile(dataDir / "scene05.spf");
    if (!bmpBytes || !sceneBytes)
        return;
    auto bmp = assetgen::CheckBmp(*bmpBytes, &why);
    auto scene = assetgen::CheckSpriteFile(*sceneBytes, &why);
    if (!bmp || !scene)
        return;
    IndexedImage pano = bmp->image;
    struct T {
        double bearing, distance;
        int set;
    };
    const T targets[6] = {{1.0, 300, 20},  {0.7, 200, 19}, {0.3, 150, 18},
                          {-0.2, 100, 20}, {-0.8, 50, 19}, {-1.5, 20, 18}};
    std::vector<Placed> placed;
    for (int i = 0; i < 6; ++i) {
        Projection pr = Project(500, targets[i].bearing, targets[i].distance);
        auto frames = scene->set(targets[i].set);
        if (frames.empty())
            continue;
        const DecodedFrame* f = frames[0];
        int left = pr.x - f->width / 2, top = pr.y - int(f->height * pr.scale);
        if (i == 2 || i == 3)
            top += 10;
        placed.push_back({targets[i].distance, f, left, top, pr.scale * 0.5});
    }
    std::sort(placed.begin(), placed.end(),
              [](const Placed& a, const Placed& b) { return a.distance > b.distance; });
    for (const Placed& p : placed)
        Draw(pano, p, 1);
    for (int x0 : {1900, 0})
        assetgen::WritePng(
            assetgen::ToRgba(assetgen::Crop(pano, x0 % kPanoramaWidth, kRangeViewTop, 640, 407),
                             bmp->palette),
            dir / ("view_range_" + std::to_string(x0) + ".png"));
}

} // namespace

void WriteScenePreviews(const std::filesystem::path& dataDir, const std::filesystem::path& dir) {
    struct AnimalAt {
        const char* file;
        double spriteScale;
        int set;
        double bearing, distance;
    };
    const AnimalAt animals[5][3] = {
        {{"moose.spf", 1.2, 5, 1.45, 70},
         {"elk.spf", 0.9, 6, 1.75, 45},
         {"bear.spf", 0.9, 10, 1.3, 32}},
        {{"elk.spf", 0.9, 5, 1.5, 38},
         {"elk.spf", 0.9, 10, 1.8, 90},
         {"bear.spf", 0.9, 3, 1.3, 60}},
        {{"bear.spf", 0.9, 5, 1.6, 35},
         {"elk.spf", 0.9, 8, 1.35, 80},
         {"sheep.spf", 0.7, 9, 1.85, 55}},
        {{"sheep.spf", 0.7, 5, 1.55, 30},
         {"sheep.spf", 0.7, 1, 1.85, 70},
         {"sheep.spf", 0.7, 7, 1.3, 50}},
        {{"elk.spf", 0.9, 5, 1.55, 300},
         {"elk.spf", 0.9, 5, 1.55, 300},
         {"elk.spf", 0.9, 5, 1.55, 300}},
    };
    WriteRangePreview(dataDir, dir);
    for (int area = 1; area <= 4; ++area) {
        std::string why;
        auto bmpBytes =
            assetgen::ReadFile(dataDir / "Images" / ("BG0" + std::to_string(area) + ".bmp"));
        auto sceneBytes = assetgen::ReadFile(dataDir / ("scene0" + std::to_string(area) + ".spf"));
        if (!bmpBytes || !sceneBytes)
            continue;
        auto bmp = assetgen::CheckBmp(*bmpBytes, &why);
        auto scene = assetgen::CheckSpriteFile(*sceneBytes, &why);
        if (!bmp || !scene)
            continue;
        IndexedImage pano = bmp->image;
        int horizon = HorizonOf(area);
        std::vector<Placed> placed;
        std::vector<DecodedSpriteFile> keep;
        keep.reserve(8);
        // What the map puts in each area, in about its shares, round the
        // north: the near things stand off to the sides, as they would
        // round a hunter who picked an open spot, the far ones anywhere.
        const int mixes[4][16] = {
            {17, 14, 12, 16, 1, 15, 5, 17, 0, 14, 2, 17, 1, 15, 14, 12}, // valley
            {15, 1, 17, 0, 1, 5, 16, 1, 15, 17, 18, 0, 4, 2, 1, 15},     // foothills
            {14, 16, 2, 14, 16, 5, 14, 16, 17, 0, 14, 2, 18, 16, 14, 1}, // timber
            {0, 4, 14, 0, 18, 4, 1, 0, 14, 4, 0, 18, 4, 1, 0, 4},        // high country
        };
        const int* sets = mixes[area - 1];
        // The nearest things stand where their feet still show in the view.
        const double nearest = 30.0 * (780 - horizon) / (kViewBelow - 12);
        struct Box {
            int left, top, right, bottom;
            double distance;
        };
        std::vector<Box> boxes;
        for (int i = 0; i < 16; ++i) {
            double d = nearest + std::fmod(i * 37.0 + area * 53.0, 190) * (216 - nearest) / 190;
            double spread = std::fabs(std::sin(i * 2.4 + area * 1.7));
            double off = d < 70 ? 0.5 + 0.45 * spread : 0.08 + 0.8 * spread;
            auto frames = scene->set(sets[i]);
            if (frames.empty())
                continue;
            const DecodedFrame* f = frames[0];
            // A hunter's eye sees things apart: step a thing sideways, out
            // from the middle, until it stands clear of those placed before.
            Projection pr{};
            int left = 0, top = 0;
            for (int tries = 0; tries < 8; ++tries, off += 0.06) {
                double bearing = M_PI / 2 + (i % 2 ? 1 : -1) * off;
                pr = Project(horizon, bearing, d);
                left = pr.x - int((f->width * pr.scale + 1) / 2);
                top = pr.y - int(f->height * pr.scale + 0.5);
                const Box b{left, top, left + int(f->width * pr.scale), pr.y, d};
                bool clear = true;
                // Only against things at about its distance: a near thing
                // in front of a far one is how a view is.
                for (const Box& o : boxes) {
                    if (std::max(d, o.distance) > 1.6 * std::min(d, o.distance))
                        continue;
                    int w = std::min(b.right, o.right) - std::max(b.left, o.left),
                        h = std::min(b.bottom, o.bottom) - std::max(b.top, o.top);
                    clear &=
                        w <= 0 || h <= 0 || w * 3 < std::min(b.right - b.left, o.right - o.left);
                }
                if (clear)
                    break;
            }
            boxes.push_back({left, top, left + int(f->width * pr.scale), pr.y, d});
            if (sets[i] >= 14) {
                auto base = scene->set(sets[i] - 7);
                if (!base.empty()) {
                    int btop = top + int(f->height * pr.scale - base[0]->height * pr.scale) +
                               int(pr.scale * 10);
                    placed.push_back({d * 10, base[0], left, btop, pr.scale});
                }
            }
            placed.push_back({d, f, left, top, pr.scale});
        }
        for (const AnimalAt& a : animals[area - 1]) {
            auto bytes = assetgen::ReadFile(dataDir / a.file);
            if (!bytes)
                continue;
            auto file = assetgen::CheckSpriteFile(*bytes, &why);
            if (!file)
                continue;
            keep.push_back(std::move(*file));
            auto frames = keep.back().set(a.set);
            if (frames.empty())
                continue;
            // Animals too stand where their feet show in the view.
            const double d = std::max(a.distance, nearest);
            Projection pr = Project(horizon, a.bearing, d);
            double s = pr.scale * a.spriteScale;
            const DecodedFrame* f = frames[0];
            placed.push_back(
                {d, f, pr.x - int((f->width * s + 1) / 2), pr.y - int(f->height * s), s});
        }
        std::sort(placed.begin(), placed.end(),
                  [](const Placed& a, const Placed& b) { return a.distance > b.distance; });
        for (const Placed& p : placed)
            Draw(pano, p, 1);
        // Looking a little lower than the view opens, as a hunter does to
        // watch the ground near him, with the peaks and some sky still in it.
        IndexedImage view = assetgen::Crop(pano, 1600, horizon - 220, 640, 220 + kViewBelow);
        assetgen::WritePng(assetgen::ToRgba(view, bmp->palette),
                           dir / ("view_area" + std::to_string(area) + ".png"));
    }
}

} // namespace art
