// Loading steps, the lodge's chimney smoke, the compass, the wind gauge, the
// map marker and the binocular frame.
#include "ids/control_sets.h"
#include "tools/assetgen/core/quantise.h"
#include "tools/assetgen/data/control/control_sprites.h"
#include "tools/assetgen/data/pictures/pictures.h"
#include "tools/assetgen/data/ui/layout.h"
#include "tools/assetgen/data/ui/style.h"

#include <cmath>
#include <numbers>
#include <string>

namespace assetgen {
namespace {

constexpr double kPi = std::numbers::pi;

// Where the game draws the smoke sprite over the lodge picture.
namespace screen_chimney {
constexpr int kX = 511, kY = 0;
}

RgbaImage LoadingStep(int step) {
    const ui::Size s = ui::kLoading;
    Canvas canvas(s.w, s.h);
    cairo_t* cr = canvas.cr();
    SetColour(cr, ui::C(26));
    cairo_rectangle(cr, 0, 0, s.w, s.h);
    cairo_fill(cr);
    ui::Bevel(cr, 0, 0, s.w, s.h, true, 2);
    const int segments = 5;
    double segW = (s.w - 6 - (segments - 1) * 2) / double(segments);
    for (int i = 0; i < segments; ++i) {
        double x = 3 + i * (segW + 2);
        if (i < step)
            FillVertical(cr, x, 3, segW, s.h - 6, {255, 214, 90}, {200, 120, 20});
        else
            FillVertical(cr, x, 3, segW, s.h - 6, {70, 56, 40}, {50, 40, 28});
    }
    return canvas.image();
}

// Wood smoke rising from the chimney top (bottom middle of the frame) and
// drifting right as it thins; frame i of n is phase i / n of a seamless
// loop. The sprite has no alpha, so the thin smoke is laid over the lodge
// picture it is drawn on, and where it is too thin to show, the frame is
// left transparent.
RgbaImage Smoke(int frame, int frames) {
    const ui::Size s = ui::kSmoke;
    static const RgbaImage lodge = pictures::Lodge();
    Canvas smoke(s.w, s.h);
    cairo_t* cr = smoke.cr();
    const int puffs = 18;
    for (int p = 0; p < puffs; ++p) {
        double t = std::fmod(double(frame) / frames + double(p) / puffs, 1.0);
        double y = s.h - 6 - t * (s.h - 2);
        double x = 32 + t * t * 12 + 3 * std::sin(t * 6 + p * 1.7);
        double r = 5 + t * 17;
        double thin = (1 - t) * std::min(1.0, t * 12 + 0.5);
        // A soft round billow, lighter on its sunward (left, upper) side.
        cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, 0, x, y, r);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.92, 0.93, 0.95, 0.9 * thin);
        cairo_pattern_add_color_stop_rgba(g, 0.55, 0.76, 0.78, 0.82, 0.6 * thin);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.70, 0.70, 0.72, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // Thin smoke is stippled in an ordered pattern, thick smoke solid; each
    // pixel kept takes its colour from the smoke laid over the picture.
    static constexpr int kBayer[4][4] = {
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    RgbaImage puff = smoke.image(), out(s.w, s.h);
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) {
            const Rgba& a = puff.at(x, y);
            if (a.a <= 30 + kBayer[y % 4][x % 4] * 9)
                continue;
            const Rgba& under = lodge.at(screen_chimney::kX + x, screen_chimney::kY + y);
            double k = std::min(1.0, a.a / 255.0 + 0.3);
            auto mix = [k](int top, int bottom) {
                return std::uint8_t(std::lround(top * k + bottom * (1 - k)));
            };
            out.at(x, y) = {mix(a.r, under.r), mix(a.g, under.g), mix(a.b, under.b), 255};
        }
    return out;
}

// The heading compass: the card turns so that the facing direction is at the
// top under the lubber line, and its name stands in the middle.
RgbaImage Compass(int heading) {
    const ui::Size s = ui::kCompass;
    Canvas canvas(s.w, s.h);
    cairo_t* cr = canvas.cr();
    double cx = s.w / 2.0, cy = s.h / 2.0, r = s.h / 2.0 - 1;
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, 0, 0, s.h);
    cairo_pattern_add_color_stop_rgb(rim, 0, 0.93, 0.83, 0.48);
    cairo_pattern_add_color_stop_rgb(rim, 1, 0.46, 0.34, 0.11);
    cairo_set_source(cr, rim);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);
    SetColour(cr, {240, 232, 208});
    cairo_arc(cr, cx, cy, r - 5, 0, 2 * kPi);
    cairo_fill(cr);
    static const char* names[8] = {"E", "NE", "N", "NW", "W", "SW", "S", "SE"};
    if (heading >= 0) {
        // Octant k lies at k * 45 degrees anticlockwise from east; the facing
        // octant goes to the top.
        for (int k = 0; k < 8; k += 2) {
            double a = (k - heading) * kPi / 4 + kPi / 2; // screen angle, anticlockwise
            double tx = cx + std::cos(a) * (r - 11), ty = cy - std::sin(a) * (r - 11);
            SetFont(cr, Face::SansBold, 9, true);
            SetColour(cr, k == 2 ? Colour{200, 0, 0} : Colour{90, 70, 50});
            DrawText(cr, names[k], tx, ty + 3.5, Align::Centre);
        }
        // Ticks for the octants between the letters.
        SetColour(cr, {90, 70, 50});
        cairo_set_line_width(cr, 1.5);
        for (int k = 1; k < 8; k += 2) {
            double a = (k - heading) * kPi / 4 + kPi / 2;
            cairo_move_to(cr, cx + std::cos(a) * (r - 6), cy - std::sin(a) * (r - 6));
            cairo_line_to(cr, cx + std::cos(a) * (r - 12), cy - std::sin(a) * (r - 12));
        }
        cairo_stroke(cr);
        SetColour(cr, {200, 0, 0});
        cairo_move_to(cr, cx, 3);
        cairo_line_to(cr, cx - 5, 11);
        cairo_line_to(cr, cx + 5, 11);
        cairo_close_path(cr);
        cairo_fill(cr);
        SetFont(cr, Face::SerifBold, 15);
        SetColour(cr, {40, 24, 12});
        DrawText(cr, names[heading], cx, cy + 5, Align::Centre);
    } else {
        SetFont(cr, Face::SerifBold, 14);
        SetColour(cr, {110, 92, 64});
        DrawText(cr, "--", cx, cy + 5, Align::Centre);
    }
    return canvas.image();
}

// The wind gauge: an arrow pointing where the wind blows to, octant w at
// w * 45 degrees anticlockwise from screen right; w < 0 is calm.
RgbaImage Wind(int w) {
    const ui::Size s = ui::kWind;
    Canvas canvas(s.w, s.h);
    cairo_t* cr = canvas.cr();
    SetColour(cr, ui::C(26));
    RoundedRect(cr, 0, 0, s.w, s.h, 6);
    cairo_fill(cr);
    FillVertical(cr, 2, 2, s.w - 4, s.h - 4, {214, 222, 236}, {150, 170, 200});
    SetFont(cr, Face::SansBold, 9, true);
    SetColour(cr, {20, 30, 60});
    DrawText(cr, "WIND", s.w / 2.0, s.h - 4, Align::Centre);
    double cx = s.w / 2.0, cy = (s.h - 10) / 2.0 + 1;
    if (w < 0) {
        SetFont(cr, Face::SerifBold, 16);
        SetColour(cr, {20, 30, 60});
        DrawText(cr, "Calm", cx, cy + 6, Align::Centre);
        return canvas.image();
    }
    double a = w * kPi / 4;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -a);
    double len = 22;
    cairo_move_to(cr, -len, -3);
    cairo_line_to(cr, len - 10, -3);
    cairo_line_to(cr, len - 10, -9);
    cairo_line_to(cr, len, 0);
    cairo_line_to(cr, len - 10, 9);
    cairo_line_to(cr, len - 10, 3);
    cairo_line_to(cr, -len, 3);
    cairo_close_path(cr);
    SetColour(cr, {200, 30, 20});
    cairo_fill_preserve(cr);
    SetColour(cr, {60, 10, 5});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Feathers at the tail.
    SetColour(cr, {60, 10, 5});
    cairo_set_line_width(cr, 2);
    for (int f = 0; f < 2; ++f) {
        cairo_move_to(cr, -len + 3 + f * 5, -3);
        cairo_line_to(cr, -len - 2 + f * 5, -8);
        cairo_move_to(cr, -len + 3 + f * 5, 3);
        cairo_line_to(cr, -len - 2 + f * 5, 8);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    return canvas.image();
}

// The hunter on the map: a blaze-orange disc in a black ring with a white
// eye, unlike any mark of the map itself.
RgbaImage Marker() {
    Canvas canvas(11, 11);
    cairo_t* cr = canvas.cr();
    SetColour(cr, {16, 12, 8});
    cairo_arc(cr, 5.5, 5.5, 5.4, 0, 2 * kPi);
    cairo_fill(cr);
    SetColour(cr, {255, 120, 0});
    cairo_arc(cr, 5.5, 5.5, 4.2, 0, 2 * kPi);
    cairo_fill(cr);
    SetColour(cr, {255, 200, 90});
    cairo_arc(cr, 4.8, 4.6, 1.6, 0, 2 * kPi);
    cairo_fill(cr);
    SetColour(cr, {255, 255, 255});
    cairo_rectangle(cr, 5, 5, 1, 1);
    cairo_fill(cr);
    RgbaImage img = canvas.image();
    for (auto& p : img.pixels)
        p.a = p.a >= 128 ? 255 : 0; // a crisp edge on any ground
    return img;
}

} // namespace

// The binocular frame: two overlapping oval lenses (index 2) filling the lens
// window (130, 80)-(538, 240), where the zoom draws the enlarged scene; a dark
// body around them; see-through index 0 outside. No lens pixel lies outside
// the window, because nothing enlarged is drawn there.
IndexedImage BinocularFrame() {
    const ui::Size s = ui::kBinocular;
    const double left = 130, top = 80, right = 538, bottom = 240;
    const double cy = (top + bottom) / 2, ry = (bottom - top) / 2, rx = 132;
    const double cx1 = left + rx, cx2 = right - rx;
    auto inLens = [&](double x, double y) {
        for (double cx : {cx1, cx2}) {
            double dx = (x - cx) / rx, dy = (y - cy) / ry;
            if (dx * dx + dy * dy <= 1)
                return true;
        }
        return false;
    };
    Canvas canvas(s.w, s.h);
    cairo_t* cr = canvas.cr();
    // Body: rubber armour around both barrels and the bridge.
    for (double cx : {cx1, cx2}) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx + 26, ry + 40);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        cairo_pattern_t* g = cairo_pattern_create_radial(cx - 40, cy - 70, 20, cx, cy, rx + 30);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.34, 0.34, 0.36);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.08, 0.08, 0.09);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // A rim of light on each lens edge.
    SetColour(cr, {90, 96, 104});
    cairo_set_line_width(cr, 3);
    for (double cx : {cx1, cx2}) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx + 3, ry + 3);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        cairo_stroke(cr);
    }
    IndexedImage out = Quantise(canvas.image(), SpriteColours(0));
    for (int y = int(top); y < int(bottom); ++y)
        for (int x = int(left); x < int(right); ++x)
            if (inLens(x + 0.5, y + 0.5))
                out.at(x, y) = pal::kLens;
    return out;
}

void AddInstrumentSets(SpriteFileBuilder& b) {
    const QuantiseOptions sprite = SpriteColours(0);
    for (int step = 0; step < 6; ++step)
        b.add(control_set::LoadingSteps, LoadingStep(step), sprite,
              SuggestedFrameId(control_set::LoadingSteps, step, 6), {},
              "loading step " + std::to_string(step));
    const int smokeFrames = 8;
    for (int i = 0; i < smokeFrames; ++i)
        b.add(control_set::ChimneySmoke, Smoke(i, smokeFrames), sprite,
              SuggestedFrameId(control_set::ChimneySmoke, i, smokeFrames), {},
              "chimney smoke " + std::to_string(i));
    // The compass goes by frameId: 0 no direction, then 155-162.
    b.add(control_set::Compass, Compass(-1), sprite, compass_frame::NoDirection, {},
          "compass: no direction");
    const int idForHeading[8] = {compass_frame::East,  compass_frame::NorthEast,
                                 compass_frame::North, compass_frame::NorthWest,
                                 compass_frame::West,  compass_frame::SouthWest,
                                 compass_frame::South, compass_frame::SouthEast};
    const char* names[8] = {"E", "NE", "N", "NW", "W", "SW", "S", "SE"};
    for (int h = 0; h < 8; ++h)
        b.add(control_set::Compass, Compass(h), sprite, idForHeading[h], {},
              std::string("compass ") + names[h]);
    // The wind gauge goes by index: index i shows octant order[i], the last is calm.
    const int order[9] = {0, 2, 1, 3, 6, 7, 5, 4, -1};
    for (int i = 0; i < 9; ++i)
        b.add(control_set::WindGauge, Wind(order[i]), sprite,
              SuggestedFrameId(control_set::WindGauge, i, 9), {},
              order[i] < 0 ? std::string("wind calm") : "wind octant " + std::to_string(order[i]));
    b.add(control_set::HunterMarker, Marker(), sprite, control_set::HunterMarker, {5, 5},
          "hunter marker");
    b.add(control_set::BinocularFrame, BinocularFrame(), control_set::BinocularFrame, {},
          "binocular frame");
}

} // namespace assetgen
