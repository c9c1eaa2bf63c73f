#include "engine/render/PlaceholderArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/render/Canvas.h"
#include "engine/render/TextRenderer.h"

namespace engine {
namespace {

using Kind = PlaceholderName::Kind;
using Mark = PlaceholderName::Mark;

constexpr int kPieceSize = 96;

Color Lighter(Color c, float t) {
    return Color::Lerp(c, Color::white(), t);
}
Color Darker(Color c, float t) {
    return {c.r * (1 - t), c.g * (1 - t), c.b * (1 - t), c.a};
}
Color WithAlpha(Color c, float a) {
    return {c.r, c.g, c.b, a};
}

Vector2 Centroid(const Path& path) {
    Vector2 sum;
    for (const Vector2& p : path) sum += p;
    return path.empty() ? sum : sum / static_cast<float>(path.size());
}

// One silhouette per colour: circle, star, hexagon, diamond, triangle, square.
Path GemShape(int colour, Vector2 c, float r) {
    switch (colour) {
        case 1:
            return Shapes::Circle(c, r * 0.9f);
        case 2:
            return Shapes::Star(c + Vector2{0, r * 0.06f}, r * 1.04f, r * 0.52f, 5);
        case 3:
            return Shapes::RegularPolygon(c, r * 0.96f, 6);
        case 4:
            return {c + Vector2{0, -r}, c + Vector2{r * 0.82f, 0}, c + Vector2{0, r},
                    c + Vector2{-r * 0.82f, 0}};
        case 5:
            return Shapes::RegularPolygon(c + Vector2{0, r * 0.17f}, r * 1.1f, 3);
        default:
            return Shapes::RoundedRect({c.x - r * 0.8f, c.y - r * 0.8f, r * 1.6f, r * 1.6f},
                                       r * 0.24f);
    }
}

void DrawGem(Canvas& canvas, int colour, Vector2 c, float r) {
    const Color base = PlaceholderName::PieceColor(colour);
    const Path shape = GemShape(colour, c, r);
    const Vector2 pivot = Centroid(shape);
    canvas.Fill(Shapes::Transformed(shape, pivot, 1.0f, {0, r * 0.08f}),
                Paint::Solid({0, 0, 0, 0.35f}));
    canvas.Fill(shape, Paint::Solid(Darker(base, 0.5f)));
    // Light enough to shine, not so light that orange drifts towards yellow.
    canvas.Fill(Shapes::Transformed(shape, pivot, 0.85f),
                Paint::Linear(Lighter(base, 0.4f), c - Vector2{r * 0.6f, r * 0.8f},
                              Darker(base, 0.22f), c + Vector2{r * 0.6f, r * 0.8f}));
    canvas.Fill(Shapes::Transformed(shape, pivot, 0.5f),
                Paint::Linear(WithAlpha(Lighter(base, 0.35f), 0.9f), c - Vector2{0, r * 0.5f},
                              WithAlpha(base, 0.9f), c + Vector2{0, r * 0.5f}));
    canvas.Fill(Shapes::Ellipse(c + Vector2{-r * 0.3f, -r * 0.42f}, {r * 0.24f, r * 0.11f}, -30),
                Paint::Solid({1, 1, 1, 0.75f}));
}

// White stripes inside the gem's outline, so the silhouette that tells the colour stays
// whole: three across for a row clearer, three down for a column clearer, a plus for both.
void DrawLineMark(Canvas& canvas, int colour, Vector2 c, float r, PlaceholderName::Mark mark) {
    const Path shape = GemShape(colour, c, r);
    const Path body = Shapes::Transformed(shape, Centroid(shape), 0.85f);
    canvas.SetClip(std::span<const Path>(&body, 1));
    auto band = [&](bool horizontal, float offset, float half) {
        const Rect rect = horizontal
                              ? Rect{c.x - r * 1.2f, c.y + offset - half, r * 2.4f, half * 2}
                              : Rect{c.x + offset - half, c.y - r * 1.2f, half * 2, r * 2.4f};
        canvas.Fill(Shapes::RoundedRect({rect.x - r * 0.06f, rect.y - r * 0.06f,
                                         rect.width + r * 0.12f, rect.height + r * 0.12f},
                                        0),
                    Paint::Solid({0.1f, 0.1f, 0.16f, 0.75f}));
        canvas.Fill(Shapes::RoundedRect(rect, 0), Paint::Solid({1, 1, 1, 0.95f}));
    };
    if (mark == PlaceholderName::Mark::Cross) {
        band(true, 0, r * 0.17f);
        band(false, 0, r * 0.17f);
    } else {
        const bool horizontal = mark == PlaceholderName::Mark::LineX;
        for (float offset : {-r * 0.42f, 0.0f, r * 0.42f}) band(horizontal, offset, r * 0.09f);
    }
    canvas.ClearClip();
}

void DrawBombMark(Canvas& canvas, Vector2 c, float r) {
    const Vector2 body = c + Vector2{0, r * 0.1f};
    const float br = r * 0.52f;
    const Vector2 fuse[] = {body + Vector2{br * 0.5f, -br * 0.75f},
                            c + Vector2{r * 0.45f, -r * 0.62f}, c + Vector2{r * 0.62f, -r * 0.78f}};
    canvas.Fill(Shapes::Stroke(fuse, r * 0.16f), Paint::Solid(Color::FromBytes(60, 40, 20)));
    canvas.Fill(Shapes::Stroke(fuse, r * 0.08f), Paint::Solid(Color::FromBytes(220, 180, 120)));
    canvas.Fill(Shapes::Circle(body, br + r * 0.06f), Paint::Solid(Color::FromBytes(15, 15, 22)));
    canvas.Fill(Shapes::Circle(body, br), Paint::Radial(Color::FromBytes(110, 110, 130),
                                                        body - Vector2{br * 0.35f, br * 0.4f},
                                                        Color::FromBytes(25, 25, 35), br * 1.2f));
    canvas.Fill(
        Shapes::Ellipse(body - Vector2{br * 0.38f, br * 0.45f}, {br * 0.25f, br * 0.13f}, -35),
        Paint::Solid({1, 1, 1, 0.6f}));
    const Vector2 spark = c + Vector2{r * 0.66f, -r * 0.82f};
    canvas.Fill(Shapes::Star(spark, r * 0.3f, r * 0.13f, 8),
                Paint::Solid(Color::FromBytes(255, 120, 20)));
    canvas.Fill(Shapes::Star(spark, r * 0.18f, r * 0.08f, 8),
                Paint::Solid(Color::FromBytes(255, 240, 120)));
}

void DrawButterfly(Canvas& canvas, int colour, Vector2 c, float r) {
    const Color base = PlaceholderName::PieceColor(colour);
    struct Wing {
        Vector2 offset, radii;
        float rotation;
    };
    const Wing wings[] = {{{-0.46f, -0.3f}, {0.52f, 0.42f}, -30},
                          {{0.46f, -0.3f}, {0.52f, 0.42f}, 30},
                          {{-0.36f, 0.42f}, {0.36f, 0.3f}, 35},
                          {{0.36f, 0.42f}, {0.36f, 0.3f}, -35}};
    for (const Wing& w : wings)
        canvas.Fill(
            Shapes::Ellipse(c + w.offset * r + Vector2{0, r * 0.06f}, w.radii * r, w.rotation),
            Paint::Solid({0, 0, 0, 0.3f}));
    for (const Wing& w : wings) {
        const Vector2 center = c + w.offset * r;
        canvas.Fill(
            Shapes::Ellipse(center, w.radii * r + Vector2{r * 0.06f, r * 0.06f}, w.rotation),
            Paint::Solid(Darker(base, 0.5f)));
        canvas.Fill(Shapes::Ellipse(center, w.radii * r, w.rotation),
                    Paint::Radial(Lighter(base, 0.55f), center, Darker(base, 0.1f), w.radii.x * r));
        canvas.Fill(Shapes::Circle(center + Vector2{w.offset.x * r * 0.25f, 0}, r * 0.09f),
                    Paint::Solid({1, 1, 1, 0.8f}));
    }
    const Vector2 antennaL[] = {c + Vector2{-r * 0.04f, -r * 0.45f},
                                c + Vector2{-r * 0.28f, -r * 0.92f}};
    const Vector2 antennaR[] = {c + Vector2{r * 0.04f, -r * 0.45f},
                                c + Vector2{r * 0.28f, -r * 0.92f}};
    canvas.Fill(Shapes::Stroke(antennaL, r * 0.07f), Paint::Solid(Color::FromBytes(40, 30, 40)));
    canvas.Fill(Shapes::Stroke(antennaR, r * 0.07f), Paint::Solid(Color::FromBytes(40, 30, 40)));
    canvas.Fill(Shapes::Ellipse(c, {r * 0.13f, r * 0.62f}),
                Paint::Solid(Color::FromBytes(40, 30, 40)));
    // The colour's gem shape on the body, for players who cannot tell the colours apart.
    const Path emblem = GemShape(colour, c + Vector2{0, r * 0.05f}, r * 0.3f);
    canvas.Fill(Shapes::Transformed(emblem, Centroid(emblem), 1.3f), Paint::Solid(Color::white()));
    canvas.Fill(emblem, Paint::Solid(base));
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
        auto at = [&](float angle, float t) {
            const float a = (angle + t * kTwist) * Mathf::Deg2Rad;
            return c + Vector2{std::sin(a), -std::cos(a)} * (outer * t);
        };
        for (int i = 1; i <= kSteps; ++i) path.push_back(at(start, static_cast<float>(i) / kSteps));
        for (int i = kSteps; i >= 1; --i)
            path.push_back(at(start + 60.0f, static_cast<float>(i) / kSteps));
        canvas.Fill(Shapes::Clockwise(std::move(path)),
                    Paint::Solid(Lighter(PlaceholderName::PieceColor(arm + 1), 0.1f)));
    }
    canvas.Fill(Shapes::Circle(c, r * 0.2f), Paint::Solid(Color::white()));
    canvas.Fill(Shapes::Ellipse(c + Vector2{-r * 0.35f, -r * 0.5f}, {r * 0.26f, r * 0.12f}, -30),
                Paint::Solid({1, 1, 1, 0.7f}));
}

void DrawPiece(Canvas& canvas, const PlaceholderName& info) {
    const Vector2 c{kPieceSize * 0.5f, kPieceSize * 0.5f};
    const float r = kPieceSize * 0.42f;
    if (info.mark == Mark::Rainbow) return DrawRainbow(canvas, c, r);
    if (info.mark == Mark::Butterfly) return DrawButterfly(canvas, info.colour, c, r);
    DrawGem(canvas, info.colour, c, r);
    if (info.mark == Mark::LineX || info.mark == Mark::LineY || info.mark == Mark::Cross)
        DrawLineMark(canvas, info.colour, c, r, info.mark);
    if (info.mark == Mark::Bomb) DrawBombMark(canvas, c, r);
}

void DrawStripes(Canvas& canvas, const Path& clip, float size, Color color) {
    canvas.SetClip(std::span<const Path>(&clip, 1));
    for (float x = -size; x < size * 2; x += size * 0.18f)
        canvas.Fill(
            Path{{x, 0}, {x + size * 0.07f, 0}, {x + size * 0.07f - size, size}, {x - size, size}},
            Paint::Solid(color));
    canvas.ClearClip();
}

// A rounded body with a darker rim, a drop shadow and a lighter top.
void DrawRoundedBody(Canvas& canvas, const Rect& rect, float radius, Color tint) {
    canvas.Fill(Shapes::RoundedRect({rect.x, rect.y + 4, rect.width, rect.height}, radius),
                Paint::Solid({0, 0, 0, 0.3f}));
    canvas.Fill(Shapes::RoundedRect(rect, radius), Paint::Solid(Darker(tint, 0.45f)));
    const float rim = std::max(3.0f, std::min(rect.width, rect.height) * 0.05f);
    const Rect inner{rect.x + rim, rect.y + rim, rect.width - 2 * rim, rect.height - 2 * rim};
    canvas.Fill(Shapes::RoundedRect(inner, radius - rim),
                Paint::Linear(Lighter(tint, 0.3f), {0, inner.y}, Darker(tint, 0.12f),
                              {0, inner.y + inner.height}));
}

}  // namespace

PlaceholderArt::PlaceholderArt(TextRenderer* text) : text_(text) {}

void PlaceholderArt::DrawLabel(SDL_Surface& surface, const std::string& text, const Rect& area,
                               int maxSize, Color color, Color outline) {
    if (text_ == nullptr || text.empty()) return;
    // First the largest size that fits with whole words; failing that (a long word in a
    // small space), the largest that fits when words may break.
    auto styleOf = [&](int size) {
        TextStyle style;
        style.size = size;
        style.bold = true;
        style.color = color;
        style.align = TextAlign::Center;
        style.maxWidth = static_cast<int>(area.width);
        style.effect = TextEffect::Outline;
        style.effectColor = outline;
        style.outlineWidth = std::max(1, size / 9);
        return style;
    };
    auto fits = [&](int size, bool wholeWords) {
        const TextStyle style = styleOf(size);
        if (text_->Measure(text, style).height > area.height) return false;
        if (!wholeWords) return true;
        TextStyle single = style;
        single.maxWidth = 0;
        for (std::size_t from = 0; from < text.size();) {
            const std::size_t space = std::min(text.find(' ', from), text.size());
            if (space > from &&
                text_->Measure(text.substr(from, space - from), single).width > area.width)
                return false;
            from = space + 1;
        }
        return true;
    };
    constexpr int kSmallestWhole = 14, kSmallest = 10;
    auto largest = [&](int smallest, bool wholeWords) {
        for (int size = maxSize; size >= smallest; size -= 2)
            if (fits(size, wholeWords)) return size;
        return 0;
    };
    int chosen = largest(kSmallestWhole, true);
    if (chosen == 0) chosen = largest(kSmallest, false);
    if (chosen == 0) chosen = kSmallest;
    SurfacePtr picture = text_->RenderSurface(text, styleOf(chosen));
    if (!picture) return;
    Surfaces::BlendOver(surface, *picture,
                        static_cast<int>(std::lround(area.x + (area.width - picture->w) * 0.5f)),
                        static_cast<int>(std::lround(area.y + (area.height - picture->h) * 0.5f)));
}

PlaceholderImage PlaceholderArt::Draw(std::string_view spriteName) {
    const PlaceholderName info = PlaceholderName::Parse(spriteName);
    const Color tint = info.tint;
    const Color ink = Color::white();
    const Color inkOutline = Darker(tint, 0.65f);
    PlaceholderImage image;
    auto finish = [&](Canvas& canvas) { image.surface = canvas.ToSurface(); };

    switch (info.kind) {
        case Kind::Piece: {
            Canvas canvas(kPieceSize, kPieceSize);
            DrawPiece(canvas, info);
            finish(canvas);
            break;
        }
        case Kind::Floor: {
            Canvas canvas(kPieceSize, kPieceSize, 1);
            const Color base =
                info.alternate ? Color::FromBytes(52, 66, 112) : Color::FromBytes(40, 52, 92);
            canvas.Fill(Shapes::RoundedRect({0, 0, 96, 96}, 0), Paint::Solid(Lighter(base, 0.12f)));
            canvas.Fill(Shapes::RoundedRect({2, 2, 92, 92}, 0), Paint::Solid(base));
            finish(canvas);
            break;
        }
        case Kind::Cage: {
            Canvas canvas(kPieceSize, kPieceSize);
            std::string lower(spriteName);
            for (char& ch : lower)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            const bool ice = lower.find("ice") != std::string::npos;
            if (ice) {
                const Path inside = Shapes::RoundedRect({4, 4, 88, 88}, 12);
                canvas.Fill(inside, Paint::Linear({0.85f, 0.95f, 1, 0.55f}, {0, 0},
                                                  {0.6f, 0.85f, 1, 0.4f}, {96, 96}));
                DrawStripes(canvas, inside, 96, {1, 1, 1, 0.25f});
            }
            std::vector<Path> bars;
            const Path outer = Shapes::RoundedRect({2, 2, 92, 92}, 14);
            bars.push_back(outer);
            bars.push_back(Shapes::Reversed(Shapes::RoundedRect({11, 11, 74, 74}, 8)));
            canvas.Fill(bars, Paint::Solid(Darker(tint, 0.5f)));
            canvas.Fill(std::vector<Path>{Shapes::RoundedRect({4, 4, 88, 88}, 12),
                                          Shapes::Reversed(Shapes::RoundedRect({9, 9, 78, 78}, 7))},
                        Paint::Linear(Lighter(tint, 0.4f), {0, 0}, tint, {0, 96}));
            for (float p : {34.0f, 62.0f}) {
                canvas.Fill(Shapes::RoundedRect({p - 5, 6, 10, 84}, 4),
                            Paint::Solid(Darker(tint, 0.5f)));
                canvas.Fill(Shapes::RoundedRect({p - 3, 8, 6, 80}, 3),
                            Paint::Solid(Lighter(tint, 0.3f)));
                canvas.Fill(Shapes::RoundedRect({6, p - 5, 84, 10}, 4),
                            Paint::Solid(Darker(tint, 0.5f)));
                canvas.Fill(Shapes::RoundedRect({8, p - 3, 80, 6}, 3),
                            Paint::Solid(Lighter(tint, 0.3f)));
            }
            finish(canvas);
            // The layer count, small in a corner so the piece stays visible.
            const std::size_t space = info.label.rfind(' ');
            const std::string number =
                space == std::string::npos ? "" : info.label.substr(space + 1);
            if (image.surface && !number.empty() &&
                std::isdigit(static_cast<unsigned char>(number[0])))
                DrawLabel(*image.surface, number, {64, 64, 30, 30}, 22, ink, inkOutline);
            break;
        }
        case Kind::Panel:
        case Kind::Tile: {
            const float size = info.kind == Kind::Panel ? 96.0f : 128.0f;
            Canvas canvas(static_cast<int>(size), static_cast<int>(size));
            DrawRoundedBody(canvas, {2, 2, size - 4, size - 8}, size * 0.14f, tint);
            DrawStripes(canvas, Shapes::RoundedRect({2, 2, size - 4, size - 8}, size * 0.14f), size,
                        {1, 1, 1, 0.12f});
            finish(canvas);
            if (image.surface)
                DrawLabel(*image.surface, info.label, {8, 8, size - 16, size - 20},
                          static_cast<int>(size * 0.24f), ink, inkOutline);
            break;
        }
        case Kind::Button: {
            Canvas canvas(240, 96);
            const Rect body{4, 4, 232, 84};
            DrawRoundedBody(canvas, body, 34, tint);
            canvas.Fill(Shapes::RoundedRect({18, 10, 204, 30}, 15), Paint::Solid({1, 1, 1, 0.25f}));
            finish(canvas);
            if (image.surface)
                DrawLabel(*image.surface, info.label, {22, 12, 196, 68}, 40, ink, inkOutline);
            break;
        }
        case Kind::Icon: {
            Canvas canvas(kPieceSize, kPieceSize);
            const Vector2 c{48, 47};
            canvas.Fill(Shapes::Circle(c + Vector2{0, 3}, 44), Paint::Solid({0, 0, 0, 0.3f}));
            canvas.Fill(Shapes::Circle(c, 44), Paint::Solid(Darker(tint, 0.45f)));
            canvas.Fill(Shapes::Circle(c, 39),
                        Paint::Linear(Lighter(tint, 0.35f), {0, 8}, Darker(tint, 0.1f), {0, 86}));
            canvas.Fill(Shapes::Ellipse(c + Vector2{-14, -20}, {14, 7}, -30),
                        Paint::Solid({1, 1, 1, 0.5f}));
            finish(canvas);
            if (image.surface)
                DrawLabel(*image.surface, info.label, {12, 16, 72, 62}, 34, ink, inkOutline);
            break;
        }
        case Kind::Coin: {
            Canvas canvas(kPieceSize, kPieceSize);
            const Vector2 c{48, 47};
            canvas.Fill(Shapes::Circle(c + Vector2{0, 3}, 43), Paint::Solid({0, 0, 0, 0.3f}));
            canvas.Fill(Shapes::Circle(c, 43), Paint::Solid(Color::FromBytes(150, 95, 10)));
            canvas.Fill(Shapes::Circle(c, 38),
                        Paint::Radial(Color::FromBytes(255, 235, 120), c - Vector2{12, 14},
                                      Color::FromBytes(235, 160, 20), 50));
            canvas.Fill(
                std::vector<Path>{Shapes::Circle(c, 30), Shapes::Reversed(Shapes::Circle(c, 26))},
                Paint::Solid(Color::FromBytes(200, 130, 20)));
            finish(canvas);
            if (image.surface)
                DrawLabel(*image.surface, info.label, {22, 20, 52, 54}, 40,
                          Color::FromBytes(255, 250, 220), Color::FromBytes(140, 80, 0));
            break;
        }
        case Kind::Star: {
            Canvas canvas(kPieceSize, kPieceSize);
            const Vector2 c{48, 52};
            canvas.Fill(Shapes::Star(c + Vector2{0, 3}, 46, 22, 5), Paint::Solid({0, 0, 0, 0.3f}));
            if (info.muted) {
                canvas.Fill(Shapes::Star(c, 46, 22, 5),
                            Paint::Solid(Color::FromBytes(110, 110, 120)));
                canvas.Fill(Shapes::Star(c, 38, 18, 5),
                            Paint::Linear(Color::FromBytes(215, 215, 222), {0, 10},
                                          Color::FromBytes(160, 160, 170), {0, 90}));
            } else {
                canvas.Fill(Shapes::Star(c, 46, 22, 5),
                            Paint::Solid(Color::FromBytes(190, 100, 0)));
                canvas.Fill(Shapes::Star(c, 38, 18, 5),
                            Paint::Linear(Color::FromBytes(255, 245, 150), {0, 10},
                                          Color::FromBytes(250, 170, 0), {0, 90}));
            }
            finish(canvas);
            break;
        }
        case Kind::Gauge: {
            Canvas canvas(256, 48);
            canvas.Fill(Shapes::RoundedRect({0, 0, 256, 48}, 24), Paint::Solid(Darker(tint, 0.5f)));
            canvas.Fill(Shapes::RoundedRect({4, 4, 248, 40}, 20),
                        Paint::Linear(Lighter(tint, 0.35f), {0, 4}, Darker(tint, 0.1f), {0, 44}));
            canvas.Fill(Shapes::RoundedRect({14, 7, 228, 12}, 6), Paint::Solid({1, 1, 1, 0.3f}));
            finish(canvas);
            image.border = {24, 0, 24, 0};
            break;
        }
        case Kind::Frame: {
            Canvas canvas(128, 128);
            canvas.Fill(Shapes::RoundedRect({0, 4, 128, 124}, 30), Paint::Solid({0, 0, 0, 0.3f}));
            canvas.Fill(Shapes::RoundedRect({0, 0, 128, 124}, 30),
                        Paint::Solid(Darker(tint, 0.4f)));
            canvas.Fill(Shapes::RoundedRect({6, 6, 116, 112}, 25),
                        Paint::Linear(Lighter(tint, 0.6f), {0, 6}, Lighter(tint, 0.35f), {0, 118}));
            canvas.Fill(Shapes::RoundedRect({14, 10, 100, 8}, 4), Paint::Solid({1, 1, 1, 0.45f}));
            finish(canvas);
            image.border = {40, 40, 40, 40};
            break;
        }
        case Kind::Glow: {
            Canvas canvas(64, 64, 1);
            canvas.Fill(Shapes::Circle({32, 32}, 32),
                        Paint::Radial({1, 1, 1, 1}, {32, 32}, {1, 1, 1, 0}, 32));
            finish(canvas);
            break;
        }
    }
    return image;
}

}  // namespace engine
