#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Surface.h"

namespace engine {

// A closed polygon; several of them filled together follow the non-zero winding rule, so a
// contour running the other way cuts a hole.
using Path = std::vector<Vector2>;

// Fill of a shape: one colour, or a gradient along a line or out from a centre.
struct Paint {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Color from = Color::white();
    Color to = Color::white();
    Vector2 start;  // linear: where `from` is; radial: the centre
    Vector2 end;    // linear: where `to` is; radial: x is the radius

    static Paint Solid(Color c) { return {Kind::Solid, c, c, {}, {}}; }
    static Paint Linear(Color a, Vector2 p, Color b, Vector2 q) {
        return {Kind::Linear, a, b, p, q};
    }
    static Paint Radial(Color inner, Vector2 center, Color outer, float radius) {
        return {Kind::Radial, inner, outer, center, {radius, 0}};
    }
};

// Software drawing surface for generated pictures. Shapes are drawn hard-edged on a grid
// `supersample` times finer than the picture and averaged down, which smooths the edges.
// Coordinates are in picture pixels.
class Canvas {
public:
    Canvas(int width, int height, int supersample = 4);

    int width() const { return width_; }
    int height() const { return height_; }

    void Fill(const Path& path, const Paint& paint);
    void Fill(std::span<const Path> contours, const Paint& paint);
    // Later fills only land inside these contours, until ClearClip.
    void SetClip(std::span<const Path> contours);
    void ClearClip();

    SurfacePtr ToSurface() const;

private:
    struct Premultiplied {
        float r = 0, g = 0, b = 0, a = 0;
    };
    template <typename Plot>
    void Rasterize(std::span<const Path> contours, Plot plot) const;
    Color Shade(const Paint& paint, Vector2 p) const;

    int width_, height_, scale_;
    int samplesWide_, samplesHigh_;
    std::vector<Premultiplied> samples_;
    std::vector<std::uint8_t> clip_;
};

// Outlines for the canvas, in picture pixels.
namespace Shapes {

Path Circle(Vector2 center, float radius);
Path Ellipse(Vector2 center, Vector2 radii, float rotationDegrees = 0);
Path RoundedRect(const Rect& rect, float radius);
// Points start straight up and go clockwise on screen.
Path RegularPolygon(Vector2 center, float radius, int sides, float rotationDegrees = 0);
Path Star(Vector2 center, float outer, float inner, int points, float rotationDegrees = 0);
// A band of the given width along an open polyline, as one contour per segment plus round
// joints, all wound the same way.
std::vector<Path> Stroke(std::span<const Vector2> points, float width);
Path Reversed(Path path);
// Wound clockwise on screen, the way all the shapes above are.
Path Clockwise(Path path);
Path Transformed(const Path& path, Vector2 pivot, float scale, Vector2 offset = {});

}  // namespace Shapes
}  // namespace engine
