// Lightning, rain and snow.
#include "ids/control_sets.h"
#include "tools/assetgen/core/canvas.h"
#include "tools/assetgen/core/quantise.h"
#include "tools/assetgen/data/control/control_sprites.h"
#include "tools/assetgen/map/random.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace assetgen {
namespace {

// A jagged bolt from the top edge down, with a few branches.
RgbaImage Lightning(std::uint64_t seed, double width, double glow) {
    const int w = 96, h = 460;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    // The shape depends only on the seed, since neither width nor glow affects the random draws.
    Random rng(seed);
    struct Branch {
        double x, y, length;
    };
    // A stack of pieces still to draw. The first is the trunk, from the middle of the top edge
    // over the full height; branches found on the way wait here until the trunk is done.
    std::vector<Branch> todo = {{w / 2.0, 0, double(h)}};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    bool trunk = true;
    while (!todo.empty()) {
        Branch br = todo.back();
        todo.pop_back();
        std::vector<std::pair<double, double>> pts = {{br.x, br.y}};
        double x = br.x, y = br.y;
        // Each step goes down 10 to 26 and up to 12 sideways, held 6 clear of the side edges. The
        // std::min lands exactly on the end value, which stops the loop.
        while (y < br.y + br.length - 1) {
            y = std::min(br.y + br.length - 1, y + rng.uniform(10, 26));
            x = std::clamp(x + rng.uniform(-12, 12), 6.0, w - 6.0);
            pts.push_back({x, y});
            // Only the trunk branches, and at most three times. The chance is drawn only when the
            // first two tests pass, so changing the limit also shifts the later random draws and
            // the bolt's shape.
            if (trunk && todo.size() < 3 && rng.uniform() < 0.12)
                todo.push_back({x, y, rng.uniform(40, 110)});
        }
        // A bluish halo 2.2 times as wide goes down first, then the white core over it. A glow of
        // 0 makes the halo fully transparent.
        for (int pass = 0; pass < 2; ++pass) {
            cairo_move_to(cr, pts[0].first, pts[0].second);
            for (auto& p : pts)
                cairo_line_to(cr, p.first, p.second);
            double lw = (trunk ? width : width * 0.5) * (pass == 0 ? 2.2 : 1);
            cairo_set_line_width(cr, std::max(1.0, lw));
            if (pass == 0)
                cairo_set_source_rgba(cr, 0.65, 0.72, 1.0, glow);
            else
                cairo_set_source_rgba(cr, 1, 1, 1, 1);
            cairo_stroke(cr);
        }
        trunk = false;
    }
    return canvas.image();
}

// Needs a length of at least 2, because the blend divides by length - 1. Brightness rises from 150
// at the top to 220 at the bottom, so the last pixel is 210, 220, 240.
RgbaImage Streak(int length) {
    RgbaImage img(1, length);
    for (int y = 0; y < length; ++y) {
        double t = double(y) / (length - 1);
        auto v = std::uint8_t(150 + 70 * t);
        img.at(0, y) = {std::uint8_t(v - 10), std::uint8_t(v), std::uint8_t(std::min(255, v + 20)),
                        255};
    }
    return img;
}

// Sets the pixels within c + 0.3 of the centre and leaves the others as created. For size 3, c is
// 1: the four neighbours at distance 1 pass, the corners at 1.41 do not, giving a plus with a
// white middle.
RgbaImage Flake(int size) {
    RgbaImage img(size, size);
    double c = (size - 1) / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double d = std::hypot(x - c, y - c);
            if (d <= c + 0.3 || size == 1)
                img.at(x, y) = d < 0.7 ? Rgba{255, 255, 255, 255} : Rgba{226, 232, 244, 255};
        }
    return img;
}

} // namespace

void AddWeatherSets(SpriteFileBuilder& b) {
    const QuantiseOptions sprite = SpriteColours(0);
    // Both frames use seed 11, so the fading bolt follows the same course as the bright one, only
    // thinner and without the halo.
    b.add(control_set::Lightning, Lightning(11, 4, 0.6), sprite,
          SuggestedFrameId(control_set::Lightning, 0, 2), {}, "lightning bright");
    b.add(control_set::Lightning, Lightning(11, 2, 0.0), sprite,
          SuggestedFrameId(control_set::Lightning, 1, 2), {}, "lightning fading");
    const int lengths[3] = {30, 60, 80};
    for (int layer = 0; layer < 3; ++layer)
        b.add(control_set::RainDrops, Streak(lengths[layer]), sprite,
              SuggestedFrameId(control_set::RainDrops, layer, 3), {},
              "rain layer " + std::to_string(layer));
    const int sizes[3] = {1, 3, 5};
    for (int layer = 0; layer < 3; ++layer)
        b.add(control_set::SnowFlakes, Flake(sizes[layer]), sprite,
              SuggestedFrameId(control_set::SnowFlakes, layer, 3), {},
              "snow layer " + std::to_string(layer));
}

} // namespace assetgen
