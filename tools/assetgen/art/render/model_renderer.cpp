#include "tools/assetgen/art/render/model_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace art {
namespace {

// Turns a lattice point into a repeatable value from 0 to 1, both ends included. The arithmetic is
// unsigned so that negative coordinates and overflow wrap in a defined way.
double Hash(int x, int y, int z) {
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u +
                      std::uint32_t(z) * 2147483647u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffff) / double(0xffffff);
}

double Smooth(double t) {
    return t * t * (3 - 2 * t);
}

struct Prepared {
    Vec3 ux, uy, cc, b; // unit-sphere coordinates are x*ux + y*uy - cc + z*b
    double a = 0;
    int x0, y0, x1, y1; // sample bounds, inclusive-exclusive
};

// A part of -1 means no hit, and a depth of minus infinity lets the first real surface win without
// a special case. SurfaceAt rebuilds position and normal from the unit-sphere point q.
struct Hit {
    float depth = -std::numeric_limits<float>::infinity();
    int part = -1;
    float qx = 0, qy = 0, qz = 0;
};

// The nearest surface and the nearest one of another part behind it: where
// the two lie close together (along the seam where parts meet) their
// colours are blended, so the body reads as one smooth form.
struct Sample {
    Hit front, behind;
    float depth() const { return front.depth; }
};

Vec3 ToUnit(const Ellipsoid& e, Vec3 v) {
    Vec3 l = e.axes.applyInverse(v);
    return {l.x / e.radii.x, l.y / e.radii.y, l.z / e.radii.z};
}

// What one part shows at a surface point: its colour before light (with the
// fur's grain), its normal, and whether it blends with the parts it meets.
struct Surface {
    Colour colour;
    Vec3 normal;
    double gloss = 0, rim = 1, sheen = 0, glow = 0;
    bool twoSided = false;
};

Surface SurfaceAt(const Ellipsoid& e, Vec3 q, double furGain) {
    const Material& m = e.material;
    Vec3 local{q.x * e.radii.x, q.y * e.radii.y, q.z * e.radii.z};
    Vec3 body = e.grainAxes.applyInverse(e.centre + e.axes.apply(local) - e.grainOrigin);
    Vec3 grad{q.x / e.radii.x, q.y / e.radii.y, q.z / e.radii.z};
    Surface out;
    out.normal = Normalize(e.axes.apply(grad));
    if (m.flat > 0) {
        // The thinnest axis, on the side of the surface point.
        int k = e.radii.x < e.radii.y ? (e.radii.x < e.radii.z ? 0 : 2)
                                      : (e.radii.y < e.radii.z ? 1 : 2);
        Vec3 axis = k == 0 ? e.axes.x : k == 1 ? e.axes.y : e.axes.z;
        double side = k == 0 ? q.x : k == 1 ? q.y : q.z;
        Vec3 plate = side < 0 ? axis * -1 : axis;
        out.normal = Normalize(Lerp(out.normal, plate, m.flat));
    }
    out.gloss = m.gloss;
    out.rim = m.rim;
    out.sheen = m.sheen;
    out.glow = m.glow;
    out.twoSided = m.twoSided;
    Colour c = m.base;
    if (Length(m.blendAxis) > 0) {
        // The boundary wanders a little, as the edge of a coat patch does.
        double wobble = m.fur > 0 ? (ValueNoise(body * 9.0 + Vec3{3.3, 0, 0}) - 0.5) * 0.18 : 0;
        double t = Dot(q, Normalize(m.blendAxis)) + wobble;
        double w = std::clamp((t - m.t0) / std::max(1e-6, m.t1 - m.t0), 0.0, 1.0);
        c = Mix(m.base, m.other, Smooth(w));
    }
    if (m.fur > 0) {
        // Hair: fine streaks running back along the body over broad blotches
        // of darker and lighter coat, laid in the frame the model was built
        // in, so that they run on across the parts.
        Vec3 f = body * m.furScale;
        // Streaks run along the hair: back along the body, down the legs.
        Vec3 g = Normalize(m.grain);
        double along = Dot(f, g);
        Vec3 across = f - g * along;
        double grain = ValueNoise(across * 2.6 + g * (along * 0.45));
        double fine = ValueNoise(across * 5.5 + g * (along * 0.9) + Vec3{11.3, 0, 0});
        double blotch = ValueNoise(body * (m.furScale * 0.18) + Vec3{3.1, 7.7, 1.3});
        double k =
            1 + m.fur * furGain * ((grain - 0.5) * 1.4 + (fine - 0.5) * 0.8 + (blotch - 0.5) * 0.7);
        c = {c.r * k, c.g * k, c.b * k};
    }
    out.colour = c;
    return out;
}

Colour Light(const Surface& sf, const RenderSettings& s) {
    Vec3 light = Normalize(s.light);
    Vec3 n = sf.twoSided && Dot(sf.normal, light) < 0 ? sf.normal * -1 : sf.normal;
    // Soft matte light: a wide wrap keeps the turning edge from going black
    // and the creases soft; the sky lights what faces up, the ground
    // bounces a little warm light into the belly.
    double diffuse = std::max(0.0, (Dot(n, light) + 0.3) / 1.3);
    double sky = 0.1 * std::max(0.0, n.y);
    double bounce = 0.07 * std::max(0.0, -n.y);
    // Glow fills the side turned from the sun (bone lit by the sky all round)
    // and leaves the lit side's shading alone.
    double fill = sf.glow * (0.25 + 0.75 * std::max(0.0, -Dot(n, light)));
    double lum = s.ambient + fill + 0.85 * diffuse * diffuse * (3 - 2 * diffuse) + sky + bounce;
    Colour c = sf.colour;
    Colour out{c.r * lum, c.g * lum, c.b * (lum + bounce * 0.3)};
    if (sf.rim > 0 && s.rim > 0) {
        // The back light: only on the turning edge, strongest where the
        // edge faces the light.
        double edge = std::pow(1 - std::fabs(n.z), 3);
        double facing = std::max(0.0, Dot(n, Normalize(s.rimLight)) + 0.15);
        double r = s.rim * sf.rim * edge * facing;
        // Dark hair turns grey where the light grazes it, as a black
        // bear's coat does; pale hair just brightens.
        double dark = 1 - std::clamp(0.3 * c.r + 0.55 * c.g + 0.15 * c.b, 0.0, 1.0);
        double grey = 0.16 * dark * dark;
        out = {out.r + r * (c.r * 0.8 + grey), out.g + r * (c.g * 0.8 + grey * 1.03),
               out.b + r * (c.b * 0.8 + grey * 1.12)};
    }
    if (sf.sheen > 0) {
        Vec3 half = Normalize(light + Vec3{0, 0, 1});
        double k = std::pow(std::max(0.0, Dot(n, half)), 5) * sf.sheen;
        out = {out.r + k * (0.5 + c.r), out.g + k * (0.48 + c.g), out.b + k * (0.46 + c.b)};
    }
    if (sf.gloss > 0) {
        Vec3 half = Normalize(light + Vec3{0, 0, 1});
        double spec = std::pow(std::max(0.0, Dot(n, half)), 24) * sf.gloss;
        out = {out.r + spec, out.g + spec, out.b + spec};
    }
    return out;
}

} // namespace

double ValueNoise(Vec3 p) {
    // floor, unlike a plain cast, keeps cells right below zero: -0.3 falls in cell -1 with
    // fraction 0.7 before smoothing.
    int ix = int(std::floor(p.x)), iy = int(std::floor(p.y)), iz = int(std::floor(p.z));
    double fx = Smooth(p.x - ix), fy = Smooth(p.y - iy), fz = Smooth(p.z - iz);
    double v[2][2][2];
    // Adjacent cells hash the same shared corners, so the noise has no jumps, and mixing corner
    // values of 0..1 cannot leave that range.
    for (int dz = 0; dz < 2; ++dz)
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                v[dz][dy][dx] = Hash(ix + dx, iy + dy, iz + dz);
    auto lx = [&](int dz, int dy) { return v[dz][dy][0] + (v[dz][dy][1] - v[dz][dy][0]) * fx; };
    double y0 = lx(0, 0) + (lx(0, 1) - lx(0, 0)) * fy;
    double y1 = lx(1, 0) + (lx(1, 1) - lx(1, 0)) * fy;
    return y0 + (y1 - y0) * fz;
}

Rendering RenderModel(const Model& model, const RenderSettings& settings) {
    const auto& parts = model.parts();
    Rendering out;
    out.scale = settings.pixelsPerUnit;
    if (parts.empty())
        return out;

    double minX = 1e30, maxX = -1e30, minY = 1e30, maxY = -1e30;
    std::vector<Vec3> extents;
    for (const Ellipsoid& e : parts) {
        Vec3 ext;
        for (int k = 0; k < 3; ++k) {
            auto comp = [k](Vec3 v) { return k == 0 ? v.x : k == 1 ? v.y : v.z; };
            double sum = 0;
            sum += std::pow(comp(e.axes.x) * e.radii.x, 2);
            sum += std::pow(comp(e.axes.y) * e.radii.y, 2);
            sum += std::pow(comp(e.axes.z) * e.radii.z, 2);
            (k == 0 ? ext.x : k == 1 ? ext.y : ext.z) = std::sqrt(sum);
        }
        extents.push_back(ext);
        minX = std::min(minX, e.centre.x - ext.x);
        maxX = std::max(maxX, e.centre.x + ext.x);
        minY = std::min(minY, e.centre.y - ext.y);
        maxY = std::max(maxY, e.centre.y + ext.y);
    }
    const double s = settings.pixelsPerUnit;
    const int ss = std::max(1, settings.supersample);
    int left = int(std::floor(minX * s)) - 1, top = int(std::floor(-maxY * s)) - 1;
    int width = int(std::ceil(maxX * s)) + 1 - left, height = int(std::ceil(-minY * s)) + 1 - top;
    out.originX = -left;
    out.originY = -top;

    const int sw = width * ss, sh = height * ss;
    std::vector<Sample> samples(std::size_t(sw) * sh);
    const double step = 1.0 / (s * ss); // model units per sample

    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Ellipsoid& e = parts[i];
        Prepared p;
        p.ux = ToUnit(e, {1, 0, 0});
        p.uy = ToUnit(e, {0, 1, 0});
        p.b = ToUnit(e, {0, 0, 1});
        p.cc = ToUnit(e, e.centre);
        p.a = Dot(p.b, p.b);
        Vec3 ext = extents[i];
        p.x0 = std::max(0, int(std::floor(((e.centre.x - ext.x) * s - left) * ss)));
        p.x1 = std::min(sw, int(std::ceil(((e.centre.x + ext.x) * s - left) * ss)) + 1);
        p.y0 = std::max(0, int(std::floor((-(e.centre.y + ext.y) * s - top) * ss)));
        p.y1 = std::min(sh, int(std::ceil((-(e.centre.y - ext.y) * s - top) * ss)) + 1);
        for (int sy = p.y0; sy < p.y1; ++sy) {
            double wy = -((sy + 0.5) * step + top / s);
            for (int sx = p.x0; sx < p.x1; ++sx) {
                double wx = (sx + 0.5) * step + left / s;
                Vec3 q0 = p.ux * wx + p.uy * wy - p.cc;
                double b = 2 * Dot(q0, p.b), c = Dot(q0, q0) - 1;
                double disc = b * b - 4 * p.a * c;
                if (disc < 0)
                    continue;
                double z = (-b + std::sqrt(disc)) / (2 * p.a);
                if (settings.clip && !e.material.keepWhole &&
                    Dot(Vec3{wx, wy, z}, settings.clipNormal) < settings.clipOffset) {
                    // The near surface is cut away; what shows is the far
                    // one, if it is on the kept side.
                    z = (-b - std::sqrt(disc)) / (2 * p.a);
                    if (Dot(Vec3{wx, wy, z}, settings.clipNormal) < settings.clipOffset)
                        continue;
                }
                Sample& smp = samples[std::size_t(sy) * sw + sx];
                if (z <= smp.behind.depth)
                    continue;
                Vec3 q = q0 + p.b * z;
                Hit hit{float(z), int(i), float(q.x), float(q.y), float(q.z)};
                if (z > smp.front.depth) {
                    smp.behind = smp.front;
                    smp.front = hit;
                } else {
                    smp.behind = hit;
                }
            }
        }
    }

    out.image = Image(width, height);
    const float none = -std::numeric_limits<float>::infinity();
    std::vector<float> front(std::size_t(width) * height, none);
    double zNear = -1e30, zFar = 1e30;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The pixel's depth: the mean of the samples that hit.
            double sum = 0;
            int n = 0, hair = 0;
            for (int j = 0; j < ss; ++j)
                for (int k = 0; k < ss; ++k) {
                    const Sample& smp = samples[std::size_t(y * ss + j) * sw + x * ss + k];
                    if (smp.front.part >= 0) {
                        sum += smp.depth();
                        ++n;
                        hair += parts[smp.front.part].material.fur > 0.05;
                    }
                }
            // Along a furry outline a half-covered pixel is in or out as a
            // coarse noise says, so the edge breaks into small tufts of
            // hair rather than single stray pixels.
            double need = 0.5;
            if (hair * 2 > n)
                need += (ValueNoise({x / 2.5, y / 2.5, 7.3}) - 0.5) * 2 * settings.raggedEdge;
            if (n >= need * ss * ss && n > 0) {
                float d = float(sum / n);
                front[std::size_t(y) * width + x] = d;
                zNear = std::max(zNear, double(d));
                zFar = std::min(zFar, double(d));
            }
        }
    auto depthAt = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return none;
        return front[std::size_t(y) * width + x];
    };
    // A pixel on the outline (next to the background or to a surface well
    // behind it) is darkened, which gives the sprites a drawn edge.
    auto outline = [&](int x, int y) {
        float d = depthAt(x, y);
        const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
        for (int i = 0; i < 4; ++i)
            if (depthAt(x + dx[i], y + dy[i]) < d - settings.outlineDepth)
                return true;
        return false;
    };
    // How much of the pixel's surroundings stands in front of it: creases,
    // the body's underside above the legs, the far legs behind the near.
    const double pixel = 1.0 / s;
    auto occlusion = [&](int x, int y) {
        float d = depthAt(x, y);
        int r = settings.occlusionRadius;
        double occ = 0, weight = 0;
        for (int j = -r; j <= r; ++j)
            for (int i = -r; i <= r; ++i) {
                if (i == 0 && j == 0)
                    continue;
                double w = 1.0 / (i * i + j * j);
                weight += w;
                float dn = depthAt(x + i, y + j);
                if (dn == none)
                    continue;
                double rise = (dn - d) / (pixel * std::sqrt(double(i * i + j * j)));
                occ += w * std::clamp(rise - 0.4, 0.0, 1.2) / 1.2;
            }
        return weight > 0 ? occ / weight : 0;
    };
    double depthRange = std::max(1e-6, zNear - zFar);
    // Whether the model itself stands between the pixel's surface and the
    // sun: a march from the surface towards the light through the depth
    // picture, taking each surface met as a slab of some thickness. The
    // belly shades the legs under it, the head and neck the chest.
    const Vec3 toSun = Normalize(settings.light);
    auto shadowed = [&](int x, int y) {
        float d = depthAt(x, y);
        double px = x + 0.5, py = y + 0.5;
        for (int k = 2; k <= settings.shadowReach; ++k) {
            double t = k * 1.0; // pixels along the light's screen direction
            int sx = int(std::floor(px + toSun.x * t)), sy = int(std::floor(py - toSun.y * t));
            float ds = depthAt(sx, sy);
            if (ds == none)
                continue;
            double rayZ = d + toSun.z * t * pixel;
            if (ds > rayZ + 0.03 && ds < rayZ + settings.shadowThickness)
                return true;
        }
        return false;
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float d = depthAt(x, y);
            if (d == none)
                continue;
            double r = 0, g = 0, bl = 0, up = 0;
            int hits = 0, pale = 0;
            for (int j = 0; j < ss; ++j)
                for (int k = 0; k < ss; ++k) {
                    const Sample& smp = samples[std::size_t(y * ss + j) * sw + x * ss + k];
                    const Hit& a = smp.front;
                    if (a.part < 0)
                        continue;
                    Surface sf = SurfaceAt(parts[a.part], {a.qx, a.qy, a.qz}, settings.furGain);
                    const Hit& b = smp.behind;
                    double gap = a.depth - b.depth;
                    if (b.part >= 0 && gap < settings.seamBlend && parts[a.part].material.blend &&
                        parts[b.part].material.blend) {
                        // Where two parts meet, colour and normal run smoothly
                        // from one to the other, so the crease reads as one form.
                        double w = 0.5 * Smooth(1 - gap / settings.seamBlend);
                        Surface other =
                            SurfaceAt(parts[b.part], {b.qx, b.qy, b.qz}, settings.furGain);
                        sf.colour = Mix(sf.colour, other.colour, w);
                        sf.normal = Normalize(Lerp(sf.normal, other.normal, w));
                    }
                    Colour c = Light(sf, settings);
                    r += c.r;
                    g += c.g;
                    bl += c.b;
                    up += Dot(sf.normal, Normalize(settings.light));
                    pale += sf.glow > 0;
                    ++hits;
                }
            // Pale bone (antlers) keeps its value at any depth.
            double far = pale * 2 > hits ? 0 : (zNear - d) / depthRange;
            double dim = 1 - settings.depthCue * far * far;
            bool bone = pale * 2 > hits;
            dim *= 1 - settings.occlusion * occlusion(x, y) * (bone ? 0.3 : 1.0);
            if (settings.shadow > 0 && !bone && shadowed(x, y))
                dim *= 1 - settings.shadow;
            if (outline(x, y)) {
                // Darker on the shadow side, softer where the light falls.
                double lit = std::clamp(up / hits, 0.0, 1.0);
                // Thin pale bone (an antler seen edge on) is nearly all
                // outline: it keeps its value.
                dim *= pale * 2 > hits ? 0.85 : 0.5 + 0.25 * lit;
            }
            auto to8 = [hits, dim](double v) {
                return std::uint8_t(std::clamp(v * dim / hits * 255.0 + 0.5, 0.0, 255.0));
            };
            out.image.at(x, y) = {to8(r), to8(g), to8(bl), 255};
        }

    auto to8 = [](double v) { return std::uint8_t(std::clamp(v * 255.0 + 0.5, 0.0, 255.0)); };
    // One disc of a mark, where the model is and the mark is not hidden.
    auto dot = [&](const Mark& mark, Vec3 at, bool force) {
        double px = (at.x * s - left), py = (-at.y * s - top);
        double radius = std::max(mark.minPixels / 2, mark.radius * s) + mark.grow;
        int cx = int(std::floor(px)), cy = int(std::floor(py));
        if (depthAt(cx, cy) == none || at.z < depthAt(cx, cy) - mark.sink)
            return false;
        Rgba c{to8(mark.colour.r), to8(mark.colour.g), to8(mark.colour.b), 255};
        bool painted = false;
        for (int y = int(std::floor(py - radius)); y <= int(std::ceil(py + radius)); ++y)
            for (int x = int(std::floor(px - radius)); x <= int(std::ceil(px + radius)); ++x) {
                double ddx = x + 0.5 - px, ddy = y + 0.5 - py;
                if (ddx * ddx + ddy * ddy > radius * radius + 0.25 || depthAt(x, y) == none)
                    continue;
                out.image.at(x, y) = c;
                painted = true;
            }
        if (!painted && force)
            out.image.at(cx, cy) = c;
        if (mark.catchLightFrom > 0 && radius * 2 >= mark.catchLightFrom) {
            int hx = int(std::floor(px - radius * 0.45)), hy = int(std::floor(py - radius * 0.45));
            if (depthAt(hx, hy) != none)
                out.image.at(hx, hy) = {206, 204, 198, 255};
        }
        return true;
    };
    for (const Mark& mark : model.marks()) {
        if (!mark.line) {
            dot(mark, mark.at, true);
            continue;
        }
        double pixels = Length(Vec3{mark.to.x - mark.at.x, mark.to.y - mark.at.y, 0}) * s;
        int steps = std::max(1, int(std::ceil(pixels * 2)));
        for (int i = 0; i <= steps; ++i)
            dot(mark, Lerp(mark.at, mark.to, double(i) / steps), false);
    }
    return out;
}

} // namespace art
