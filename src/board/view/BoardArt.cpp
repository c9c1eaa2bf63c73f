#include "board/view/BoardArt.h"

#include <cctype>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "board/view/BoardSpriteName.h"
#include "board/view/EffectArt.h"
#include "board/view/PieceFrameArt.h"
#include "engine/render/Canvas.h"
#include "engine/render/PlaceholderPaint.h"

namespace {

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Path;
using engine::PlaceholderArt;
using engine::PlaceholderImage;
using engine::PlaceholderName;
using engine::Rect;
using engine::Vector2;
using engine::placeholder::Centroid;
using engine::placeholder::Darker;
using engine::placeholder::DrawStripes;
using engine::placeholder::Lighter;
using engine::placeholder::WithAlpha;
namespace Shapes = engine::Shapes;
namespace Mathf = engine::Mathf;
using Kind = BoardSpriteName::Kind;
using Mark = BoardSpriteName::Mark;

constexpr int kPieceSize = 96;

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
    const Color base = BoardSpriteName::PieceColor(colour);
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
void DrawLineMark(Canvas& canvas, int colour, Vector2 c, float r, Mark mark) {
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
    if (mark == Mark::Cross) {
        band(true, 0, r * 0.17f);
        band(false, 0, r * 0.17f);
    } else {
        const bool horizontal = mark == Mark::LineX;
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

void DrawButterfly(Canvas& canvas, int colour, int frame, Vector2 c, float r) {
    const Color base = BoardSpriteName::PieceColor(colour);
    struct Wing {
        Vector2 offset, radii;
        float rotation;
    };
    // The wings close towards the body and open again over the four frames of a beat.
    static constexpr float kOpen[4] = {1.0f, 0.8f, 0.55f, 0.8f};
    const float open = kOpen[std::clamp(frame, 0, 3)];
    const Wing wings[] = {{{-0.46f * open, -0.3f}, {0.52f * open, 0.42f}, -30},
                          {{0.46f * open, -0.3f}, {0.52f * open, 0.42f}, 30},
                          {{-0.36f * open, 0.42f}, {0.36f * open, 0.3f}, 35},
                          {{0.36f * open, 0.42f}, {0.36f * open, 0.3f}, -35}};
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
                    Paint::Solid(Lighter(BoardSpriteName::PieceColor(arm + 1), 0.1f)));
    }
    canvas.Fill(Shapes::Circle(c, r * 0.2f), Paint::Solid(Color::white()));
    canvas.Fill(Shapes::Ellipse(c + Vector2{-r * 0.35f, -r * 0.5f}, {r * 0.26f, r * 0.12f}, -30),
                Paint::Solid({1, 1, 1, 0.7f}));
}

void DrawPiece(Canvas& canvas, const BoardSpriteName& info) {
    const Vector2 c{kPieceSize * 0.5f, kPieceSize * 0.5f};
    const float r = kPieceSize * 0.42f;
    if (info.mark == Mark::Rainbow) return DrawRainbow(canvas, c, r);
    if (info.mark == Mark::Butterfly) return DrawButterfly(canvas, info.colour, info.frame, c, r);
    DrawGem(canvas, info.colour, c, r);
    if (info.mark == Mark::LineX || info.mark == Mark::LineY || info.mark == Mark::Cross)
        DrawLineMark(canvas, info.colour, c, r, info.mark);
    if (info.mark == Mark::Bomb) DrawBombMark(canvas, c, r);
}

// The common picture of `kind` with the board name's label and colour.
PlaceholderName Common(std::string_view spriteName, const BoardSpriteName& info,
                       PlaceholderName::Kind kind) {
    PlaceholderName common = PlaceholderName::Parse(spriteName);
    common.kind = kind;
    common.tint = info.tint;
    if (kind != PlaceholderName::Kind::Coin) common.label = info.label;
    return common;
}

// Bars over the piece, frosted when made of ice, with the layer count in a corner.
PlaceholderImage DrawCage(std::string_view spriteName, const BoardSpriteName& info,
                          PlaceholderArt& art) {
    const Color tint = info.tint;
    Canvas canvas(kPieceSize, kPieceSize);
    const bool ice = PlaceholderName::Lower(spriteName).find("ice") != std::string::npos;
    if (ice) {
        const Path inside = Shapes::RoundedRect({4, 4, 88, 88}, 12);
        canvas.Fill(inside, Paint::Linear({0.85f, 0.95f, 1, 0.55f}, {0, 0}, {0.6f, 0.85f, 1, 0.4f},
                                          {96, 96}));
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
        canvas.Fill(Shapes::RoundedRect({p - 5, 6, 10, 84}, 4), Paint::Solid(Darker(tint, 0.5f)));
        canvas.Fill(Shapes::RoundedRect({p - 3, 8, 6, 80}, 3), Paint::Solid(Lighter(tint, 0.3f)));
        canvas.Fill(Shapes::RoundedRect({6, p - 5, 84, 10}, 4), Paint::Solid(Darker(tint, 0.5f)));
        canvas.Fill(Shapes::RoundedRect({8, p - 3, 80, 6}, 3), Paint::Solid(Lighter(tint, 0.3f)));
    }
    PlaceholderImage image{canvas.ToSurface(), {}};
    // The layer count, small in a corner so the piece stays visible.
    const std::size_t space = info.label.rfind(' ');
    const std::string number = space == std::string::npos ? "" : info.label.substr(space + 1);
    if (image.surface && !number.empty() && std::isdigit(static_cast<unsigned char>(number[0])))
        art.DrawLabel(*image.surface, number, {64, 64, 30, 30}, 22, Color::white(),
                      Darker(tint, 0.65f));
    return image;
}

PlaceholderImage DrawFloor(bool alternate) {
    Canvas canvas(kPieceSize, kPieceSize, 1);
    const Color base = alternate ? Color::FromBytes(52, 66, 112) : Color::FromBytes(40, 52, 92);
    canvas.Fill(Shapes::RoundedRect({0, 0, 96, 96}, 0), Paint::Solid(Lighter(base, 0.12f)));
    canvas.Fill(Shapes::RoundedRect({2, 2, 92, 92}, 0), Paint::Solid(base));
    return {canvas.ToSurface(), {}};
}

}  // namespace

std::optional<PlaceholderImage> BoardArt::Draw(std::string_view spriteName, PlaceholderArt& art) {
    const BoardSpriteName info = BoardSpriteName::Parse(spriteName);
    switch (info.kind) {
        case Kind::None:
            return std::nullopt;
        case Kind::Piece: {
            Canvas canvas(kPieceSize, kPieceSize);
            DrawPiece(canvas, info);
            return PlaceholderImage{canvas.ToSurface(), {}};
        }
        case Kind::Floor:
            return DrawFloor(info.alternate);
        case Kind::Cage:
            return DrawCage(spriteName, info, art);
        case Kind::Panel:
            return art.DrawTile(Common(spriteName, info, PlaceholderName::Kind::Tile), kPieceSize);
        case Kind::Icon: {
            // Buttons, gauges, coins and glows named after a piece or goal keep their look.
            const PlaceholderName::Kind common = PlaceholderName::Parse(spriteName).kind;
            switch (common) {
                case PlaceholderName::Kind::Button:
                case PlaceholderName::Kind::Gauge:
                case PlaceholderName::Kind::Coin:
                case PlaceholderName::Kind::Glow:
                    return art.Draw(Common(spriteName, info, common));
                default:
                    return art.Draw(Common(spriteName, info, PlaceholderName::Kind::Icon));
            }
        }
    }
    return std::nullopt;
}

void BoardArt::Register(PlaceholderArt& art) {
    PieceFrameArt::Register(art);
    art.AddRule(&BoardArt::Draw);
    EffectArt::Register(art);
}
