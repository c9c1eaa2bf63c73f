/*
 * Paints a placeholder picture for a board sprite name. Draw parses the name and its kind selects
 * the path: pieces and floors are painted here on a canvas, while cages, panels and icons go first
 * to DrawGimmick and then to the general PlaceholderArt with the board's own tint. No picture is
 * kept between calls.
 */
#include "board/view/BoardArt.h"

#include <algorithm>
#include <string>

#include "board/view/BoardArtGoals.h"
#include "board/view/BoardArtKit.h"
#include "board/view/BoardArtPanels.h"
#include "board/view/BoardArtPieces.h"
#include "board/view/BoardSpriteName.h"
#include "board/view/EffectArt.h"
#include "board/view/TimeBombArt.h"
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
using engine::Vector2;
using engine::placeholder::Centroid;
using engine::placeholder::Darker;
using engine::placeholder::Lighter;
namespace Shapes = engine::Shapes;
using Kind = BoardSpriteName::Kind;
using Mark = BoardSpriteName::Mark;

constexpr int kPieceSize = board_art::kSize;

// Sizes are fractions of `r` around the centre `c`, with y growing downwards. The layers go back
// to front (shadows, wings, antennae, body, emblem), so moving one changes what it covers.
void DrawButterfly(Canvas& canvas, int colour, int frame, Vector2 c, float r) {
    const Color base = BoardSpriteName::PieceColor(colour);
    struct Wing {
        Vector2 offset, radii;
        float rotation;
    };
    // The wings close towards the body and open again over the four frames of a beat.
    static constexpr float kOpen[4] = {1.0f, 0.8f, 0.55f, 0.8f};
    // Scales only the x values. Frame 2 gives 0.55, so an upper wing moves in from 0.46 to about
    // 0.25 of `r` and its x radius shrinks from 0.52 to about 0.29; the clamp keeps other frame
    // numbers inside the table.
    const float open = kOpen[std::clamp(frame, 0, 3)];
    const Wing wings[] = {{{-0.46f * open, -0.3f}, {0.52f * open, 0.42f}, -30},
                          {{0.46f * open, -0.3f}, {0.52f * open, 0.42f}, 30},
                          {{-0.36f * open, 0.42f}, {0.36f * open, 0.3f}, 35},
                          {{0.36f * open, 0.42f}, {0.36f * open, 0.3f}, -35}};
    // All shadows go down before any wing, otherwise a later wing's shadow would darken a wing
    // already painted.
    for (const Wing& w : wings)
        canvas.Fill(
            Shapes::Ellipse(c + w.offset * r + Vector2{0, r * 0.06f}, w.radii * r, w.rotation),
            Paint::Solid({0, 0, 0, 0.3f}));
    // The dark ellipse is larger by 0.06 of `r` on each axis, so what the coloured one leaves
    // uncovered becomes the outline.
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
    // Painted after the antennae so that it hides their lower ends: they start 0.45 of `r` above
    // the centre, and the body reaches 0.62.
    canvas.Fill(Shapes::Ellipse(c, {r * 0.13f, r * 0.62f}),
                Paint::Solid(Color::FromBytes(40, 30, 40)));
    // The colour's gem shape on the body, for players who cannot tell the colours apart.
    const Path emblem = board_art::GemShape(colour, c + Vector2{0, r * 0.05f}, r * 0.3f);
    // A white copy 1.3 times as large around the emblem's own centroid leaves a rim that sets the
    // gem off from the dark body.
    canvas.Fill(Shapes::Transformed(emblem, Centroid(emblem), 1.3f), Paint::Solid(Color::white()));
    canvas.Fill(emblem, Paint::Solid(base));
}

void DrawPiece(Canvas& canvas, const BoardSpriteName& info) {
    const Vector2 c = board_art::kCentre;
    const float r = board_art::kPieceRadius;
    if (info.mark == Mark::Butterfly) return DrawButterfly(canvas, info.colour, info.frame, c, r);
    board_art::DrawSpecial(canvas, info.colour, info.mark, c, r);
}

// The common picture of `kind` with the board name's label and colour.
PlaceholderName Common(std::string_view spriteName, const BoardSpriteName& info,
                       PlaceholderName::Kind kind) {
    // Parsing first and then overwriting keeps the remaining fields of the general name; a coin
    // also keeps the label that parsing gave it.
    PlaceholderName common = PlaceholderName::Parse(spriteName);
    common.kind = kind;
    common.tint = info.tint;
    if (kind != PlaceholderName::Kind::Coin) common.label = info.label;
    return common;
}

PlaceholderImage DrawFloor(bool alternate) {
    Canvas canvas(kPieceSize, kPieceSize, 1);
    const Color base = alternate ? Color::FromBytes(52, 66, 112) : Color::FromBytes(40, 52, 92);
    // The inner rectangle is inset by 2 on each side (2 + 92 + 2 = 96), which leaves the lighter
    // one showing as a thin edge.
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
        case Kind::Panel:
            if (auto gimmick = DrawGimmick(spriteName)) return gimmick;
            return art.DrawTile(Common(spriteName, info, PlaceholderName::Kind::Tile), kPieceSize);
        case Kind::Icon: {
            if (auto gimmick = DrawGimmick(spriteName)) return gimmick;
            // Buttons, gauges, coins and glows named after a piece or goal keep their look.
            const PlaceholderName::Kind common = PlaceholderName::Parse(spriteName).kind;
            // A name that parses as one of these four keeps that look but takes the board's tint;
            // the rest become icons.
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

// Lower-cases once for all three drawers and takes the first that answers, so a name known to two
// of them gets the earlier picture.
std::optional<PlaceholderImage> BoardArt::DrawGimmick(std::string_view spriteName) {
    const std::string lower = PlaceholderName::Lower(spriteName);
    if (auto piece = BoardArtPieces::Draw(lower)) return piece;
    if (auto panel = BoardArtPanels::Draw(lower)) return panel;
    return BoardArtGoals::Draw(lower);
}

void BoardArt::Register(PlaceholderArt& art) {
    PieceFrameArt::Register(art);
    art.AddRule(&BoardArt::Draw);
    EffectArt::Register(art);
    TimeBombArt::Register(art);
}
