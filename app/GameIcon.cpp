/*
 * Draws the game's icon from one list of shapes in two ways: as RGBA pixels by sampling, and as
 * SVG text. Drawing gives the shapes back to front on a unit square, and both outputs clip them to
 * the rounded tile. The raster path asks each shape whether it covers a point and what colour it
 * has there; the SVG path turns the same numbers into elements and gradients. A change to a shape
 * or paint therefore has to mean the same in both.
 */
#include "app/GameIcon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

struct Colour {
    float r, g, b;
};

Colour Mix(Colour a, Colour b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A fill: flat, a vertical blend from `from` at y0 to `to` at y1, or a radial one from `from` at
// (cx, cy) to `to` at radius r. These are the two gradients SVG draws alike.
struct Paint {
    enum Kind { kFlat, kVertical, kRadial } kind;
    Colour from, to;
    float cx = 0, cy = 0, r = 0, y0 = 0, y1 = 0;

    // Flat paint returns first because its gradient extents are zero and would be divided by. Past
    // either end the colour stays at the end's own: on the tile, y 0.335 lies halfway between 0.03
    // and 0.64, so t is 0.5, while y 0.9 gives plain haze.
    Colour At(float x, float y) const {
        if (kind == kFlat) return from;
        const float t = kind == kVertical ? (y - y0) / (y1 - y0) : std::hypot(x - cx, y - cy) / r;
        return Mix(from, to, std::clamp(t, 0.0f, 1.0f));
    }
};

// A rectangle with rounded corners, or a circle (x0, y0 its centre, `round` its radius); coordinates
// on the unit square, y down.
struct Shape {
    bool circle;
    float x0, y0, x1, y1, round;
    Paint paint;

    // For a rectangle, dx and dy measure how far the point lies outside the box inset by the
    // radius, and are zero along the straight edges. On the tile, (0.05, 0.05) gives 0.15 for
    // both; 0.045 exceeds 0.17 squared, 0.0289, so that corner point is outside.
    bool Covers(float x, float y) const {
        if (circle) return std::hypot(x - x0, y - y0) <= round;
        if (x < x0 || x > x1 || y < y0 || y > y1) return false;
        const float dx = std::max({x0 + round - x, x - (x1 - round), 0.0f});
        const float dy = std::max({y0 + round - y, y - (y1 - round), 0.0f});
        return dx * dx + dy * dy <= round * round;
    }
};

constexpr Paint Flat(Colour c) {
    return {Paint::kFlat, c, c};
}

constexpr Shape Box(float x0, float y0, float x1, float y1, Paint paint, float round = 0) {
    return {false, x0, y0, x1, y1, round, paint};
}

constexpr Colour kSky{0.73f, 0.83f, 0.85f}, kHaze{0.90f, 0.93f, 0.93f};
constexpr Colour kGrass{0.56f, 0.83f, 0.49f}, kTrack{0.89f, 0.90f, 0.90f};
constexpr Colour kBrick{0.85f, 0.42f, 0.39f}, kBrickTop{0.91f, 0.58f, 0.54f};
constexpr Colour kFootBrick{0.27f, 0.55f, 0.55f}, kFootTop{0.38f, 0.66f, 0.65f};
constexpr Colour kBallLight{0.42f, 0.46f, 0.54f}, kBallDark{0.09f, 0.11f, 0.16f};
constexpr float kGroundY = 0.64f;

// The tile every other shape is clipped to.
constexpr Shape kTile =
    Box(0.03f, 0.03f, 0.97f, 0.97f, {Paint::kVertical, kSky, kHaze, 0, 0, 0, 0.03f, kGroundY}, 0.17f);

// Back to front: the ground and the track, three staggered courses of bricks on it, the ball.
std::vector<Shape> Drawing() {
    std::vector<Shape> shapes;
    shapes.push_back(Box(0, kGroundY, 1, 1, Flat(kGrass)));
    shapes.push_back(Box(0.22f, kGroundY, 0.78f, 1, Flat(kTrack)));
    constexpr float kLeft = 0.12f, kRight = 0.88f, kBrickW = 0.19f, kCourse = 0.115f, kGap = 0.016f;
    for (int course = 0; course < 3; ++course) {
        // Courses are 0.115 apart and the gap is taken off the top: the foot course spans y 0.541
        // to 0.64, the next 0.426 to 0.525.
        const float bottom = kGroundY - course * kCourse, top = bottom - kCourse + kGap;
        const bool foot = course == 0;
        // Odd courses start half a brick further left, at 0.025, and the clamps below cut the end
        // bricks to the wall's sides: the first one there runs from 0.12 to 0.199.
        for (float x = kLeft - (course % 2) * kBrickW / 2; x < kRight; x += kBrickW) {
            const float x0 = std::max(x, kLeft), x1 = std::min(x + kBrickW - kGap, kRight);
            shapes.push_back(Box(x0, top, x1, bottom, Flat(foot ? kFootBrick : kBrick), 0.008f));
            shapes.push_back(Box(x0, top, x1, top + 0.025f, Flat(foot ? kFootTop : kBrickTop), 0.008f));
        }
    }
    const float bx = 0.62f, by = 0.70f, br = 0.21f;
    // Last in the list, so it covers the bricks. The gradient's centre sits up and left of the
    // ball's, as a highlight; the far rim is about 0.33 from it, beyond the radius of 0.27, and so
    // is fully dark.
    shapes.push_back(
        {true, bx, by, 0, 0, br, {Paint::kRadial, kBallLight, kBallDark, bx - 0.08f, by - 0.09f, 0.27f}});
    return shapes;
}

// Clamping comes before the cast, so an out-of-range value cannot wrap; 0.5 becomes 127.5 and
// rounds to 128.
unsigned char Byte(float v) {
    return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

std::string Hex(Colour c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", Byte(c.r), Byte(c.g), Byte(c.b));
    return text;
}

// Scales the unit square to the 512-unit view box with one decimal: 0.03 becomes 15.4. Lengths and
// radii go through it as well as positions.
std::string Number(float v) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", v * 512);
    return text;
}

// The fill attribute, with the gradient it names added to `defs`.
std::string SvgFill(const Paint& p, std::string& defs) {
    if (p.kind == Paint::kFlat) return Hex(p.from);
    // The length of `defs` serves as a unique id, since each gradient lengthens it: the first is
    // g0. It must be read before the gradient is appended.
    const std::string id = "g" + std::to_string(defs.size());
    const std::string stops = "<stop offset=\"0\" stop-color=\"" + Hex(p.from) +
                              "\"/><stop offset=\"1\" stop-color=\"" + Hex(p.to) + "\"/>";
    if (p.kind == Paint::kVertical)
        defs += "<linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"" +
                Number(p.y0) + "\" x2=\"0\" y2=\"" + Number(p.y1) + "\">" + stops + "</linearGradient>";
    else
        defs += "<radialGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" cx=\"" + Number(p.cx) +
                "\" cy=\"" + Number(p.cy) + "\" r=\"" + Number(p.r) + "\">" + stops + "</radialGradient>";
    return "url(#" + id + ")";
}

std::string SvgShape(const Shape& s, std::string& defs) {
    // Starts with the quote that closes the attribute left open by either return below.
    const std::string fill = "\" fill=\"" + SvgFill(s.paint, defs) + "\"/>";
    if (s.circle)
        return "<circle cx=\"" + Number(s.x0) + "\" cy=\"" + Number(s.y0) + "\" r=\"" + Number(s.round) +
               fill;
    return "<rect x=\"" + Number(s.x0) + "\" y=\"" + Number(s.y0) + "\" width=\"" + Number(s.x1 - s.x0) +
           "\" height=\"" + Number(s.y1 - s.y0) + "\" rx=\"" + Number(s.round) + fill;
}

}  // namespace

std::vector<unsigned char> DrawGameIcon(int size) {
    const std::vector<Shape> shapes = Drawing();
    // One row after another from the top, four bytes a pixel, all zero at first, so pixels outside
    // the tile stay transparent. A size of zero or less gives an empty result.
    std::vector<unsigned char> rgba(static_cast<std::size_t>(std::max(size, 0)) * std::max(size, 0) * 4);
    // Each pixel averages a grid of samples, so edges are smooth at 16 pixels as at 512.
    constexpr int kSamples = 6;
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            float r = 0, g = 0, b = 0, covered = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit in the middle of their cells: at size 16 the first is at 0.5 / 6
                    // / 16, about 0.005.
                    const float x = (px + (sx + 0.5f) / kSamples) / size;
                    const float y = (py + (sy + 0.5f) / kSamples) / size;
                    if (!kTile.Covers(x, y)) continue;
                    Colour c = kTile.paint.At(x, y);
                    // No early exit: the last shape that covers the sample wins, which is what
                    // makes the list's order back to front.
                    for (const Shape& s : shapes)
                        if (s.Covers(x, y)) c = s.paint.At(x, y);
                    r += c.r, g += c.g, b += c.b, covered += 1;
                }
            unsigned char* out = &rgba[(static_cast<std::size_t>(py) * size + px) * 4];
            // Stored unpremultiplied: an edge pixel keeps the colour of what covers it.
            if (covered > 0)
                out[0] = Byte(r / covered), out[1] = Byte(g / covered), out[2] = Byte(b / covered);
            // Alpha counts the samples inside the tile, so 18 of 36 gives 128, while the colour
            // above is divided by those 18 alone and does not darken at the edge.
            out[3] = Byte(covered / (kSamples * kSamples));
        }
    return rgba;
}

std::string GameIconSvg() {
    std::string defs;
    const std::string tile = SvgShape(kTile, defs);
    std::string body;
    for (const Shape& s : Drawing()) body += SvgShape(s, defs);
    Shape outline = kTile;
    // Clipping uses only the outline's geometry; a flat fill keeps SvgShape from adding a second,
    // unused gradient to `defs`.
    outline.paint = Flat({0, 0, 0});
    defs += "<clipPath id=\"tile\">" + SvgShape(outline, defs) + "</clipPath>";
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\" viewBox=\"0 0 512 512\">"
           "<defs>" +
           defs + "</defs>" + tile + "<g clip-path=\"url(#tile)\">" + body + "</g></svg>\n";
}
