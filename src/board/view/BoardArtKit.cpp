/*
 * Builds pieces and small motifs from filled paths, laid on a canvas from back to front, so the
 * order of the fills decides what stays visible. DrawSpecial is the way in for a marked piece: it
 * paints the gem through DrawGem and lays stripes or a bomb over it, or hands over to DrawRainbow
 * instead. GemShape gives the outline to both the gem and its stripes, which keeps the two
 * aligned. Gem and bomb measures are fractions of the radius passed in, so they scale together. No
 * state is kept between calls except a canvas clip, which its setter must clear.
 */
#include "board/view/BoardArtKit.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/PlaceholderPaint.h"

namespace board_art {

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Path;
using engine::PlaceholderImage;
using engine::Rect;
using engine::Vector2;
using engine::placeholder::Centroid;
using engine::placeholder::Darker;
using engine::placeholder::Lighter;
using engine::placeholder::WithAlpha;
namespace Shapes = engine::Shapes;
namespace Mathf = engine::Mathf;
using Mark = BoardSpriteName::Mark;

namespace {

// White stripes inside the gem's outline, so the silhouette that tells the colour stays
// whole: three across for a row clearer, three down for a column clearer, a plus for both.
void DrawLineMark(Canvas& canvas, int colour, Vector2 c, float r, Mark mark) {
    const Path shape = GemShape(colour, c, r);
    // The same 0.85 about the same centroid as the lit body in DrawGem, so the stripes end where
    // the dark rim begins. Change one and the other has to follow.
    const Path body = Shapes::Transformed(shape, Centroid(shape), 0.85f);
    canvas.SetClip(std::span<const Path>(&body, 1));
    // A band is 2.4 r long, more than the gem's own width, and relies on the clip to trim its ends
    // to the outline. `offset` moves it off the centre and `half` is half its thickness.
    auto band = [&](bool horizontal, float offset, float half) {
        const Rect rect = horizontal
                              ? Rect{c.x - r * 1.2f, c.y + offset - half, r * 2.4f, half * 2}
                              : Rect{c.x + offset - half, c.y - r * 1.2f, half * 2, r * 2.4f};
        // A dark band 0.06 r wider on each side goes down first, so the white one keeps an edge on
        // light gems.
        canvas.Fill(Shapes::RoundedRect({rect.x - r * 0.06f, rect.y - r * 0.06f,
                                         rect.width + r * 0.12f, rect.height + r * 0.12f},
                                        0),
                    Paint::Solid({0.1f, 0.1f, 0.16f, 0.75f}));
        canvas.Fill(Shapes::RoundedRect(rect, 0), Paint::Solid({1, 1, 1, 0.95f}));
    };
    if (mark == Mark::Cross) {
        band(true, 0, r * 0.17f);
        band(false, 0, r * 0.17f);
    } else {
        const bool horizontal = mark == Mark::LineX;
        // Each stripe is 0.18 r thick and the centres lie 0.42 r apart, which leaves 0.24 r
        // between the whites, half of it taken by their dark edges.
        for (float offset : {-r * 0.42f, 0.0f, r * 0.42f}) band(horizontal, offset, r * 0.09f);
    }
    canvas.ClearClip();
}

// The offset of 0.1 r and the radius of 0.52 r are the two numbers DrawBombBody undoes to find the
// gem's centre and radius again, so they must change in both places.
void DrawBombMark(Canvas& canvas, Vector2 c, float r) {
    DrawBombBody(canvas, c + Vector2{0, r * 0.1f}, r * 0.52f, Color::FromBytes(110, 110, 130),
                 0.75f);
}

}  // namespace

Path GemShape(int colour, Vector2 c, float r) {
    switch (colour) {
        case 1:
            return Shapes::Circle(c, r * 0.9f);
        case 2:
            // The star and the triangle are moved down a little from c, so their centroid is not
            // simply c; code that scales a gem shape asks Centroid for the pivot.
            return Shapes::Star(c + Vector2{0, r * 0.06f}, r * 1.04f, r * 0.52f, 5);
        case 3:
            return Shapes::RegularPolygon(c, r * 0.96f, 6);
        case 4:
            return {c + Vector2{0, -r}, c + Vector2{r * 0.82f, 0}, c + Vector2{0, r},
                    c + Vector2{-r * 0.82f, 0}};
        case 5:
            return Shapes::RegularPolygon(c + Vector2{0, r * 0.17f}, r * 1.1f, 3);
        default:
            // Takes colour 6 and also a number outside 1 to 6, so a path always comes back and
            // Centroid has points to work on.
            return Shapes::RoundedRect({c.x - r * 0.8f, c.y - r * 0.8f, r * 1.6f, r * 1.6f},
                                       r * 0.24f);
    }
}

void DrawGem(Canvas& canvas, int colour, Vector2 c, float r) {
    const Color base = BoardSpriteName::PieceColor(colour);
    const Path shape = GemShape(colour, c, r);
    // Scaling about the centroid instead of c keeps the rim even on the shapes that sit off
    // centre.
    const Vector2 pivot = Centroid(shape);
    canvas.Fill(Shapes::Transformed(shape, pivot, 1.0f, {0, r * 0.08f}),
                Paint::Solid({0, 0, 0, 0.35f}));
    canvas.Fill(shape, Paint::Solid(Darker(base, 0.5f)));
    // Light enough to shine, not so light that orange drifts towards yellow.
    canvas.Fill(Shapes::Transformed(shape, pivot, 0.85f),
                Paint::Linear(Lighter(base, 0.4f), c - Vector2{r * 0.6f, r * 0.8f},
                              Darker(base, 0.22f), c + Vector2{r * 0.6f, r * 0.8f}));
    // A smaller, slightly translucent copy at half size reads as the gem's raised facet, with the
    // gradient of the body showing faintly through.
    canvas.Fill(Shapes::Transformed(shape, pivot, 0.5f),
                Paint::Linear(WithAlpha(Lighter(base, 0.35f), 0.9f), c - Vector2{0, r * 0.5f},
                              WithAlpha(base, 0.9f), c + Vector2{0, r * 0.5f}));
    canvas.Fill(Shapes::Ellipse(c + Vector2{-r * 0.3f, -r * 0.42f}, {r * 0.24f, r * 0.11f}, -30),
                Paint::Solid({1, 1, 1, 0.75f}));
}

void DrawBombBody(Canvas& canvas, Vector2 body, float br, Color tint, float shade) {
    // Works back from the body to the piece around it, because fuse and spark are placed in piece
    // units. A body radius of 26 gives r = 50, and a centre 5 above the body's.
    const float r = br / 0.52f;
    const Vector2 c = body - Vector2{0, r * 0.1f};
    const Vector2 fuse[] = {body + Vector2{br * 0.5f, -br * 0.75f},
                            c + Vector2{r * 0.45f, -r * 0.62f}, c + Vector2{r * 0.62f, -r * 0.78f}};
    // The fuse starts inside the body, about 0.9 br from its centre, and is painted before it, so
    // the body hides the root.
    canvas.Fill(Shapes::Stroke(fuse, r * 0.16f), Paint::Solid(Color::FromBytes(60, 40, 20)));
    canvas.Fill(Shapes::Stroke(fuse, r * 0.08f), Paint::Solid(Color::FromBytes(220, 180, 120)));
    canvas.Fill(Shapes::Circle(body, br + r * 0.06f), Paint::Solid(Color::FromBytes(15, 15, 22)));
    canvas.Fill(Shapes::Circle(body, br), Paint::Radial(tint, body - Vector2{br * 0.35f, br * 0.4f},
                                                        Darker(tint, shade), br * 1.2f));
    canvas.Fill(
        Shapes::Ellipse(body - Vector2{br * 0.38f, br * 0.45f}, {br * 0.25f, br * 0.13f}, -35),
        Paint::Solid({1, 1, 1, 0.6f}));
    // Lies just past the fuse's last point, so the two stars cover its blunt end.
    const Vector2 spark = c + Vector2{r * 0.66f, -r * 0.82f};
    canvas.Fill(Shapes::Star(spark, r * 0.3f, r * 0.13f, 8),
                Paint::Solid(Color::FromBytes(255, 120, 20)));
    canvas.Fill(Shapes::Star(spark, r * 0.18f, r * 0.08f, 8),
                Paint::Solid(Color::FromBytes(255, 240, 120)));
}

void DrawRainbow(Canvas& canvas, Vector2 c, float r) {
    canvas.Fill(Shapes::Circle(c + Vector2{0, r * 0.08f}, r * 0.92f),
                Paint::Solid({0, 0, 0, 0.35f}));
    canvas.Fill(Shapes::Circle(c, r * 0.94f), Paint::Solid(Color::FromBytes(45, 35, 70)));
    const float outer = r * 0.84f;
    for (int arm = 0; arm < 6; ++arm) {
        Path path{c};
        const float start = arm * 60.0f;
        constexpr int kSteps = 16;
        constexpr float kTwist = 150.0f;
        // Angle 0 points straight up and grows clockwise. The twist grows with t: at the rim an
        // edge that began at 0 has turned to 150 degrees, towards the lower right.
        auto at = [&](float angle, float t) {
            const float a = (angle + t * kTwist) * Mathf::Deg2Rad;
            return c + Vector2{std::sin(a), -std::cos(a)} * (outer * t);
        };
        // Goes out along one twisted edge and back along the edge 60 degrees on, which is also
        // where the next arm starts, so neighbours meet without a gap. The outer ends are joined
        // by a straight chord, so the dark disc shows beyond it.
        for (int i = 1; i <= kSteps; ++i) path.push_back(at(start, static_cast<float>(i) / kSteps));
        for (int i = kSteps; i >= 1; --i)
            path.push_back(at(start + 60.0f, static_cast<float>(i) / kSteps));
        canvas.Fill(Shapes::Clockwise(std::move(path)),
                    Paint::Solid(Lighter(BoardSpriteName::PieceColor(arm + 1), 0.1f)));
    }
    canvas.Fill(Shapes::Circle(c, r * 0.2f), Paint::Solid(Color::white()));
    canvas.Fill(Shapes::Ellipse(c + Vector2{-r * 0.35f, -r * 0.5f}, {r * 0.26f, r * 0.12f}, -30),
                Paint::Solid({1, 1, 1, 0.7f}));
}

void DrawSpecial(Canvas& canvas, int colour, Mark mark, Vector2 c, float r) {
    if (mark == Mark::Rainbow) return DrawRainbow(canvas, c, r);
    // The gem comes first because the marks are painted over it; a mark not tested here leaves the
    // plain gem.
    DrawGem(canvas, colour, c, r);
    if (mark == Mark::LineX || mark == Mark::LineY || mark == Mark::Cross)
        DrawLineMark(canvas, colour, c, r, mark);
    if (mark == Mark::Bomb) DrawBombMark(canvas, c, r);
}

void Shaded(Canvas& canvas, const Path& shape, Color tint) {
    const Vector2 pivot = Centroid(shape);
    // Starts from the first point, so the path must not be empty.
    float top = shape.front().y, bottom = shape.front().y, left = shape.front().x;
    for (const Vector2& p : shape) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
        left = std::min(left, p.x);
    }
    const float h = bottom - top;
    // The extra pixel keeps the shadow visible under small shapes; a shape 80 high has its shadow
    // 5 pixels down.
    canvas.Fill(Shapes::Transformed(shape, pivot, 1.0f, {0, h * 0.05f + 1}),
                Paint::Solid({0, 0, 0, 0.3f}));
    canvas.Fill(shape, Paint::Solid(Darker(tint, 0.45f)));
    canvas.Fill(Shapes::Transformed(shape, pivot, 0.9f),
                Paint::Linear(Lighter(tint, 0.35f), {pivot.x, top}, Darker(tint, 0.15f),
                              {pivot.x, bottom}));
    // Doubles the distance to the left edge, which equals the width just for shapes that are
    // symmetric about their centroid. It places the shine and nothing else.
    const float w = (pivot.x - left) * 2;
    canvas.Fill(Shapes::Ellipse({pivot.x - w * 0.22f, top + h * 0.2f}, {w * 0.14f, h * 0.06f}, -25),
                Paint::Solid({1, 1, 1, 0.55f}));
}

void Eye(Canvas& canvas, Vector2 c, float r, Vector2 look) {
    canvas.Fill(Shapes::Circle(c, r * 1.12f), Paint::Solid(Color::FromBytes(30, 20, 30)));
    canvas.Fill(Shapes::Circle(c, r), Paint::Solid(Color::white()));
    // With `look` at (1, 0) the pupil reaches 0.95 r and stays within the white; at (1, 1) it
    // reaches about 1.12 r, the edge of the dark outline.
    const Vector2 pupil = c + look * (r * 0.4f);
    canvas.Fill(Shapes::Circle(pupil, r * 0.55f), Paint::Solid(Color::FromBytes(25, 20, 35)));
    canvas.Fill(Shapes::Circle(pupil - Vector2{r * 0.2f, r * 0.2f}, r * 0.18f),
                Paint::Solid(Color::white()));
}

void Line(Canvas& canvas, std::initializer_list<Vector2> points, float width, Color color) {
    canvas.Fill(Shapes::Stroke(std::span<const Vector2>(points.begin(), points.size()), width),
                Paint::Solid(color));
}

Path SpiralPoints(Vector2 c, float r, float turns, float startDegrees) {
    Path points;
    constexpr int kStepsPerTurn = 24;
    // Two turns give 48 steps and 49 points, the first of them on c itself. Radius and angle grow
    // at the same rate, so the windings are evenly spaced.
    const int steps = static_cast<int>(turns * kStepsPerTurn);
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float a = (startDegrees + t * turns * 360.0f) * Mathf::Deg2Rad;
        points.push_back(c + Vector2{std::cos(a), std::sin(a)} * (r * t));
    }
    return points;
}

Color Rgb(int r, int g, int b) {
    // The casts keep the low eight bits, so callers pass 0 to 255.
    return Color::FromBytes(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                            static_cast<std::uint8_t>(b));
}

Vector2 Polar(Vector2 c, float radius, float degrees) {
    const float a = degrees * Mathf::Deg2Rad;
    return c + Vector2{std::cos(a), std::sin(a)} * radius;
}

int TrailingNumber(std::string_view name, int fallback) {
    std::size_t end = name.size();
    std::size_t begin = end;
    while (begin > 0 && std::isdigit(static_cast<unsigned char>(name[begin - 1]))) --begin;
    if (begin == end) return fallback;
    int value = 0;
    // Reads the digits left to right: "food_06" gives 0 and then 6, so leading zeros do no harm.
    for (std::size_t i = begin; i < end; ++i) value = value * 10 + (name[i] - '0');
    return value;
}

}  // namespace board_art
