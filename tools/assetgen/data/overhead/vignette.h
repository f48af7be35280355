// Small painted scenes for the map's Field Notes panel: the same country as
// the hunting views (valley meadows with willows, sage foothills, timber with
// aspen, the high snow), seen at eye level, with what the hunter found in
// the foreground.
#pragma once

#include "tools/assetgen/core/canvas.h"

#include <cstdint>

namespace assetgen::vignette {

inline constexpr double kW = 179, kH = 140;

enum class Land { Valley, Sage, Timber, Alpine, Range };

// Sky, clouds, the far peaks, the near ridge and its forest edge, and the
// ground of `land` from `horizon` down, with its grass, sage or snow.
void Backdrop(cairo_t* cr, Land land, double horizon, std::uint64_t seed);
// The ground alone, from y0 to the bottom (for close views without a sky).
void Ground(cairo_t* cr, Land land, double y0, std::uint64_t seed);
// Fine grain over the whole picture so that fills read as painted texture
// rather than flat colour; `mask` limits it to rows y0..y1.
void Grain(Canvas& canvas, double strength, std::uint64_t seed, double y0 = 0, double y1 = kH);

// Ground cover in perspective between rows y0 and y1 (closer = bigger).
// One tuft of grass blades rising from (x, y), `size` tall.
void Tuft(cairo_t* cr, double x, double y, double size, Colour colour, std::uint64_t seed);
void GrassTufts(cairo_t* cr, double y0, double y1, Colour colour, int count, std::uint64_t seed);
void Flowers(cairo_t* cr, double y0, double y1, int count, std::uint64_t seed);
void SageBush(cairo_t* cr, double x, double baseY, double size, std::uint64_t seed);

// A soft dark ellipse under things that stand on the ground.
void ContactShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.35);

// Trees standing on (x, baseY), `height` tall.
void Spruce(cairo_t* cr, double x, double baseY, double height, std::uint64_t seed,
            bool snowy = false);
void Aspen(cairo_t* cr, double x, double baseY, double height, std::uint64_t seed, bool golden);
// A clump of willow stems with narrow leaves; `browsed` leaves the tips
// bitten off and pale.
void Willows(cairo_t* cr, double x, double baseY, double width, double height, std::uint64_t seed,
             bool browsed = false);
// A boulder lit from the upper left, its foot on baseY.
void Rock(cairo_t* cr, double x, double baseY, double w, double h, std::uint64_t seed,
          bool snowCap = false);

// A cloven hoof print pressed into the ground: two halves, a dark floor and
// a light rim, `size` long, turned by `angle` (0 = pointing up the picture)
// and flattened by `squash` for perspective.
void HoofPrint(cairo_t* cr, double x, double y, double size, double angle, double squash,
               Colour ground);

} // namespace assetgen::vignette
