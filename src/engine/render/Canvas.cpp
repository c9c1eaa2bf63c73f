/*
 * Turns polygons into anti-aliased pictures on the CPU. The Shapes functions build outlines, Fill
 * blends them in call order into a fine grid of premultiplied samples, and ToSurface averages each
 * block of samples into one pixel. Fill and SetClip both go through Rasterize, which finds the
 * covered samples and leaves it to a callback what to do with them. A clip affects only the fills
 * made while it is set.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Shoelace sum with the last point joined to the first. The square (0,0), (1,0), (1,1), (0,1) adds
// up to 2 and gives 1; the reverse order gives -1.
float SignedArea(const Path& path) {
    float area = 0;
    for (std::size_t i = 0, n = path.size(); i < n; ++i) {
        const Vector2 a = path[i], b = path[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

int SegmentsFor(float radius) {
    // Grows with the radius so that large curves stay smooth: 40 gives 60 segments, 16 or less
    // gives 24, and 107 or more gives 160.
    return std::clamp(static_cast<int>(radius * 1.5f), 24, 160);
}

}  // namespace

// The initialisers build on one another, so the members must stay declared in this order. Sizes
// below 1 become 1, and the cast comes before the product so that it is not computed in int.
Canvas::Canvas(int width, int height, int supersample)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      scale_(std::max(1, supersample)),
      samplesWide_(width_ * scale_),
      samplesHigh_(height_ * scale_),
      samples_(static_cast<std::size_t>(samplesWide_) * samplesHigh_) {}

// Scanline fill: each sample row is cut with all edges, the cuts are sorted by x, and the spans
// with a non-zero winding sum are plotted. Spans of a row do not overlap, so a sample is plotted
// at most once per call and overlapping contours of one translucent fill blend only once.
template <typename Plot>
void Canvas::Rasterize(std::span<const Path> contours, Plot plot) const {
    struct Crossing {
        float x;
        int winding;
    };
    std::vector<Crossing> crossings;
    const float s = static_cast<float>(scale_);
    float minY = 1e30f, maxY = -1e30f;
    for (const Path& path : contours)
        for (const Vector2& p : path) {
            minY = std::min(minY, p.y * s);
            maxY = std::max(maxY, p.y * s);
        }
    const int rowFrom = std::max(0, static_cast<int>(std::floor(minY)));
    const int rowTo = std::min(samplesHigh_ - 1, static_cast<int>(std::ceil(maxY)));
    for (int row = rowFrom; row <= rowTo; ++row) {
        const float y = row + 0.5f;
        crossings.clear();
        for (const Path& path : contours) {
            for (std::size_t i = 0, n = path.size(); i < n; ++i) {
                const Vector2 a = path[i] * s, b = path[(i + 1) % n] * s;
                // Counting an end on the line as above it makes a vertex shared by two edges count
                // once. It also skips horizontal edges, so the division below never has a zero
                // divisor.
                if ((a.y <= y) == (b.y <= y)) continue;
                const float t = (y - a.y) / (b.y - a.y);
                crossings.push_back({a.x + (b.x - a.x) * t, b.y > a.y ? 1 : -1});
            }
        }
        std::sort(crossings.begin(), crossings.end(),
                  [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
        int winding = 0;
        for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
            // For a clockwise square from x 0 to 10 with a reversed hole from 3 to 7, the sum runs
            // -1, 0, -1, so the part from 3 to 7 stays empty.
            winding += crossings[i].winding;
            if (winding == 0) continue;
            // Samples whose centres lie in [x0, x1).
            const int from = std::max(0, static_cast<int>(std::ceil(crossings[i].x - 0.5f)));
            // A span from 1.2 to 3.6 gives from 1 and to 4: columns 1, 2 and 3, with centres 1.5,
            // 2.5 and 3.5. Two shapes that meet at an edge therefore do not both claim a sample
            // there.
            const int to =
                std::min(samplesWide_, static_cast<int>(std::ceil(crossings[i + 1].x - 0.5f)));
            for (int col = from; col < to; ++col) plot(col, row);
        }
    }
}

Color Canvas::Shade(const Paint& paint, Vector2 p) const {
    switch (paint.kind) {
        case Paint::Kind::Solid:
            return paint.from;
        case Paint::Kind::Linear: {
            const Vector2 d = paint.end - paint.start;
            const float length2 = Vector2::Dot(d, d);
            // Projects the point on the gradient line: from (0,0) to (10,0), the point (5,3) gives
            // 50 / 100 = 0.5. Points beyond the ends take the end colours, and a line of no length
            // takes `from`.
            const float t = length2 > 0 ? Vector2::Dot(p - paint.start, d) / length2 : 0;
            return Color::Lerp(paint.from, paint.to, Mathf::Clamp01(t));
        }
        case Paint::Kind::Radial: {
            const float t = paint.end.x > 0 ? Vector2::Distance(p, paint.start) / paint.end.x : 0;
            return Color::Lerp(paint.from, paint.to, Mathf::Clamp01(t));
        }
    }
    return paint.from;
}

void Canvas::Fill(const Path& path, const Paint& paint) {
    Fill(std::span<const Path>(&path, 1), paint);
}

void Canvas::Fill(std::span<const Path> contours, const Paint& paint) {
    const float inv = 1.0f / static_cast<float>(scale_);
    Rasterize(contours, [&](int col, int row) {
        const std::size_t index = static_cast<std::size_t>(row) * samplesWide_ + col;
        if (!clip_.empty() && clip_[index] == 0) return;
        // Gradients are evaluated at the sample's centre in picture pixels: at scale 4, column 5
        // lies at 5.5 / 4 = 1.375. A solid paint needs no position.
        const Color c = paint.kind == Paint::Kind::Solid
                            ? paint.from
                            : Shade(paint, {(col + 0.5f) * inv, (row + 0.5f) * inv});
        Premultiplied& d = samples_[index];
        const float keep = 1 - c.a;
        // Source-over blending with premultiplied colour: the new colour is weighted by its alpha
        // and the old sample by the rest. Alpha 0.5 over an opaque sample leaves alpha 0.5 + 0.5 =
        // 1.
        d = {c.r * c.a + d.r * keep, c.g * c.a + d.g * keep, c.b * c.a + d.b * keep,
             c.a + d.a * keep};
    });
}

void Canvas::SetClip(std::span<const Path> contours) {
    // Starts from zeros, so a new clip replaces the former one instead of narrowing it. Contours
    // wholly off the canvas leave all zeros, which blocks each fill, whereas an empty vector means
    // no clip at all.
    clip_.assign(samples_.size(), 0);
    Rasterize(contours, [&](int col, int row) {
        clip_[static_cast<std::size_t>(row) * samplesWide_ + col] = 1;
    });
}

void Canvas::ClearClip() {
    clip_.clear();
}

SurfacePtr Canvas::ToSurface() const {
    SurfacePtr surface = Surfaces::Create(width_, height_);
    if (!surface) return nullptr;
    SDL_LockSurface(surface.get());
    const float count = static_cast<float>(scale_ * scale_);
    for (int y = 0; y < height_; ++y) {
        // Rows are stepped by pitch in bytes, since a surface row may be longer than its pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                     y * surface->pitch);
        for (int x = 0; x < width_; ++x) {
            Premultiplied sum;
            for (int sy = 0; sy < scale_; ++sy)
                for (int sx = 0; sx < scale_; ++sx) {
                    const Premultiplied& p =
                        samples_[static_cast<std::size_t>(y * scale_ + sy) * samplesWide_ +
                                 x * scale_ + sx];
                    sum.r += p.r, sum.g += p.g, sum.b += p.b, sum.a += p.a;
                }
            const float a = sum.a / count;
            // A pixel with no coverage keeps what the new surface held, and the division by sum.a
            // below is avoided.
            if (a <= 0) continue;
            auto channel = [&](float premultiplied) {
                return static_cast<std::uint32_t>(
                    std::lround(std::clamp(premultiplied / sum.a, 0.0f, 1.0f) * 255));
            };
            const auto alpha =
                static_cast<std::uint32_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255));
            row[x] =
                (alpha << 24) | (channel(sum.r) << 16) | (channel(sum.g) << 8) | channel(sum.b);
        }
    }
    SDL_UnlockSurface(surface.get());
    return surface;
}

namespace Shapes {

Path Circle(Vector2 center, float radius) {
    return Ellipse(center, {radius, radius});
}

// Points run clockwise on screen from the end of the x radius, and a positive rotation also turns
// clockwise because y points down. The larger radius sets the number of segments.
Path Ellipse(Vector2 center, Vector2 radii, float rotationDegrees) {
    const int n = SegmentsFor(std::max(radii.x, radii.y));
    const float rot = rotationDegrees * Mathf::Deg2Rad;
    const float cr = std::cos(rot), sr = std::sin(rot);
    Path path;
    path.reserve(n);
    for (int i = 0; i < n; ++i) {
        const float t = 2 * Mathf::PI * i / n;
        const float x = std::cos(t) * radii.x, y = std::sin(t) * radii.y;
        path.push_back({center.x + x * cr - y * sr, center.y + x * sr + y * cr});
    }
    return path;
}

Path RoundedRect(const Rect& rect, float radius) {
    // Limits the radius to half the shorter side, so opposite corners cannot overlap: a 100 by 20
    // rectangle asked for 30 gets 10.
    radius = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
    if (radius <= 0)
        return {{rect.x, rect.y},
                {rect.x + rect.width, rect.y},
                {rect.x + rect.width, rect.y + rect.height},
                {rect.x, rect.y + rect.height}};
    const int perCorner = std::max(4, SegmentsFor(radius) / 4);
    const Vector2 centers[4] = {{rect.x + rect.width - radius, rect.y + radius},
                                {rect.x + rect.width - radius, rect.y + rect.height - radius},
                                {rect.x + radius, rect.y + rect.height - radius},
                                {rect.x + radius, rect.y + radius}};
    Path path;
    for (int corner = 0; corner < 4; ++corner) {
        // Corner arcs from -90 degrees (up), clockwise on a y-down screen.
        const float startAngle = -90.0f + 90.0f * corner;
        // Both ends of each arc are included; the straight sides are simply the lines from one
        // arc's last point to the next one's first.
        for (int i = 0; i <= perCorner; ++i) {
            const float a = (startAngle + 90.0f * i / perCorner) * Mathf::Deg2Rad;
            path.push_back({centers[corner].x + std::cos(a) * radius,
                            centers[corner].y + std::sin(a) * radius});
        }
    }
    return path;
}

Path RegularPolygon(Vector2 center, float radius, int sides, float rotationDegrees) {
    Path path;
    for (int i = 0; i < sides; ++i) {
        const float a = (rotationDegrees + 360.0f * i / sides) * Mathf::Deg2Rad;
        // Sine for x and minus cosine for y put angle 0 straight up and make growing angles run
        // clockwise.
        path.push_back({center.x + std::sin(a) * radius, center.y - std::cos(a) * radius});
    }
    return path;
}

Path Star(Vector2 center, float outer, float inner, int points, float rotationDegrees) {
    Path path;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate, so the step is half the angle between tips: 36 degrees for 5
        // points.
        const float a = (rotationDegrees + 180.0f * i / points) * Mathf::Deg2Rad;
        const float r = i % 2 == 0 ? outer : inner;
        path.push_back({center.x + std::sin(a) * r, center.y - std::cos(a) * r});
    }
    return path;
}

std::vector<Path> Stroke(std::span<const Vector2> points, float width) {
    std::vector<Path> contours;
    const float half = width * 0.5f;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector2 d = (points[i + 1] - points[i]).normalized();
        const Vector2 n{-d.y * half, d.x * half};
        // Each quad must be wound like the circles below. With opposite windings, the overlap of a
        // quad and a circle would sum to 0 and show as a hole.
        contours.push_back(
            Clockwise({points[i] + n, points[i + 1] + n, points[i + 1] - n, points[i] - n}));
    }
    // Circles at the end points give round caps, which reach half a width past the line. A single
    // point yields just a dot.
    for (const Vector2& p : points) contours.push_back(Circle(p, half));
    return contours;
}

// Turns an outline into one that cuts a hole when filled together with a clockwise shape around
// it.
Path Reversed(Path path) {
    std::reverse(path.begin(), path.end());
    return path;
}

Path Clockwise(Path path) {
    // y points down, so a positive shoelace area is clockwise on screen.
    return SignedArea(path) < 0 ? Reversed(std::move(path)) : path;
}

Path Transformed(const Path& path, Vector2 pivot, float scale, Vector2 offset) {
    Path out;
    out.reserve(path.size());
    // Scales about the pivot, then shifts: with pivot (10,10) and scale 2, (12,10) goes to (14,10)
    // before the offset. The winding survives even a negative scale, which amounts to a half turn.
    for (const Vector2& p : path) out.push_back(pivot + (p - pivot) * scale + offset);
    return out;
}

}  // namespace Shapes
}  // namespace engine
