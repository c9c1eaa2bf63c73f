/*
 * Paints placeholder pictures of the board's pieces from filled vector shapes, so a piece can be
 * shown by sprite name alone. A lower-cased name is looked up in two tables, first names ending in
 * a digit from 1 to 6, then fixed names, and the matching function paints around a centre c. Every
 * measure is a fraction of the radius r, so a picture scales as a whole, and y grows downwards.
 * Later fills cover earlier ones, which makes the order of statements the depth order. Nothing is
 * kept between calls except the constant tables.
 */
#include "board/view/BoardArtPieces.h"

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "board/view/BoardArtKit.h"
#include "engine/render/PlaceholderPaint.h"

namespace {

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Path;
using engine::PlaceholderImage;
using engine::Vector2;
using engine::placeholder::Darker;
using engine::placeholder::Lighter;
using engine::placeholder::WithAlpha;
namespace Shapes = engine::Shapes;
namespace Mathf = engine::Mathf;
using board_art::Eye;
using board_art::Line;
using board_art::Polar;
using board_art::Rgb;
using board_art::Shaded;

// A body whose top is a half circle and whose bottom hangs in `waves` rounded tails: the
// jelly monster and the ghost.
Path Blob(Vector2 c, float r, float bottom, int waves, float waveDepth) {
    // The outline runs over the top from left to right, down the right side, then back along the
    // bottom from right to left. The left side is never added; it is the closing edge from the
    // last tail to the first arc point.
    Path path;
    for (int i = 0; i <= 16; ++i) path.push_back(Polar(c, r, 180.0f + 180.0f * i / 16.0f));
    path.push_back({c.x + r, c.y + bottom});
    // The tails share the full width 2r equally, so 4 waves on a radius of 0.86r give tails 0.43r
    // wide.
    const float step = 2 * r / static_cast<float>(waves);
    for (int w = 0; w < waves; ++w) {
        const float right = c.x + r - step * static_cast<float>(w);
        // Starts at 1 because the point at t = 0 is already in the path, either as the corner
        // above or as the end of the previous tail. The sine is 0 at both ends of a tail and 1 at
        // i = 3, so tails meet at the bottom line and hang waveDepth below it in the middle.
        for (int i = 1; i <= 6; ++i) {
            const float t = static_cast<float>(i) / 6.0f;
            path.push_back({right - step * t, c.y + bottom + std::sin(t * Mathf::PI) * waveDepth});
        }
    }
    return Shapes::Clockwise(std::move(path));
}

// Builds the ring from layers: shadow, dough, icing, sprinkles and a highlight. Each ring is an
// outer outline plus a reversed inner circle, and the opposite winding is what keeps the hole
// unpainted.
void DrawDonut(Canvas& canvas, Vector2 c, float r) {
    const Color dough = Rgb(214, 150, 80);
    const Color icing = Rgb(255, 130, 190);
    // Only the outer circle is shifted down for the shadow. Its hole stays on c, so the shadow
    // does not show through the hole of the dough.
    canvas.Fill(std::vector<Path>{Shapes::Circle(c + Vector2{0, r * 0.08f}, r * 0.92f),
                                  Shapes::Reversed(Shapes::Circle(c, r * 0.3f))},
                Paint::Solid({0, 0, 0, 0.3f}));
    canvas.Fill(std::vector<Path>{Shapes::Circle(c, r * 0.92f),
                                  Shapes::Reversed(Shapes::Circle(c, r * 0.3f))},
                Paint::Radial(Lighter(dough, 0.2f), c, Darker(dough, 0.35f), r));
    // Icing with a wavy edge over the top of the ring.
    Path outer;
    // 48 points at 7.5 degrees close the full 360. The sine moves the edge between 0.73r and
    // 0.83r, which keeps the icing inside the 0.92r dough, with a rim of dough showing all round.
    for (int i = 0; i < 48; ++i)
        outer.push_back(Polar(c, r * (0.78f + 0.05f * std::sin(i * 1.9f)), i * 7.5f));
    canvas.Fill(
        std::vector<Path>{Shapes::Clockwise(outer), Shapes::Reversed(Shapes::Circle(c, r * 0.4f))},
        Paint::Linear(Lighter(icing, 0.3f), c - Vector2{0, r}, Darker(icing, 0.1f),
                      c + Vector2{0, r}));
    const Color sprinkles[] = {Rgb(255, 255, 255), Rgb(90, 200, 255), Rgb(255, 230, 60),
                               Rgb(120, 230, 120), Rgb(160, 90, 230)};
    // 14 steps of 25.7 degrees come to 359.8, so the sprinkles go round once without landing on
    // each other. The two alternating radii both lie between the icing's inner edge at 0.4r and
    // its lowest outer edge at 0.73r.
    for (int i = 0; i < 14; ++i) {
        const float angle = i * 25.7f + 10.0f;
        const float radius = r * (i % 2 == 0 ? 0.52f : 0.66f);
        const Vector2 at = Polar(c, radius, angle);
        canvas.Fill(Shapes::Ellipse(at, {r * 0.1f, r * 0.035f}, angle * 2.3f),
                    Paint::Solid(sprinkles[i % 5]));
    }
    canvas.Fill(Shapes::Ellipse(c + Vector2{-r * 0.4f, -r * 0.55f}, {r * 0.2f, r * 0.08f}, -30),
                Paint::Solid({1, 1, 1, 0.6f}));
}

// Stacks a shadow, a dark rim and a pale disc, then lays the two coloured arms on the disc and a
// highlight over everything.
void DrawSpiral(Canvas& canvas, Vector2 c, float r) {
    canvas.Fill(Shapes::Circle(c + Vector2{0, r * 0.08f}, r * 0.9f), Paint::Solid({0, 0, 0, 0.3f}));
    canvas.Fill(Shapes::Circle(c, r * 0.9f), Paint::Solid(Rgb(120, 40, 110)));
    canvas.Fill(
        Shapes::Circle(c, r * 0.82f),
        Paint::Radial(Rgb(255, 250, 245), c - Vector2{r * 0.3f, r * 0.3f}, Rgb(250, 215, 235), r));
    // The arms differ only in the last argument, 0 against 180, which sets them opposite each
    // other so that the second does not cover the first.
    const Path first = board_art::SpiralPoints(c, r * 0.74f, 2.2f, 0);
    const Path second = board_art::SpiralPoints(c, r * 0.74f, 2.2f, 180);
    canvas.Fill(Shapes::Stroke(first, r * 0.2f), Paint::Solid(Rgb(240, 50, 120)));
    canvas.Fill(Shapes::Stroke(second, r * 0.2f), Paint::Solid(Rgb(60, 170, 240)));
    canvas.Fill(Shapes::Ellipse(c + Vector2{-r * 0.35f, -r * 0.5f}, {r * 0.24f, r * 0.1f}, -30),
                Paint::Solid({1, 1, 1, 0.7f}));
}

// A gift box in the piece colour with a big question mark.
void DrawMystery(Canvas& canvas, int colour, Vector2 c, float r) {
    const Color tint = BoardSpriteName::PieceColor(colour);
    Shaded(canvas,
           Shapes::RoundedRect({c.x - r * 0.78f, c.y - r * 0.5f, r * 1.56f, r * 1.36f}, r * 0.12f),
           tint);
    // The lid comes after the box because it overlaps it: the box starts at -0.5r and the lid
    // reaches down to -0.36r. It is also wider, 1.8r against 1.56r, which gives the overhang.
    Shaded(canvas,
           Shapes::RoundedRect({c.x - r * 0.9f, c.y - r * 0.78f, r * 1.8f, r * 0.42f}, r * 0.1f),
           Lighter(tint, 0.15f));
    const Color ribbon = Rgb(255, 240, 200);
    // The ribbon runs from the lid's top at -0.78r to the box's bottom at 0.86r. It is partly
    // transparent, so the piece colour still shows through it.
    canvas.Fill(Shapes::RoundedRect({c.x - r * 0.13f, c.y - r * 0.78f, r * 0.26f, r * 1.64f}, 2),
                Paint::Solid(WithAlpha(ribbon, 0.55f)));
    // The question mark: an arc, a stem and a dot, outlined so it reads on every colour.
    Path hook;
    // The arc sweeps 220 degrees, from 190 over the top to 410, which is 50 degrees past a full
    // turn. The point added after the loop pulls the line back to the middle as the stem.
    for (int i = 0; i <= 12; ++i)
        hook.push_back(Polar(c + Vector2{0, -r * 0.08f}, r * 0.3f, 190.0f + 220.0f * i / 12.0f));
    hook.push_back(c + Vector2{0, r * 0.3f});
    // The dark pass must come first. The widths 0.3r and 0.17r leave a dark edge of 0.065r on each
    // side of the white, and the dot's radius follows the width so that it gets an outline too.
    for (const auto& [width, color] :
         {std::pair{r * 0.3f, Darker(tint, 0.6f)}, std::pair{r * 0.17f, Color::white()}}) {
        canvas.Fill(Shapes::Stroke(hook, width), Paint::Solid(color));
        canvas.Fill(Shapes::Circle(c + Vector2{0, r * 0.6f}, width * 0.6f), Paint::Solid(color));
    }
}

// Paints from back to front: tail, legs, body, head, then the markings and the eye. The legs go
// before the body so that it hides their upper ends.
void DrawChameleon(Canvas& canvas, int colour, Vector2 c, float r) {
    const Color tint = BoardSpriteName::PieceColor(colour);
    const Color dark = Darker(tint, 0.45f);
    // The curled tail first, behind the body.
    const Path tail =
        board_art::SpiralPoints(c + Vector2{r * 0.5f, r * 0.38f}, r * 0.38f, 1.3f, 180);
    // The same path is stroked twice, wide and dark, then narrower in the piece colour, leaving a
    // dark rim of 0.05r on each side.
    canvas.Fill(Shapes::Stroke(tail, r * 0.26f), Paint::Solid(dark));
    canvas.Fill(Shapes::Stroke(tail, r * 0.16f), Paint::Solid(tint));
    for (float x : {-0.35f, 0.25f})
        canvas.Fill(Shapes::Ellipse(c + Vector2{r * x, r * 0.55f}, {r * 0.14f, r * 0.22f}, 15),
                    Paint::Solid(dark));
    Shaded(canvas, Shapes::Ellipse(c + Vector2{0, r * 0.18f}, {r * 0.72f, r * 0.46f}, -8), tint);
    Shaded(canvas, Shapes::Ellipse(c + Vector2{-r * 0.42f, -r * 0.12f}, {r * 0.46f, r * 0.4f}, -20),
           tint);
    // Spots along the back and the crest.
    for (float x : {-0.05f, 0.2f, 0.45f})
        canvas.Fill(Shapes::Circle(c + Vector2{r * x, r * 0.02f}, r * 0.08f),
                    Paint::Solid(Lighter(tint, 0.45f)));
    canvas.Fill(Shapes::Star(c + Vector2{-r * 0.25f, -r * 0.5f}, r * 0.2f, r * 0.08f, 3, -20),
                Paint::Solid(dark));
    // The turret eye that gives it away.
    canvas.Fill(Shapes::Circle(c + Vector2{-r * 0.38f, -r * 0.22f}, r * 0.3f),
                Paint::Solid(Lighter(tint, 0.2f)));
    Eye(canvas, c + Vector2{-r * 0.4f, -r * 0.22f}, r * 0.2f, {-0.6f, 0.2f});
    Line(canvas, {c + Vector2{-r * 0.84f, r * 0.05f}, c + Vector2{-r * 0.62f, r * 0.16f}},
         r * 0.06f, Darker(tint, 0.65f));
}

// The face is laid over a four-tailed blob whose tails end at 0.02r + 0.62r + 0.16r = 0.8r below
// c. Tongue and teeth have to follow the dark mouth, since they are painted on top of it.
void DrawJellyMon(Canvas& canvas, int colour, Vector2 c, float r) {
    const Color tint = BoardSpriteName::PieceColor(colour);
    Shaded(canvas, Blob(c + Vector2{0, r * 0.02f}, r * 0.86f, r * 0.62f, 4, r * 0.16f), tint);
    Eye(canvas, c + Vector2{-r * 0.32f, -r * 0.25f}, r * 0.22f, {0.3f, 0.3f});
    Eye(canvas, c + Vector2{r * 0.32f, -r * 0.25f}, r * 0.22f, {-0.3f, 0.3f});
    canvas.Fill(Shapes::Ellipse(c + Vector2{0, r * 0.28f}, {r * 0.36f, r * 0.2f}),
                Paint::Solid(Rgb(90, 20, 40)));
    canvas.Fill(Shapes::Ellipse(c + Vector2{0, r * 0.38f}, {r * 0.2f, r * 0.08f}),
                Paint::Solid(Rgb(240, 100, 120)));
    // The half turn of 180 points the triangles downwards, so they hang as teeth from the upper
    // edge of the mouth.
    for (float x : {-0.16f, 0.16f})
        canvas.Fill(Shapes::RegularPolygon(c + Vector2{r * x, r * 0.14f}, r * 0.08f, 3, 180),
                    Paint::Solid(Color::white()));
}

// Both states share one body. The burst state adds a glow behind it, lifts the arms and opens the
// mouth from a small circle into a taller oval.
void DrawGhost(Canvas& canvas, bool burst, Vector2 c, float r) {
    // The glow reaches 1.1r, past the nominal radius, so r is not a hard limit for what gets
    // painted. It fades to the same violet at zero alpha, which keeps the hue unchanged towards
    // the edge.
    if (burst)
        canvas.Fill(
            Shapes::Circle(c, r * 1.1f),
            Paint::Radial(Rgb(200, 160, 255), c, WithAlpha(Rgb(200, 160, 255), 0), r * 1.1f));
    const Path sheet = Blob(c + Vector2{0, -r * 0.05f}, r * 0.72f, r * 0.7f, 3, r * 0.2f);
    // One outline serves three fills: moved down as the shadow, at full size as the violet edge,
    // and shrunk to 0.92 as the white sheet. The edge is what the smaller copy leaves uncovered.
    canvas.Fill(Shapes::Transformed(sheet, c, 1.0f, {0, r * 0.1f}), Paint::Solid({0, 0, 0, 0.25f}));
    canvas.Fill(sheet, Paint::Solid(Rgb(150, 140, 190)));
    canvas.Fill(
        Shapes::Transformed(sheet, c, 0.92f),
        Paint::Linear(Color::white(), c - Vector2{0, r}, Rgb(215, 210, 240), c + Vector2{0, r}));
    // Little arms held out.
    for (float side : {-1.0f, 1.0f})
        canvas.Fill(Shapes::Ellipse(c + Vector2{side * r * 0.72f, r * (burst ? -0.05f : 0.2f)},
                                    {r * 0.18f, r * 0.1f}, side * (burst ? -40.0f : 30.0f)),
                    Paint::Solid(Rgb(235, 232, 250)));
    const Color face = Rgb(40, 30, 70);
    for (float side : {-1.0f, 1.0f})
        canvas.Fill(
            Shapes::Ellipse(c + Vector2{side * r * 0.26f, -r * 0.2f}, {r * 0.11f, r * 0.17f}),
            Paint::Solid(face));
    canvas.Fill(Shapes::Ellipse(c + Vector2{0, r * 0.18f},
                                burst ? Vector2{r * 0.16f, r * 0.2f} : Vector2{r * 0.1f, r * 0.1f}),
                Paint::Solid(face));
    for (float side : {-1.0f, 1.0f})
        canvas.Fill(Shapes::Circle(c + Vector2{side * r * 0.45f, r * 0.02f}, r * 0.08f),
                    Paint::Solid(Rgb(255, 170, 200)));
}

// The shaft runs along the diagonal from the bow at upper left to the tip at lower right, and both
// teeth start from points on that line.
void DrawKey(Canvas& canvas, int colour, Vector2 c, float r) {
    const Color tint = BoardSpriteName::PieceColor(colour);
    const Vector2 bow = c + Vector2{-r * 0.42f, -r * 0.42f};
    const Vector2 tip = c + Vector2{r * 0.66f, r * 0.66f};
    // The teeth hang off the shaft across its direction.
    const Vector2 across{r * 0.2f, -r * 0.2f};
    const Vector2 tooth1 = c + Vector2{r * 0.5f, r * 0.5f};
    const Vector2 tooth2 = c + Vector2{r * 0.24f, r * 0.24f};
    // The whole key is painted dark and enlarged, then again in the piece colour. Finishing one
    // pass before the next keeps the outline of a tooth from cutting across the shaft.
    for (const auto& [grow, color] :
         {std::pair{r * 0.12f, Darker(tint, 0.55f)}, std::pair{0.0f, tint}}) {
        Line(canvas, {bow, tip}, r * 0.22f + grow, color);
        Line(canvas, {tooth1, tooth1 + across}, r * 0.18f + grow, color);
        Line(canvas, {tooth2, tooth2 + across * 0.8f}, r * 0.18f + grow, color);
        // Grow is halved here because it is added to a radius, while in the lines above it is
        // added to a full width; both give an edge of 0.06r. The hole shrinks by the same amount,
        // from 0.17r to 0.11r, so it gets a dark edge too.
        canvas.Fill(
            std::vector<Path>{Shapes::Circle(bow, r * 0.42f + grow * 0.5f),
                              Shapes::Reversed(Shapes::Circle(bow, r * 0.17f - grow * 0.5f))},
            Paint::Solid(color));
    }
    canvas.Fill(std::vector<Path>{Shapes::Circle(bow, r * 0.34f),
                                  Shapes::Reversed(Shapes::Circle(bow, r * 0.24f))},
                Paint::Solid(Lighter(tint, 0.4f)));
    Line(canvas, {bow + Vector2{r * 0.3f, r * 0.24f}, tip - Vector2{r * 0.08f, r * 0.14f}},
         r * 0.06f, WithAlpha(Color::white(), 0.6f));
}

// The star uses the same offset centre as the bomb body, so the two must be moved together.
void DrawBonusBomb(Canvas& canvas, Vector2 c, float r) {
    board_art::DrawBombBody(canvas, c + Vector2{-r * 0.05f, r * 0.12f}, r * 0.62f,
                            Rgb(250, 190, 40), 0.5f);
    canvas.Fill(Shapes::Star(c + Vector2{-r * 0.05f, r * 0.12f}, r * 0.32f, r * 0.14f, 5),
                Paint::Solid(Color::white()));
}

void DrawBonusCross(Canvas& canvas, Vector2 c, float r) {
    const Color gold = Rgb(250, 190, 40);
    canvas.Fill(Shapes::Circle(c, r * 0.95f),
                Paint::Radial(WithAlpha(gold, 0.7f), c, WithAlpha(gold, 0), r));
    // Each bar is a dark line with a lighter, narrower one on it. The second bar's dark edge
    // therefore crosses the first bar, and the star is painted last over that crossing.
    for (float angle : {0.0f, 90.0f}) {
        const Vector2 half = Polar({}, r * 0.9f, angle);
        Line(canvas, {c - half, c + half}, r * 0.34f, Darker(gold, 0.45f));
        Line(canvas, {c - half, c + half}, r * 0.22f, Lighter(gold, 0.5f));
    }
    canvas.Fill(Shapes::Star(c, r * 0.42f, r * 0.2f, 5), Paint::Solid(Color::white()));
}

// A round cake seen from the side: its top as an ellipse over its body.
void Cylinder(Canvas& canvas, Vector2 top, float halfWidth, float height, Color side, Color cover) {
    // The ellipses are 0.35 times as high as they are wide, and `top` is the centre of the upper
    // one. The shape therefore spans from tilt above `top` to height plus tilt below it, more than
    // the height alone.
    const float tilt = halfWidth * 0.35f;
    // Bottom ellipse, side, then cover: the side hides the upper half of the bottom ellipse, and
    // the cover hides the straight upper edge of the side.
    canvas.Fill(Shapes::Ellipse(top + Vector2{0, height}, {halfWidth, tilt}),
                Paint::Solid(Darker(side, 0.3f)));
    canvas.Fill(Shapes::RoundedRect({top.x - halfWidth, top.y, halfWidth * 2, height}, 0),
                Paint::Linear(Lighter(side, 0.2f), top - Vector2{halfWidth, 0}, Darker(side, 0.2f),
                              top + Vector2{halfWidth, 0}));
    canvas.Fill(Shapes::Ellipse(top, {halfWidth, tilt}), Paint::Solid(cover));
}

// Two circles round off the shoulders and the polygon forms the tapering body; all three use one
// red so that they merge. The berry is 2s wide and its tip lies 1.1s below c.
void DrawStrawberry(Canvas& canvas, Vector2 c, float s) {
    const Path berry = {c + Vector2{-s, -s * 0.5f}, c + Vector2{s, -s * 0.5f},
                        c + Vector2{s * 0.5f, s * 0.6f}, c + Vector2{0, s * 1.1f},
                        c + Vector2{-s * 0.5f, s * 0.6f}};
    canvas.Fill(Shapes::Circle(c + Vector2{-s * 0.45f, -s * 0.35f}, s * 0.55f),
                Paint::Solid(Rgb(230, 30, 50)));
    canvas.Fill(Shapes::Circle(c + Vector2{s * 0.45f, -s * 0.35f}, s * 0.55f),
                Paint::Solid(Rgb(230, 30, 50)));
    canvas.Fill(berry, Paint::Solid(Rgb(230, 30, 50)));
    for (const Vector2 seed :
         {Vector2{-0.4f, 0}, Vector2{0.35f, 0.05f}, Vector2{0, 0.45f}, Vector2{0, -0.2f}})
        canvas.Fill(Shapes::Ellipse(c + seed * s, {s * 0.08f, s * 0.12f}),
                    Paint::Solid(Rgb(255, 230, 120)));
    canvas.Fill(Shapes::Star(c + Vector2{0, -s * 0.75f}, s * 0.6f, s * 0.2f, 5),
                Paint::Solid(Rgb(60, 170, 60)));
}

// Here the number from the name picks the kind of food, not a colour. Names only yield 1 to 6, so
// the default branch is food 6.
void DrawFood(Canvas& canvas, int food, Vector2 c, float r) {
    switch (food) {
        case 1: {  // strawberry cake: a slice with its layers and a berry on top
            const Path slice = {
                c + Vector2{-r * 0.85f, -r * 0.1f}, c + Vector2{r * 0.55f, -r * 0.45f},
                c + Vector2{r * 0.85f, -r * 0.2f}, c + Vector2{r * 0.85f, r * 0.65f},
                c + Vector2{-r * 0.85f, r * 0.65f}};
            Shaded(canvas, slice, Rgb(250, 215, 140));
            for (float y : {0.12f, 0.4f})
                canvas.Fill(
                    Shapes::RoundedRect({c.x - r * 0.78f, c.y + r * y, r * 1.56f, r * 0.1f}, 2),
                    Paint::Solid(Rgb(255, 120, 150)));
            // The cream follows the slice's top edges and ends 0.18r below them at both sides, for
            // example from -0.1r to 0.08r on the left.
            canvas.Fill(std::vector<Path>{Path{
                            c + Vector2{-r * 0.85f, -r * 0.1f}, c + Vector2{r * 0.55f, -r * 0.45f},
                            c + Vector2{r * 0.85f, -r * 0.2f}, c + Vector2{r * 0.85f, -r * 0.02f},
                            c + Vector2{-r * 0.85f, r * 0.08f}}},
                        Paint::Solid(Rgb(255, 250, 245)));
            // With s = 0.3r the tip of the berry lies at -0.62r + 0.33r = -0.29r, while the
            // slice's top edge there is at about -0.35r, so the berry sits slightly sunk into the
            // cream.
            DrawStrawberry(canvas, c + Vector2{r * 0.15f, -r * 0.62f}, r * 0.3f);
            return;
        }
        case 2: {  // chocolate: a bar of squares half out of its foil
            const Color choc = Rgb(120, 65, 35);
            Shaded(canvas,
                   Shapes::RoundedRect({c.x - r * 0.62f, c.y - r * 0.85f, r * 1.24f, r * 1.6f},
                                       r * 0.1f),
                   choc);
            // Squares are placed every 0.54r across and 0.42r down, which leaves gaps of 0.08r
            // both ways. The gradient is tied to the whole bar and not to each square, so lower
            // rows come out darker.
            for (int row = 0; row < 3; ++row)
                for (int col = 0; col < 2; ++col)
                    canvas.Fill(Shapes::RoundedRect(
                                    {c.x - r * 0.52f + col * r * 0.54f,
                                     c.y - r * 0.75f + row * r * 0.42f, r * 0.46f, r * 0.34f},
                                    r * 0.06f),
                                Paint::Linear(Lighter(choc, 0.25f), {0, c.y - r},
                                              Darker(choc, 0.2f), {0, c.y + r}));
            // The foil has to follow the squares: it starts at 0.35r and covers the end of the
            // last row, which reaches 0.43r.
            canvas.Fill(
                Shapes::RoundedRect({c.x - r * 0.7f, c.y + r * 0.35f, r * 1.4f, r * 0.55f},
                                    r * 0.06f),
                Paint::Linear(Rgb(240, 240, 250), {c.x - r, 0}, Rgb(150, 160, 180), {c.x + r, 0}));
            canvas.Fill(
                Shapes::RoundedRect({c.x - r * 0.7f, c.y + r * 0.48f, r * 1.4f, r * 0.14f}, 1),
                Paint::Solid(Rgb(220, 40, 60)));
            return;
        }
        case 3:  // mint cake: green with a chocolate drip and a leaf
            Cylinder(canvas, c + Vector2{0, -r * 0.25f}, r * 0.82f, r * 0.85f, Rgb(120, 220, 180),
                     Rgb(90, 50, 30));
            // The drips have the cover's colour and begin within its ellipse, so they read as
            // icing running down the side.
            for (float x : {-0.6f, -0.2f, 0.2f, 0.6f})
                canvas.Fill(Shapes::Ellipse(c + Vector2{r * x, r * 0.0f}, {r * 0.14f, r * 0.22f}),
                            Paint::Solid(Rgb(90, 50, 30)));
            for (const Vector2 chip :
                 {Vector2{-0.5f, 0.4f}, Vector2{0.1f, 0.3f}, Vector2{0.5f, 0.45f}})
                canvas.Fill(Shapes::Circle(c + chip * r, r * 0.06f), Paint::Solid(Rgb(70, 40, 25)));
            canvas.Fill(
                Shapes::Ellipse(c + Vector2{r * 0.15f, -r * 0.35f}, {r * 0.28f, r * 0.12f}, -30),
                Paint::Solid(Rgb(40, 170, 80)));
            return;
        case 4: {  // parfait: layers in a glass with a cherry
            canvas.Fill(
                Shapes::RoundedRect({c.x - r * 0.08f, c.y + r * 0.4f, r * 0.16f, r * 0.4f}, 2),
                Paint::Solid(Rgb(200, 230, 245)));
            canvas.Fill(Shapes::Ellipse(c + Vector2{0, r * 0.82f}, {r * 0.45f, r * 0.12f}),
                        Paint::Solid(Rgb(200, 230, 245)));
            const Path glass = {c + Vector2{-r * 0.7f, -r * 0.45f},
                                c + Vector2{r * 0.7f, -r * 0.45f}, c + Vector2{r * 0.3f, r * 0.45f},
                                c + Vector2{-r * 0.3f, r * 0.45f}};
            // The layers are plain rectangles wider than the glass; the clip cuts them to its
            // slanted sides.
            canvas.SetClip(std::span<const Path>(&glass, 1));
            const Color layers[] = {Rgb(255, 240, 220), Rgb(240, 70, 110), Rgb(255, 250, 250),
                                    Rgb(130, 70, 40)};
            // Four steps of 0.225r fill the glass from -0.45r to 0.45r. Each layer is 0.23r high,
            // so neighbours overlap a little and no gap shows between them.
            for (int i = 0; i < 4; ++i)
                canvas.Fill(Shapes::RoundedRect(
                                {c.x - r, c.y - r * 0.45f + i * r * 0.225f, r * 2, r * 0.23f}, 0),
                            Paint::Solid(layers[i]));
            // The clip must be lifted before the cream and cherry, which rise above the rim and
            // would be cut off. Left set, it would also limit whatever is painted on this canvas
            // next.
            canvas.ClearClip();
            canvas.Fill(Shapes::Ellipse(c + Vector2{0, -r * 0.5f}, {r * 0.62f, r * 0.25f}),
                        Paint::Solid(Color::white()));
            canvas.Fill(Shapes::Ellipse(c + Vector2{0, -r * 0.7f}, {r * 0.38f, r * 0.2f}),
                        Paint::Solid(Color::white()));
            Line(canvas, {c + Vector2{0, -r * 0.9f}, c + Vector2{r * 0.15f, -r * 1.05f}}, r * 0.05f,
                 Rgb(60, 140, 50));
            canvas.Fill(Shapes::Circle(c + Vector2{0, -r * 0.86f}, r * 0.16f),
                        Paint::Solid(Rgb(220, 20, 40)));
            return;
        }
        case 5:  // white cake: two tiers with a candle
            Cylinder(canvas, c + Vector2{0, r * 0.1f}, r * 0.85f, r * 0.6f, Rgb(245, 240, 235),
                     Rgb(255, 255, 255));
            // The upper tier's base is at -0.35r + 0.45r = 0.1r, exactly the centre of the lower
            // tier's top. Changing one tier's position or height means adjusting the other.
            Cylinder(canvas, c + Vector2{0, -r * 0.35f}, r * 0.55f, r * 0.45f, Rgb(245, 240, 235),
                     Rgb(255, 255, 255));
            for (float x : {-0.6f, -0.2f, 0.2f, 0.6f})
                canvas.Fill(Shapes::Circle(c + Vector2{r * x, r * 0.5f}, r * 0.07f),
                            Paint::Solid(Rgb(255, 140, 170)));
            canvas.Fill(
                Shapes::RoundedRect({c.x - r * 0.06f, c.y - r * 0.8f, r * 0.12f, r * 0.4f}, 2),
                Paint::Solid(Rgb(120, 180, 255)));
            canvas.Fill(Shapes::Ellipse(c + Vector2{0, -r * 0.9f}, {r * 0.08f, r * 0.14f}),
                        Paint::Solid(Rgb(255, 190, 40)));
            return;
        // The parts are stacked from the bottom up, each overlapping the one before, so that no
        // background shows between them.
        default: {  // hamburger: buns, lettuce, cheese and the patty
            canvas.Fill(Shapes::RoundedRect({c.x - r * 0.8f, c.y + r * 0.35f, r * 1.6f, r * 0.35f},
                                            r * 0.15f),
                        Paint::Solid(Rgb(220, 150, 70)));
            canvas.Fill(Shapes::RoundedRect({c.x - r * 0.85f, c.y + r * 0.08f, r * 1.7f, r * 0.3f},
                                            r * 0.14f),
                        Paint::Solid(Rgb(110, 55, 30)));
            canvas.Fill(Path{c + Vector2{-r * 0.8f, r * 0.0f}, c + Vector2{r * 0.8f, r * 0.0f},
                             c + Vector2{r * 0.2f, r * 0.22f}},
                        Paint::Solid(Rgb(255, 200, 40)));
            Path lettuce;
            // The 17 points alternate between -0.02r and 0.1r for a frilled lower edge. The two
            // points after the loop close the leaf at -0.12r, just under the bun's flat edge at
            // -0.1r.
            for (int i = 0; i <= 16; ++i)
                lettuce.push_back(c + Vector2{-r * 0.9f + r * 1.8f * i / 16.0f,
                                              r * (i % 2 == 0 ? -0.02f : 0.1f)});
            lettuce.push_back(c + Vector2{r * 0.9f, -r * 0.12f});
            lettuce.push_back(c + Vector2{-r * 0.9f, -r * 0.12f});
            canvas.Fill(Shapes::Clockwise(lettuce), Paint::Solid(Rgb(90, 200, 70)));
            Path bun;
            for (int i = 0; i <= 16; ++i)
                bun.push_back(
                    Polar(c + Vector2{0, -r * 0.1f}, r * 0.82f, 180.0f + 180.0f * i / 16.0f));
            bun = Shapes::Clockwise(bun);
            Shaded(canvas, bun, Rgb(230, 160, 70));
            for (const Vector2 seed : {Vector2{-0.4f, -0.5f}, Vector2{0, -0.7f},
                                       Vector2{0.4f, -0.45f}, Vector2{-0.1f, -0.35f}})
                canvas.Fill(Shapes::Ellipse(c + seed * r, {r * 0.07f, r * 0.04f}, 20),
                            Paint::Solid(Rgb(255, 245, 210)));
            return;
        }
    }
}

// One row of the numbered-name table. The int passed to draw is the digit from the name, and each
// function decides whether it means a colour or a kind.
struct ColouredRule {
    std::string_view prefix;
    void (*draw)(Canvas&, int, Vector2, float);
};

// "<prefix><d>" with d one digit from 1 to 6; 0 otherwise.
int ColourOf(std::string_view lower, std::string_view prefix) {
    // Requiring exactly one extra character rejects longer names and guarantees that back() has
    // something to read. With the prefix "item_key_", "item_key_3" gives 3, while "item_key_12"
    // and "item_key_7" both give 0.
    if (lower.size() != prefix.size() + 1 || lower.substr(0, prefix.size()) != prefix) return 0;
    const char d = lower.back();
    return d >= '1' && d <= '6' ? d - '0' : 0;
}

// The ears, with their inner discs, go before the head so that it covers their lower parts. The
// face is then laid on top.
void DrawBear(Canvas& canvas, int colour, Vector2 c, float r) {
    const Color tint = BoardSpriteName::PieceColor(colour);
    for (float side : {-1.0f, 1.0f}) {
        const Vector2 ear = c + Vector2{side * r * 0.58f, -r * 0.52f};
        Shaded(canvas, Shapes::Circle(ear, r * 0.3f), tint);
        canvas.Fill(Shapes::Circle(ear, r * 0.15f), Paint::Solid(Darker(tint, 0.25f)));
    }
    Shaded(canvas, Shapes::Ellipse(c + Vector2{0, r * 0.1f}, {r * 0.8f, r * 0.72f}), tint);
    canvas.Fill(Shapes::Ellipse(c + Vector2{0, r * 0.36f}, {r * 0.36f, r * 0.26f}),
                Paint::Solid(Lighter(tint, 0.55f)));
    canvas.Fill(Shapes::Ellipse(c + Vector2{0, r * 0.26f}, {r * 0.13f, r * 0.09f}),
                Paint::Solid(Rgb(50, 30, 30)));
    Line(canvas,
         {c + Vector2{-r * 0.12f, r * 0.46f}, c + Vector2{0, r * 0.4f},
          c + Vector2{r * 0.12f, r * 0.46f}},
         r * 0.05f, Rgb(50, 30, 30));
    for (float side : {-1.0f, 1.0f}) {
        canvas.Fill(Shapes::Circle(c + Vector2{side * r * 0.32f, -r * 0.05f}, r * 0.1f),
                    Paint::Solid(Rgb(40, 25, 30)));
        // The shift of -0.03r is not multiplied by side, so both eyes catch the light from the
        // same direction instead of mirroring each other.
        canvas.Fill(
            Shapes::Circle(c + Vector2{side * r * 0.32f - r * 0.03f, -r * 0.08f}, r * 0.035f),
            Paint::Solid(Color::white()));
    }
}

void DrawTimeBomb(Canvas& canvas, int colour, Vector2 c, float r) {
    const Vector2 body = c + Vector2{-r * 0.05f, r * 0.14f};
    const float br = r * 0.64f;
    board_art::DrawBombBody(canvas, body, br, Lighter(BoardSpriteName::PieceColor(colour), 0.1f),
                            0.45f);
    // A clock face in the middle, left blank for the moves that remain.
    canvas.Fill(Shapes::Circle(body, br * 0.5f), Paint::Solid(Rgb(40, 30, 40)));
    canvas.Fill(Shapes::Circle(body, br * 0.43f), Paint::Solid(Rgb(255, 250, 235)));
    // Steps of 3 out of 12 give marks at 0, 90, 180 and 270 degrees. Their outer edge is at 0.4
    // br, inside the pale face of 0.43 br.
    for (int tick = 0; tick < 12; tick += 3)
        canvas.Fill(Shapes::Circle(Polar(body, br * 0.36f, tick * 30.0f), br * 0.04f),
                    Paint::Solid(Rgb(120, 100, 100)));
}

}  // namespace

// Paints onto the caller's canvas over whatever is there, and returns false with nothing painted
// when the name is unknown. Comparison is case-sensitive, so the name must already be lower-cased.
// A new piece needs a row in one of the tables below.
bool BoardArtPieces::DrawAt(Canvas& canvas, std::string_view lower, Vector2 c, float r) {
    static constexpr ColouredRule kColoured[] = {
        {"item_jellybear_", &DrawBear},    {"item_timebomb_", &DrawTimeBomb},
        {"item_mystery_", &DrawMystery},   {"item_chameleon_", &DrawChameleon},
        {"item_jellymon_", &DrawJellyMon}, {"item_key_", &DrawKey},
        {"item_food_", &DrawFood},
    };
    for (const ColouredRule& rule : kColoured)
        if (const int colour = ColourOf(lower, rule.prefix); colour != 0) {
            rule.draw(canvas, colour, c, r);
            return true;
        }
    struct Plain {
        std::string_view name;
        void (*draw)(Canvas&, Vector2, float);
    };
    // Names are compared in full, so "item_ghost" does not catch "item_ghost_burst" and the row
    // order does not matter. The lambdas fix the burst flag to fit the three-argument pointer;
    // they must stay without captures to convert to it.
    static constexpr Plain kPlain[] = {
        {"item_donut", &DrawDonut},
        {"item_spiral", &DrawSpiral},
        {"item_ghost",
         [](Canvas& cv, Vector2 at, float radius) { DrawGhost(cv, false, at, radius); }},
        {"item_ghost_burst",
         [](Canvas& cv, Vector2 at, float radius) { DrawGhost(cv, true, at, radius); }},
        {"item_bonusbomb", &DrawBonusBomb},
        {"item_bonuscross", &DrawBonusCross},
    };
    for (const Plain& rule : kPlain)
        if (lower == rule.name) {
            rule.draw(canvas, c, r);
            return true;
        }
    return false;
}

// Wraps DrawAt for a single picture on a canvas of its own, with the shared centre and piece
// radius. An unknown name gives nullopt instead of a blank image, so the caller can tell the two
// apart.
std::optional<PlaceholderImage> BoardArtPieces::Draw(std::string_view lower) {
    Canvas canvas(board_art::kSize, board_art::kSize);
    if (!DrawAt(canvas, lower, board_art::kCentre, board_art::kPieceRadius)) return std::nullopt;
    return board_art::Done(canvas);
}
