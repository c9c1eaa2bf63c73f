/*
 * Paints the placeholder pictures of the board's effects, frame and backdrops. Register adds Draw
 * to a PlaceholderArt as a rule; Draw picks a painter by name and returns nothing for names it
 * does not know. A painter makes its own canvas, lays shapes on it from back to front and passes
 * it to Done, so pictures share no state. Colours come from BoardSpriteName::PieceColor, which
 * keeps effects in step with the pieces.
 */
#include "board/view/EffectArt.h"

#include <cmath>
#include <string>

#include "board/view/BoardSpriteName.h"
#include "engine/render/Canvas.h"
#include "engine/render/PlaceholderPaint.h"

namespace {

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Path;
using engine::PlaceholderImage;
using engine::Vector2;
using engine::placeholder::Done;
using engine::placeholder::Lighter;
using engine::placeholder::WithAlpha;
namespace Shapes = engine::Shapes;

constexpr Color kClear{1, 1, 1, 0};

// Fades to the same colour at alpha 0, not to another one, so the hue holds up to the rim.
void GlowAt(Canvas& canvas, Vector2 c, float r, Color color) {
    canvas.Fill(Shapes::Circle(c, r), Paint::Radial(color, c, WithAlpha(color, 0), r));
}

PlaceholderImage Glow() {
    Canvas canvas(64, 64);
    GlowAt(canvas, {32, 32}, 31, Color::white());
    GlowAt(canvas, {32, 32}, 12, Color::white());
    return Done(canvas);
}

PlaceholderImage Spark(Color color, int size) {
    Canvas canvas(size, size);
    const float h = static_cast<float>(size) / 2;
    GlowAt(canvas, {h, h}, h - 1, WithAlpha(color, 0.6f));
    // Four thin rays: at size 48 they reach 22.8 from the centre and narrow to 4.32 between tips.
    // The white disc of radius 4.8 then covers the place where they meet.
    canvas.Fill(Shapes::Star({h, h}, h * 0.95f, h * 0.18f, 4), Paint::Solid(Lighter(color, 0.5f)));
    canvas.Fill(Shapes::Circle({h, h}, h * 0.2f), Paint::Solid(Color::white()));
    return Done(canvas);
}

// Six sparks side by side, red to orange: a blast picks among them so it bursts in every
// piece colour.
PlaceholderImage SparkSheet() {
    constexpr int kSize = 48;
    Canvas canvas(6 * kSize, kSize);
    const float h = static_cast<float>(kSize) / 2;
    for (int colour = 1; colour <= 6; ++colour) {
        // Cell centres run from 24 to 264. The glow's radius of 23 stays inside the 48 wide cell,
        // so no light spills into the neighbouring spark.
        const Vector2 c{static_cast<float>(colour - 1) * kSize + h, h};
        const Color tint = BoardSpriteName::PieceColor(colour);
        GlowAt(canvas, c, h - 1, WithAlpha(tint, 0.7f));
        canvas.Fill(Shapes::Star(c, h * 0.95f, h * 0.2f, 4), Paint::Solid(Lighter(tint, 0.4f)));
        canvas.Fill(Shapes::Circle(c, h * 0.22f), Paint::Solid(Color::white()));
    }
    return Done(canvas);
}

PlaceholderImage Ring() {
    Canvas canvas(64, 64);
    // The inner circle runs the other way round and so cuts a hole, leaving a band 6 wide. The
    // gradient starts at the centre, so the band shows just its last fifth and is nearly opaque.
    canvas.Fill(std::vector<Path>{Shapes::Circle({32, 32}, 30),
                                  Shapes::Reversed(Shapes::Circle({32, 32}, 24))},
                Paint::Radial(WithAlpha(Color::white(), 0.4f), {32, 32}, Color::white(), 30));
    return Done(canvas);
}

// Six pieces of gem side by side, red to orange.
PlaceholderImage ShardSheet() {
    Canvas canvas(6 * 32, 32);
    for (int colour = 1; colour <= 6; ++colour) {
        // Cells are 32 wide and a gem spans x + 6 to x + 27, so neighbours do not touch.
        const float x = static_cast<float>(colour - 1) * 32;
        const Color c = BoardSpriteName::PieceColor(colour);
        canvas.Fill({{x + 6, 22}, {x + 16, 4}, {x + 27, 14}, {x + 20, 28}},
                    Paint::Linear(Lighter(c, 0.45f), {x + 8, 6}, c, {x + 24, 28}));
        canvas.Fill({{x + 12, 12}, {x + 16, 6}, {x + 20, 12}}, Paint::Solid({1, 1, 1, 0.8f}));
    }
    return Done(canvas);
}

// Four crumbs, white so the effect's colour tints them, larger for a stronger panel.
PlaceholderImage CrumbSheet() {
    Canvas canvas(4 * 32, 32);
    for (int i = 0; i < 4; ++i) {
        const float x = static_cast<float>(i) * 32 + 16;
        // The radii are 7, 9, 11 and 13, below the 16 a cell allows; the growing rotation sets the
        // crumbs apart in pose too.
        const float r = 7 + 2.0f * static_cast<float>(i);
        canvas.Fill(Shapes::RegularPolygon({x, 16}, r, 5, 17.0f * static_cast<float>(i)),
                    Paint::Linear(Color::white(), {x - r, 16 - r}, {0.75f, 0.75f, 0.75f, 1},
                                  {x + r, 16 + r}));
    }
    return Done(canvas);
}

// Long along y: clear edges, the colour, a white core. Kept short, since the beam is
// stretched to many times its length: the software renderer pays for every pixel.
PlaceholderImage Beam(Color color) {
    Canvas canvas(32, 96);
    // Each gradient takes two colours, so the rise and fall across the beam need two halves
    // meeting at x = 16. Nothing varies along y, so stretching lengthens the beam without
    // distorting it.
    canvas.Fill(Shapes::RoundedRect({0, 0, 16, 96}, 0),
                Paint::Linear(WithAlpha(color, 0), {0, 0}, color, {16, 0}));
    canvas.Fill(Shapes::RoundedRect({16, 0, 16, 96}, 0),
                Paint::Linear(color, {16, 0}, WithAlpha(color, 0), {32, 0}));
    canvas.Fill(Shapes::RoundedRect({12, 0, 8, 96}, 0),
                Paint::Linear(WithAlpha(Color::white(), 0.3f), {12, 0}, Color::white(), {16, 0}));
    return Done(canvas);
}

// A comet pointing along local +y.
PlaceholderImage Shot(Color color, int size) {
    Canvas canvas(size, size);
    const float s = static_cast<float>(size);
    // Points are fractions of the size, so the 48 and 96 pictures have the same shape. The head is
    // light and the tail fades to alpha 0.2.
    canvas.Fill(
        {{s * 0.5f, s * 0.05f}, {s * 0.8f, s * 0.6f}, {s * 0.5f, s * 0.95f}, {s * 0.2f, s * 0.6f}},
        Paint::Linear(Lighter(color, 0.6f), {s * 0.5f, 0}, WithAlpha(color, 0.2f), {s * 0.5f, s}));
    GlowAt(canvas, {s * 0.5f, s * 0.35f}, s * 0.3f, Color::white());
    return Done(canvas);
}

PlaceholderImage BigCross() {
    Canvas canvas(192, 192);
    const Color gold{1, 0.9f, 0.55f, 1};
    GlowAt(canvas, {96, 96}, 95, WithAlpha(gold, 0.7f));
    // The two bars overlap in the middle 24 by 24, where the second coat makes the white denser. A
    // corner radius of half the width gives round ends.
    canvas.Fill(Shapes::RoundedRect({84, 4, 24, 184}, 12),
                Paint::Solid(WithAlpha(Color::white(), 0.9f)));
    canvas.Fill(Shapes::RoundedRect({4, 84, 184, 24}, 12),
                Paint::Solid(WithAlpha(Color::white(), 0.9f)));
    return Done(canvas);
}

// Points the way pieces fall: from above (u) means down the screen.
PlaceholderImage Arrow(char from) {
    Canvas canvas(64, 64);
    const float rotation = from == 'u' ? 180 : from == 'd' ? 0 : from == 'l' ? 90 : -90;
    // The path points up and is turned about (32, 32). For 'l' the tip's offset (0, -26) turned by
    // 90 becomes (26, 0), so the arrow points right, away from where the pieces come. A letter
    // other than u, d or l points it left.
    Path arrow{{32, 6}, {56, 32}, {42, 32}, {42, 58}, {22, 58}, {22, 32}, {8, 32}};
    const float rad = rotation * engine::Mathf::Deg2Rad;
    for (Vector2& p : arrow) {
        const Vector2 d = p - Vector2{32, 32};
        p = Vector2{32 + d.x * std::cos(rad) - d.y * std::sin(rad),
                    32 + d.x * std::sin(rad) + d.y * std::cos(rad)};
    }
    canvas.Fill(Shapes::Transformed(arrow, {32, 32}, 1.08f),
                Paint::Solid({0.1f, 0.15f, 0.3f, 0.6f}));
    canvas.Fill(arrow, Paint::Solid({1, 1, 1, 0.95f}));
    return Done(canvas);
}

PlaceholderImage ChameleonFrame(int frame) {
    Canvas canvas(96, 96);
    // The radius grows by 9 per frame, 16, 25, 34 and on, while the band stays 7 wide and the
    // colour moves to the next piece colour.
    const float r = 16 + 9.0f * static_cast<float>(frame);
    const Color c = BoardSpriteName::PieceColor(frame + 1);
    canvas.Fill(std::vector<Path>{Shapes::Circle({48, 48}, r),
                                  Shapes::Reversed(Shapes::Circle({48, 48}, r - 7))},
                Paint::Solid(WithAlpha(c, 0.9f)));
    return Done(canvas);
}

// One repeat of the frame: a light rail between dark edges, with a bead in the middle.
PlaceholderImage BorderStrip() {
    Canvas canvas(64, 16, 2);
    const Color rail{0.86f, 0.8f, 0.62f, 1};
    canvas.Fill(Shapes::RoundedRect({0, 0, 64, 16}, 0), Paint::Solid({0.32f, 0.24f, 0.16f, 1}));
    // The rail leaves 3 dark units above and below. Its left and right ends are alike, so repeats
    // join without a seam.
    canvas.Fill(Shapes::RoundedRect({0, 3, 64, 10}, 0),
                Paint::Linear(Lighter(rail, 0.3f), {0, 3}, rail, {0, 13}));
    canvas.Fill(Shapes::Circle({32, 8}, 3), Paint::Solid({1, 1, 1, 0.8f}));
    return Done(canvas);
}

// A calm backdrop for the board: a vertical gradient with soft round lights.
PlaceholderImage Backdrop(bool pvp) {
    Canvas canvas(90, 160, 2);
    const Color top = pvp ? Color::FromBytes(70, 28, 60) : Color::FromBytes(34, 52, 96);
    const Color bottom = pvp ? Color::FromBytes(28, 14, 40) : Color::FromBytes(18, 26, 54);
    canvas.Fill(Shapes::RoundedRect({0, 0, 90, 160}, 0),
                Paint::Linear(top, {0, 0}, bottom, {0, 160}));
    for (const Vector2 c : {Vector2{18, 22}, Vector2{72, 48}, Vector2{30, 130}, Vector2{80, 140}})
        GlowAt(canvas, c, 16, WithAlpha(Lighter(top, 0.3f), 0.35f));
    return Done(canvas);
}

int ColourOf(std::string_view name, std::string_view stem) {
    // The caller has already matched the stem; exactly one character may follow it. "fx_beam_3"
    // gives 3, "fx_beam_12" and "fx_beam_7" give 0.
    if (name.size() != stem.size() + 1) return 0;
    const char c = name.back();
    return c >= '1' && c <= '6' ? c - '0' : 0;
}

}  // namespace

std::optional<PlaceholderImage> EffectArt::Draw(std::string_view name, engine::PlaceholderArt&) {
    // The frame and backdrop names lack the "fx_" prefix, so they must be tested before the check
    // that turns other names away.
    if (name == "board_border") return BorderStrip();
    if (name == "bg_match" || name == "bg_pvp") return Backdrop(name == "bg_pvp");
    if (!name.starts_with("fx_")) return std::nullopt;
    if (name == "fx_glow") return Glow();
    if (name == "fx_spark") return Spark(Color::white(), 48);
    if (name == "fx_spark_sheet") return SparkSheet();
    if (name == "fx_ring") return Ring();
    if (name == "fx_shard_sheet") return ShardSheet();
    if (name == "fx_crumb_sheet") return CrumbSheet();
    if (name == "fx_cross_big") return BigCross();
    // "fx_arrow_" has nine characters, so a length of ten means exactly one direction letter.
    if (name.starts_with("fx_arrow_") && name.size() == 10) return Arrow(name.back());
    for (const std::string_view stem : {"fx_beam_", "fx_shot_", "fx_bigshot_", "fx_chameleon_"}) {
        if (!name.starts_with(stem)) continue;
        const int colour = ColourOf(name, stem);
        if (colour == 0) return std::nullopt;
        const Color c = BoardSpriteName::PieceColor(colour);
        if (stem == "fx_beam_") return Beam(c);
        if (stem == "fx_shot_") return Shot(c, 48);
        if (stem == "fx_bigshot_") return Shot(c, 96);
        // The digit counts from 1, the frame from 0: "fx_chameleon_3" is frame 2, with radius 34
        // and piece colour 3.
        return ChameleonFrame(colour - 1);
    }
    return std::nullopt;
}

void EffectArt::Register(engine::PlaceholderArt& art) {
    art.AddRule(&EffectArt::Draw);
}
