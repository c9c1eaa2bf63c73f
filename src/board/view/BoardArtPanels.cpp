/*
 * Turns a lower-cased panel name into a picture by finding a painter for it. BoardArtPanels::Draw
 * first tries the spawner prefix, then whole names in kNamed, then the prefixes in kNumbered that
 * are followed by digits; the first match paints a fresh square canvas and ends the search. The
 * painters share one signature, so the number from the name reaches them as a defence, a layer
 * count or a colour, and those that need none ignore it. They work in fixed pixels of a cell 96
 * wide, from back to front, and keep nothing between calls.
 */
#include "board/view/BoardArtPanels.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "board/view/BoardArtKit.h"
#include "board/view/BoardArtPieces.h"
#include "engine/render/PlaceholderName.h"
#include "engine/render/PlaceholderPaint.h"

namespace {

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Path;
using engine::PlaceholderImage;
using engine::Rect;
using engine::Vector2;
using engine::placeholder::Darker;
using engine::placeholder::DrawStripes;
using engine::placeholder::Lighter;
using engine::placeholder::WithAlpha;
namespace Shapes = engine::Shapes;
namespace Mathf = engine::Mathf;
using board_art::kCentre;
using board_art::Line;
using board_art::Polar;
using board_art::Rgb;
using board_art::Shaded;

std::vector<Path> Annulus(Vector2 c, float outer, float inner) {
    // The inner circle runs the other way round, so it cuts a hole in the outer one instead of
    // being filled as well.
    return {Shapes::Circle(c, outer), Shapes::Reversed(Shapes::Circle(c, inner))};
}

// A blob with a wobbling edge: jam splats and ice cream.
Path Splat(Vector2 c, float r, int lobes, float wobble, float phase) {
    Path path;
    for (int i = 0; i < 64; ++i) {
        const float a = i * 360.0f / 64.0f;
        // Comes to sin(lobes * angle + phase). A whole number of lobes makes the wave meet itself
        // at 360 degrees, so the outline closes without a step. With r 36 and wobble 0.14 the edge
        // swings between about 31 and 41.
        const float bump = std::sin((a * lobes / 360.0f) * 2 * Mathf::PI + phase);
        path.push_back(Polar(c, r * (1 + wobble * bump), a));
    }
    return Shapes::Clockwise(std::move(path));
}

// Bars over the piece, candy-striped lolly or frosted ice: two upright bars for the last layer,
// a grid of bars for two. The middle stays clear, so the piece inside still shows.
void DrawCage(Canvas& canvas, bool ice, int layers) {
    const Color tint = ice ? Rgb(150, 220, 250) : Rgb(250, 120, 180);
    if (ice) {
        // The frosted pane goes down before the frame and bars, so these stay crisp on top. It is
        // thinner on the last layer, 0.35 against 0.6, and the piece shows better as the cage
        // weakens.
        const Path inside = Shapes::RoundedRect({4, 4, 88, 88}, 12);
        const float frost = layers >= 2 ? 0.6f : 0.35f;
        canvas.Fill(inside, Paint::Linear({0.85f, 0.95f, 1, frost}, {0, 0},
                                          {0.6f, 0.85f, 1, frost * 0.7f}, {96, 96}));
        DrawStripes(canvas, inside, 96, {1, 1, 1, 0.25f});
    }
    // Dark frame from 2 to 11 pixels in, then a light one from 4 to 9 over it, which leaves a dark
    // edge of 2 pixels on both sides.
    canvas.Fill(std::vector<Path>{Shapes::RoundedRect({2, 2, 92, 92}, 14),
                                  Shapes::Reversed(Shapes::RoundedRect({11, 11, 74, 74}, 8))},
                Paint::Solid(Darker(tint, 0.5f)));
    canvas.Fill(std::vector<Path>{Shapes::RoundedRect({4, 4, 88, 88}, 12),
                                  Shapes::Reversed(Shapes::RoundedRect({9, 9, 78, 78}, 7))},
                Paint::Linear(Lighter(tint, 0.4f), {0, 0}, tint, {0, 96}));
    // The bars are 10 wide around these centre lines, so they cover 29 to 39 and 57 to 67 and
    // leave 18 pixels free between them.
    for (float p : {34.0f, 62.0f}) {
        for (const bool across : {false, true}) {
            // Skips the bars across on the last layer, so losing a layer turns the grid into two
            // uprights.
            if (across && layers < 2) continue;
            const Rect outer = across ? Rect{6, p - 5, 84, 10} : Rect{p - 5, 6, 10, 84};
            const Rect inner = across ? Rect{8, p - 3, 80, 6} : Rect{p - 3, 8, 6, 80};
            canvas.Fill(Shapes::RoundedRect(outer, 4), Paint::Solid(Darker(tint, 0.5f)));
            canvas.Fill(Shapes::RoundedRect(inner, 3), Paint::Solid(Lighter(tint, 0.3f)));
            if (!ice) {
                // The lolly's white candy stripes.
                const Path band = Shapes::RoundedRect(inner, 3);
                // Holds the stripes to the light part of this bar. The clip is dropped before the
                // next bar, which would otherwise be cut to this one's area.
                canvas.SetClip(std::span<const Path>(&band, 1));
                DrawStripes(canvas, band, 12, {1, 1, 1, 0.8f});
                canvas.ClearClip();
            }
        }
    }
    if (ice && layers < 2) {
        // A cracked last layer.
        Line(canvas, {{14, 20}, {26, 30}, {22, 40}}, 2, {1, 1, 1, 0.9f});
        Line(canvas, {{80, 70}, {70, 76}, {74, 86}}, 2, {1, 1, 1, 0.9f});
    }
}

// A glass bottle over its piece, corked, with the keyhole a key opens.
void DrawBottle(Canvas& canvas) {
    // The points run clockwise from the top left of the neck. The stroke loop below depends on
    // them being in order around the outline.
    const Path glass = {{30, 8},  {66, 8},  {66, 22}, {84, 38},
                        {86, 88}, {10, 88}, {12, 38}, {30, 22}};
    canvas.Fill(glass, Paint::Linear({0.75f, 0.95f, 1, 0.45f}, {10, 0}, {0.5f, 0.8f, 0.95f, 0.3f},
                                     {86, 0}));
    // The modulo joins the last point to the first: with eight points, edge 7 runs from point 7
    // back to point 0 and closes the neck's left side.
    for (std::size_t i = 0; i < glass.size(); ++i)
        Line(canvas, {glass[i], glass[(i + 1) % glass.size()]}, 3, Rgb(90, 170, 210));
    Line(canvas, {{20, 44}, {18, 78}}, 5, {1, 1, 1, 0.6f});
    // Cork and lock are painted after the glass and its outline, so the cork hides the rim at y =
    // 8.
    Shaded(canvas, Shapes::RoundedRect({33, 2, 30, 14}, 4), Rgb(190, 130, 70));
    Shaded(canvas, Shapes::RoundedRect({36, 66, 24, 24}, 5), Rgb(240, 190, 50));
    canvas.Fill(Shapes::Circle({48, 75}, 4), Paint::Solid(Rgb(60, 40, 20)));
    canvas.Fill(Path{{46, 76}, {50, 76}, {52, 85}, {44, 85}}, Paint::Solid(Rgb(60, 40, 20)));
}

// The unnamed number is there to fit the function pointer in the rule tables; the picture has no
// stages.
void DrawFixedBlock(Canvas& canvas, int) {
    Shaded(canvas, Shapes::RoundedRect({2, 2, 92, 92}, 10), Rgb(130, 130, 145));
    const Color joint = Rgb(85, 85, 100);
    for (float y : {32.0f, 62.0f}) Line(canvas, {{6, y}, {90, y}}, 3, joint);
    // Each upright joint starts 2 pixels below a course's top line and is 26 long, from 34 to 60
    // for the middle course. The middle pair is shifted against the single joints above and below,
    // as in laid brick.
    for (const Vector2 v : {Vector2{48, 6}, Vector2{28, 34}, Vector2{68, 34}, Vector2{48, 64}})
        Line(canvas, {v, v + Vector2{0, 26}}, 3, joint);
}

// Bread by defence: a whole loaf, a cut loaf, a last slice.
void DrawBread(Canvas& canvas, int defence) {
    const Color crust = Rgb(200, 125, 55);
    const Color crumb = Rgb(255, 230, 170);
    // Higher numbers than 3 also give the whole loaf, and whatever is below 2 gives the slice, so
    // no defence leaves the cell empty.
    if (defence >= 3) {
        Shaded(canvas, Shapes::RoundedRect({6, 22, 84, 66}, 30), crust);
        for (float x : {26.0f, 46.0f, 66.0f})
            Line(canvas, {{x - 6, 36}, {x + 6, 28}}, 5, Lighter(crust, 0.5f));
    } else if (defence == 2) {
        Shaded(canvas, Shapes::RoundedRect({10, 24, 76, 64}, 28), crust);
        canvas.Fill(Shapes::RoundedRect({50, 26, 34, 60}, 16), Paint::Solid(crumb));
        for (const Vector2 hole : {Vector2{62, 44}, Vector2{72, 62}, Vector2{60, 72}})
            canvas.Fill(Shapes::Circle(hole, 2.5f), Paint::Solid(Rgb(225, 190, 120)));
    } else {
        const Path slice = Shapes::RoundedRect({16, 14, 64, 72}, 24);
        Shaded(canvas, slice, crust);
        // Inset by 7 pixels on each side, so the crust painted before it is left as a border.
        canvas.Fill(Shapes::RoundedRect({23, 21, 50, 58}, 18), Paint::Solid(crumb));
        for (const Vector2 hole : {Vector2{38, 40}, Vector2{56, 50}, Vector2{42, 64}})
            canvas.Fill(Shapes::Circle(hole, 2.5f), Paint::Solid(Rgb(225, 190, 120)));
    }
}

// A honeycomb-crossed wafer whose stacked edge shows how many layers remain.
void DrawWafer(Canvas& canvas, int layers) {
    // The more layers, the more toasted it looks.
    const int stack = std::clamp(layers, 1, 3);
    // The clamp keeps the blend within 0 to 1: one layer gives the pale colour, two the halfway
    // tone, three the darkest.
    const Color wafer = Color::Lerp(Rgb(245, 215, 150), Rgb(200, 130, 60), (stack - 1) / 2.0f);
    // Starts with the deepest sheet, because each sheet covers the one under it except for a strip
    // 5 pixels high at the bottom. Deeper sheets are darker too, 0.2 for the top one and 0.4 for
    // the third, so the strips can be told apart.
    for (int i = stack - 1; i >= 0; --i) {
        const float drop = static_cast<float>(i) * 5;
        canvas.Fill(Shapes::RoundedRect({3, 3 + drop, 90, 86}, 8),
                    Paint::Solid(Darker(wafer, 0.2f + 0.1f * i)));
    }
    const Path top = Shapes::RoundedRect({5, 5, 86, 80}, 7);
    canvas.Fill(top, Paint::Linear(Lighter(wafer, 0.25f), {0, 0}, wafer, {0, 90}));
    canvas.SetClip(std::span<const Path>(&top, 1));
    // The diagonals start a full width to the left, because the one from (-96, 0) is what reaches
    // the lower left corner. They run past the wafer on purpose and need the clip.
    for (float d = -96; d <= 96; d += 16) {
        Line(canvas, {{d, 0}, {d + 96, 96}}, 3, Darker(wafer, 0.25f));
        Line(canvas, {{d + 96, 0}, {d, 96}}, 3, Darker(wafer, 0.25f));
    }
    canvas.ClearClip();
}

// A square cracker iced in the colour it answers to; "rnd" any colour.
void DrawCracker(Canvas& canvas, int colour) {
    const Color biscuit = Rgb(225, 170, 90);
    Path edge;
    for (int i = 0; i < 40; ++i) {
        const float a = i * 9.0f;
        // Distance from the centre to the side of a square of half width 44 in direction a. The
        // larger of the two values is never below about 0.7, so the division is sound. It gives 44
        // at 0 degrees and 62 at 45, and the cap of 56 then cuts the corners off.
        const float rr = 44 / std::max(std::abs(std::cos(a * Mathf::Deg2Rad)),
                                       std::abs(std::sin(a * Mathf::Deg2Rad)));
        // Pulling in every second point crimps the edge. The count of 40 is even, so the pattern
        // also alternates where the last point meets the first.
        edge.push_back(Polar(kCentre, std::min(rr, 56.0f) * (i % 2 == 0 ? 1.0f : 0.94f), a));
    }
    Shaded(canvas, Shapes::Clockwise(edge), biscuit);
    const Path icing = Shapes::RoundedRect({18, 18, 60, 60}, 12);
    // A number outside 1 to 6 falls through to the rainbow icing; "panel_cracker_rnd" uses this by
    // passing 0.
    if (colour >= 1 && colour <= 6) {
        canvas.Fill(icing, Paint::Solid(Lighter(BoardSpriteName::PieceColor(colour), 0.2f)));
        // The emblem has the gem's own silhouette, so the cracker can be matched by shape as well
        // as by colour.
        const Path emblem = board_art::GemShape(colour, kCentre, 12);
        canvas.Fill(emblem, Paint::Solid(Lighter(BoardSpriteName::PieceColor(colour), 0.6f)));
    } else {
        canvas.SetClip(std::span<const Path>(&icing, 1));
        // Six bands of 10 pixels fill the icing exactly, from 18 to 78; the clip rounds off the
        // outer two.
        for (int band = 0; band < 6; ++band)
            canvas.Fill(Shapes::RoundedRect({18 + band * 10.0f, 18, 10, 60}, 0),
                        Paint::Solid(BoardSpriteName::PieceColor(band + 1)));
        canvas.ClearClip();
    }
    for (const Vector2 hole : {Vector2{12, 12}, Vector2{84, 12}, Vector2{12, 84}, Vector2{84, 84}})
        canvas.Fill(Shapes::Circle(hole, 3), Paint::Solid(Darker(biscuit, 0.4f)));
}

// Scoops of ice cream heaped over the cell.
void DrawIceCream(Canvas& canvas, int) {
    canvas.Fill(Shapes::RoundedRect({4, 58, 88, 34}, 10), Paint::Solid(Rgb(210, 150, 90)));
    for (float x = 10; x < 90; x += 12) Line(canvas, {{x, 60}, {x + 8, 90}}, 2, Rgb(170, 110, 60));
    const struct {
        Vector2 at;
        Color colour;
    } scoops[] = {{{28, 56}, Rgb(255, 170, 200)},
                  {{68, 56}, Rgb(160, 235, 200)},
                  {{48, 34}, Rgb(255, 248, 235)}};
    // The order matters: the upper scoop is last and overlaps the two below.
    for (const auto& s : scoops) {
        // The x position doubles as the phase of the wobble, so the scoops have different edges
        // and yet look the same each time they are drawn.
        Shaded(canvas, Splat(s.at, 24, 7, 0.06f, s.at.x), s.colour);
        // A drip in the scoop's flat colour. It reaches 30 pixels below the centre, past the edge
        // at about 25, and so hangs over whatever was painted before.
        canvas.Fill(Shapes::Ellipse(s.at + Vector2{0, 20}, {8, 10}), Paint::Solid(s.colour));
    }
}

// The machine the ice cream spreads from.
void DrawIceCreamCreator(Canvas& canvas, int) {
    Shaded(canvas, Shapes::RoundedRect({10, 6, 76, 64}, 14), Rgb(250, 140, 190));
    canvas.Fill(Shapes::RoundedRect({20, 16, 56, 26}, 8), Paint::Solid(Rgb(60, 40, 80)));
    // The three dots repeat the colours of the scoops in DrawIceCream, which ties the machine to
    // what it makes; recolour them together.
    for (float x : {32.0f, 48.0f, 64.0f})
        canvas.Fill(Shapes::Circle({x, 29}, 7),
                    Paint::Solid(x < 40 ? Rgb(255, 170, 200)
                                        : (x < 56 ? Rgb(255, 248, 235) : Rgb(160, 235, 200))));
    Shaded(canvas, Shapes::RoundedRect({40, 68, 16, 10}, 3), Rgb(190, 190, 205));
    canvas.Fill(Path{{34, 80}, {62, 80}, {48, 94}}, Paint::Solid(Rgb(215, 155, 90)));
    // Painted after the cone so that it sits in the cone's mouth and covers the lower part of the
    // nozzle.
    canvas.Fill(Shapes::Circle({48, 78}, 9), Paint::Solid(Rgb(255, 170, 200)));
}

// Strawberry jam (ours) and the enemy's purple jam.
void DrawJam(Canvas& canvas, bool enemy) {
    const Color jam = enemy ? Rgb(120, 50, 160) : Rgb(230, 40, 80);
    // The other phase turns the lobes, so the two jams differ in outline and not just in colour.
    const Path splat = Splat(kCentre, 36, 6, 0.14f, enemy ? 1.3f : 0.2f);
    // The alpha stays below 1 in these layers, so the tile under the jam shows through.
    canvas.Fill(splat, Paint::Solid(WithAlpha(Darker(jam, 0.3f), 0.85f)));
    canvas.Fill(Shapes::Transformed(splat, kCentre, 0.88f),
                Paint::Radial(WithAlpha(Lighter(jam, 0.25f), 0.85f), kCentre - Vector2{10, 10},
                              WithAlpha(jam, 0.8f), 40));
    for (const Vector2 drop : {Vector2{10, 14}, Vector2{84, 24}, Vector2{18, 82}, Vector2{82, 80}})
        canvas.Fill(Shapes::Circle(drop, 5), Paint::Solid(WithAlpha(jam, 0.85f)));
    canvas.Fill(Shapes::Ellipse({36, 32}, {10, 5}, -30), Paint::Solid({1, 1, 1, 0.55f}));
    if (enemy)
        for (const Vector2 spot : {Vector2{60, 56}, Vector2{40, 64}, Vector2{62, 36}})
            canvas.Fill(Shapes::Circle(spot, 4), Paint::Solid(Rgb(90, 200, 60)));
}

void DrawRing(Canvas& canvas, int colour) {
    const Color tint = BoardSpriteName::PieceColor(colour);
    canvas.Fill(Annulus(kCentre + Vector2{0, 3}, 46, 36), Paint::Solid({0, 0, 0, 0.3f}));
    // The lit band from 38 to 44 lies inside this dark one from 36 to 46, leaving an edge of 2
    // pixels both outside and inside.
    canvas.Fill(Annulus(kCentre, 46, 36), Paint::Solid(Darker(tint, 0.4f)));
    canvas.Fill(Annulus(kCentre, 44, 38),
                Paint::Linear(Lighter(tint, 0.5f), {0, 0}, Darker(tint, 0.1f), {0, 96}));
    // Radius 41 is the middle of the lit band and -135 degrees is the upper left, so the glint
    // sits at about (19, 19).
    canvas.Fill(Shapes::Star(Polar(kCentre, 41, -135), 9, 3, 4), Paint::Solid(Color::white()));
}

// A tile framed in the six piece colours.
void DrawMagicColor(Canvas& canvas, int) {
    const Path frame = Shapes::RoundedRect({2, 2, 92, 92}, 14);
    // The clip gives the slanted bands the rounded corners of the tile.
    canvas.SetClip(std::span<const Path>(&frame, 1));
    for (int band = 0; band < 6; ++band) {
        const float from = -48 + band * 32.0f;
        canvas.Fill(Path{{from, 0}, {from + 32, 0}, {from + 128, 96}, {from + 96, 96}},
                    Paint::Solid(BoardSpriteName::PieceColor(band + 1)));
        canvas.Fill(Path{{from + 192, 0}, {from + 224, 0}, {from + 320, 96}, {from + 288, 96}},
                    Paint::Solid(BoardSpriteName::PieceColor(band + 1)));
    }
    canvas.ClearClip();
    // Covers everything from 10 to 86 on both axes, so the bands can show just in the border 8
    // pixels wide around it.
    canvas.Fill(Shapes::RoundedRect({10, 10, 76, 76}, 10), Paint::Solid(Rgb(45, 35, 70)));
    canvas.Fill(Shapes::RoundedRect({10, 10, 76, 76}, 10),
                Paint::Radial({1, 1, 1, 0.25f}, kCentre, {1, 1, 1, 0}, 50));
}

void DrawTree(Canvas& canvas, Vector2 c, float r, int fruits, Color leaf, Color fruit) {
    // The trunk goes first, so the crown hides its upper end.
    canvas.Fill(Shapes::RoundedRect({c.x - r * 0.14f, c.y + r * 0.1f, r * 0.28f, r * 0.85f}, 3),
                Paint::Solid(Rgb(130, 80, 40)));
    for (const Vector2 puff :
         {Vector2{-0.45f, -0.1f}, Vector2{0.45f, -0.1f}, Vector2{0, -0.45f}, Vector2{0, 0.05f}})
        Shaded(canvas, Shapes::Circle(c + puff * r, r * 0.5f), leaf);
    // Fruits take these places in order, given in units of r from the crown's centre. The clamp in
    // the loop keeps the count within the four entries.
    const Vector2 spots[] = {{-0.45f, -0.05f}, {0.4f, -0.2f}, {0.05f, -0.55f}, {0.1f, 0.15f}};
    for (int i = 0; i < std::clamp(fruits, 0, 4); ++i) {
        const Vector2 at = c + spots[i] * r;
        canvas.Fill(Shapes::Circle(at, r * 0.15f), Paint::Solid(fruit));
        canvas.Fill(Shapes::Circle(at - Vector2{r * 0.05f, r * 0.05f}, r * 0.05f),
                    Paint::Solid({1, 1, 1, 0.7f}));
    }
}

void DrawSmallTree(Canvas& canvas, int defence) {
    // Defence is the number of fruits, so each hit takes one off: defence 3 shows three, 0 shows a
    // bare tree.
    DrawTree(canvas, kCentre + Vector2{0, -2}, 44, defence, Rgb(70, 180, 70), Rgb(240, 50, 50));
}

void DrawItemTree(Canvas& canvas, int defence) {
    // Counts the other way from the small tree: fruits appear as the defence falls. Defence 4
    // gives none and 1 gives three; above 4 the result is negative and DrawTree clamps it to none.
    DrawTree(canvas, kCentre + Vector2{0, -2}, 46, 4 - defence, Rgb(40, 140, 90),
             Rgb(250, 200, 40));
}

// One quarter of a round cake seen from above, drawn so the four quarters meet at its
// centre; fewer strawberries stay on it as its defence falls.
void DrawCakeQuarter(Canvas& canvas, int quarter, int defence) {
    // The cake's centre is the cell corner where the four quarters touch. Quarter 0 is the upper
    // left cell, so its centre is its lower right corner, (96, 96); 1, 2 and 3 are upper right,
    // lower left and lower right. Full circles are drawn there and the canvas edge cuts them to a
    // quarter.
    const Vector2 centre{quarter % 2 == 0 ? 96.0f : 0.0f, quarter < 2 ? 96.0f : 0.0f};
    canvas.Fill(Shapes::Circle(centre, 92), Paint::Solid(Rgb(150, 80, 60)));
    canvas.Fill(Shapes::Circle(centre, 86), Paint::Solid(Rgb(255, 200, 215)));
    canvas.Fill(Shapes::Circle(centre, 60), Paint::Solid(Rgb(255, 235, 240)));
    canvas.Fill(Shapes::Circle(centre, 30), Paint::Solid(Rgb(255, 200, 215)));
    // The quarter's own direction away from the centre, for its berries.
    const float base = quarter == 0 ? 180 : quarter == 1 ? 270 : quarter == 2 ? 90 : 0;
    // The angles 9, 27, 45, 63 and 81 leave half a gap at both ends, so the cream dots keep an
    // even spacing of 18 degrees across the seam to the next quarter.
    for (int i = 0; i < 5; ++i)
        canvas.Fill(Shapes::Circle(Polar(centre, 74, base + 9 + i * 18.0f), 7),
                    Paint::Solid(Rgb(255, 250, 250)));
    // Four berries end at base + 78 degrees, still inside the quarter; the clamp stops a fifth
    // from reaching base + 100, over the seam.
    for (int i = 0; i < std::clamp(defence, 0, 4); ++i) {
        const Vector2 at = Polar(centre, 46, base + 12 + i * 22.0f);
        canvas.Fill(Shapes::Circle(at, 9), Paint::Solid(Rgb(220, 30, 50)));
        canvas.Fill(Shapes::Star(at - Vector2{0, 7}, 6, 2, 5), Paint::Solid(Rgb(60, 170, 60)));
    }
}

void DrawSteleCover(Canvas& canvas, int) {
    Shaded(canvas, Shapes::RoundedRect({2, 2, 92, 92}, 12), Rgb(205, 175, 120));
    for (const Vector2 pebble :
         {Vector2{24, 26}, Vector2{66, 20}, Vector2{40, 58}, Vector2{72, 70}, Vector2{18, 76}})
        canvas.Fill(Shapes::Ellipse(pebble, {7, 5}, pebble.x), Paint::Solid(Rgb(170, 140, 95)));
}

// A carved stone tablet.
void DrawStele(Canvas& canvas, int) {
    Shaded(canvas, Shapes::RoundedRect({14, 4, 68, 88}, 20), Rgb(120, 150, 175));
    const Color carving = Rgb(210, 235, 250);
    Line(canvas, {{32, 26}, {48, 16}, {64, 26}}, 4, carving);
    canvas.Fill(Shapes::Circle({48, 46}, 9), Paint::Solid(carving));
    for (float y : {64.0f, 76.0f}) Line(canvas, {{30, y}, {66, y}}, 4, carving);
}

// A belt: rubber between rails, with arrows along the way it runs.
// Unturned, a belt carries its pieces from left to right.
void DrawBelt(Canvas& canvas, int) {
    canvas.Fill(Shapes::RoundedRect({0, 0, 96, 96}, 0), Paint::Solid(Rgb(55, 55, 65)));
    // The rails and the rubber run to the very edge of the cell with square corners, so belts side
    // by side join without a seam.
    for (float y : {0.0f, 88.0f})
        canvas.Fill(Shapes::RoundedRect({0, y, 96, 8}, 0), Paint::Solid(Rgb(150, 155, 170)));
    // Ribs every 12 pixels divide the 96 evenly: the last is at 88, and the next would be at 100,
    // which is 4 in the neighbouring cell.
    for (float x = 4; x < 96; x += 12)
        canvas.Fill(Shapes::RoundedRect({x, 10, 3, 76}, 0), Paint::Solid(Rgb(70, 70, 82)));
    for (float x : {14.0f, 50.0f})
        Line(canvas, {{x, 30}, {x + 18, 48}, {x, 66}}, 8, Rgb(255, 210, 60));
}

// A belt's corner: unturned, it takes pieces in from the left and lets them out through the
// bottom, its rubber bending round the bottom-left corner.
void DrawBeltCorner(Canvas& canvas, int) {
    const Vector2 pivot{0, 96};
    canvas.Fill(Shapes::RoundedRect({0, 0, 96, 96}, 0), Paint::Solid(Rgb(95, 98, 110)));
    Path band{pivot};
    Path rail;
    // From straight up, -90, to straight right, 0. The band starts with the pivot and so closes
    // into a filled sector, while the rail holds the arc alone for the stroke.
    for (int a = -90; a <= 0; a += 5) {
        band.push_back(Polar(pivot, 92, static_cast<float>(a)));
        rail.push_back(Polar(pivot, 92, static_cast<float>(a)));
    }
    canvas.Fill(band, Paint::Solid(Rgb(55, 55, 65)));
    // A stroke 8 wide at radius 92 covers 88 to 96, so at both openings it meets the outer rail of
    // a straight belt.
    canvas.Fill(Shapes::Stroke(rail, 8), Paint::Solid(Rgb(150, 155, 170)));
    canvas.Fill(Shapes::Circle(pivot, 10), Paint::Solid(Rgb(150, 155, 170)));
    for (float a = -84; a < 0; a += 10)
        Line(canvas, {Polar(pivot, 14, a), Polar(pivot, 86, a)}, 3, Rgb(70, 70, 82));
    for (float a : {-67.5f, -22.5f}) {
        const Vector2 at = Polar(pivot, 50, a);
        const Vector2 out = Polar({}, 1, a);
        // `out` turned a quarter clockwise, which is the way the pieces travel: to the right where
        // the bend begins at the top, downwards where it ends at the bottom.
        const Vector2 ahead{-out.y, out.x};
        // Tail, tip, tail: 18 long and 36 across, the size of the arrows on the straight belt.
        Line(canvas, {at - ahead * 9 + out * 18, at + ahead * 9, at - ahead * 9 - out * 18}, 8,
             Rgb(255, 210, 60));
    }
}

// The arrow a moving belt shows, pointing right.
void DrawBeltArrow(Canvas& canvas, int) {
    // The wide translucent stroke under the yellow one leaves a dark edge of 3.5 pixels, so the
    // arrow stands out on the belt.
    Line(canvas, {{30, 18}, {64, 48}, {30, 78}}, 16, {0.2f, 0.15f, 0.05f, 0.6f});
    Line(canvas, {{30, 18}, {64, 48}, {30, 78}}, 9, Rgb(255, 220, 70));
}

// A belt's open end: a dark slot glowing into the belt, which lies to its right.
void DrawBeltGate(Canvas& canvas, int) {
    canvas.Fill(Shapes::Ellipse({52, 48}, {40, 46}),
                Paint::Radial({0.5f, 0.85f, 1, 0.7f}, {40, 48}, {0.5f, 0.85f, 1, 0}, 46));
    // Painted over the left part of the glow, so light is left showing mainly on the belt's side.
    canvas.Fill(Shapes::Ellipse({44, 48}, {9, 40}), Paint::Solid(Rgb(20, 25, 45)));
    canvas.Fill(Shapes::Stroke(Path{{50, 10}, {56, 48}, {50, 86}}, 4),
                Paint::Solid({0.8f, 0.95f, 1, 0.9f}));
    for (const Vector2 spark : {Vector2{66, 26}, Vector2{74, 52}, Vector2{62, 72}})
        canvas.Fill(Shapes::Star(spark, 6, 2, 4), Paint::Solid({1, 1, 1, 0.85f}));
}

// The item tree drawn whole over its four cells; its fruits are drawn apart as they grow.
void DrawWholeItemTree(Canvas& canvas, int) {
    // Passes 0 fruits, so the last colour has no effect here; DrawTreeFruit makes the fruit as a
    // picture of its own.
    DrawTree(canvas, kCentre + Vector2{0, -4}, 44, 0, Rgb(40, 140, 90), Rgb(250, 200, 40));
}

// One fruit on the item tree: a golden fruit with a leaf.
void DrawTreeFruit(Canvas& canvas, int) {
    Shaded(canvas, Shapes::Circle(kCentre + Vector2{0, 6}, 34), Rgb(250, 195, 40));
    canvas.Fill(Shapes::Ellipse({60, 18}, {16, 8}, -30), Paint::Solid(Rgb(60, 160, 60)));
    Line(canvas, {{48, 26}, {50, 10}}, 5, Rgb(120, 80, 40));
}

// The burst of the item tree throwing its fruits: a ring of sparks.
void DrawTreeBurst(Canvas& canvas, int) {
    canvas.Fill(Annulus(kCentre, 46, 30),
                Paint::Radial({1, 1, 0.8f, 0.8f}, kCentre, {1, 0.8f, 0.3f, 0}, 46));
    // Eight sparks 45 degrees apart, at radius 38, the middle of the ring from 30 to 46.
    for (int i = 0; i < 8; ++i)
        canvas.Fill(Shapes::Star(Polar(kCentre, 38, i * 45.0f), 9, 3, 4),
                    Paint::Solid({1, 1, 0.85f, 1}));
}

void DrawWarp(Canvas& canvas, bool in) {
    const Color tint = in ? Rgb(80, 160, 255) : Rgb(255, 150, 50);
    canvas.Fill(Shapes::Ellipse(kCentre, {44, 18}), Paint::Solid(Darker(tint, 0.5f)));
    canvas.Fill(Shapes::Ellipse(kCentre, {38, 14}),
                Paint::Radial(Rgb(20, 10, 40), kCentre, Lighter(tint, 0.3f), 38));
    // Drawn on the cell's edge: pieces go down into a warp's mouth and come down out of its
    // exit, so the chevron points down, above the mouth and below the exit.
    const float y = in ? 14.0f : 68.0f;
    // The chevron is 14 high. Going in, it spans 14 to 28 and stops short of the mouth's top at
    // 30; coming out, it spans 68 to 82 and starts below the bottom edge at 66.
    Line(canvas, {{38, y}, {48, y + 14}, {58, y}}, 6, Lighter(tint, 0.4f));
}

void DrawBearStart(Canvas& canvas, int) {
    const Color paw = {1, 0.75f, 0.85f, 0.5f};
    canvas.Fill(Shapes::Ellipse({48, 58}, {16, 13}), Paint::Solid(paw));
    for (const Vector2 toe : {Vector2{30, 40}, Vector2{42, 32}, Vector2{54, 32}, Vector2{66, 40}})
        canvas.Fill(Shapes::Circle(toe, 6), Paint::Solid(paw));
}

// Drawn on the cell's exit edge: a golden slot the food drops through, chevrons below it.
void DrawFoodArrive(Canvas& canvas, int) {
    const Color gold = Rgb(250, 190, 60);
    canvas.Fill(Shapes::Ellipse(kCentre, {42, 14}), Paint::Solid(Darker(gold, 0.35f)));
    canvas.Fill(Shapes::Ellipse(kCentre, {36, 10}),
                Paint::Radial(Rgb(40, 25, 10), kCentre, Lighter(gold, 0.2f), 36));
    // The slot ends at y = 62, so the first chevron at 64 clears it.
    for (float y : {64.0f, 78.0f}) Line(canvas, {{38, y}, {48, y + 10}, {58, y}}, 5, gold);
}

// A spawner's hatch with the pieces it drops: "panel_creator_key_food" drops keys and food.
void DrawCreator(Canvas& canvas, std::string_view contents) {
    Shaded(canvas, Shapes::RoundedRect({4, 2, 88, 30}, 10), Rgb(110, 120, 140));
    canvas.Fill(Shapes::Ellipse({48, 22}, {34, 7}), Paint::Solid(Rgb(25, 25, 35)));
    const std::vector<std::string> tokens = engine::PlaceholderName::Tokens(contents);
    std::vector<std::string_view> drops;
    // The order of words in the name becomes the order from left to right, and a word with no
    // entry here is passed over. The views point at literals, so they do not depend on `tokens`.
    for (const std::string& token : tokens) {
        if (token == "key") drops.push_back("item_key_2");
        if (token == "timebomb") drops.push_back("item_timebomb_1");
        if (token == "food") drops.push_back("item_food_6");
        if (token == "sprial") drops.push_back("item_spiral");
    }
    // Shares the 80 pixels from 8 to 88 among the drops; the test avoids dividing by zero when no
    // word was known, and the hatch is then drawn alone. Two drops give a step of 40, centres at
    // 28 and 68 and a radius of 18; a single one sits at 48 with the radius capped at 20.
    const float step = drops.empty() ? 0 : 80.0f / static_cast<float>(drops.size());
    for (std::size_t i = 0; i < drops.size(); ++i)
        BoardArtPieces::DrawAt(canvas, drops[i], {8 + step * (i + 0.5f), 60},
                               std::min(step * 0.45f, 20.0f));
    Line(canvas, {{40, 84}, {48, 92}, {56, 84}}, 4, {1, 1, 1, 0.7f});
}

// Matches a name made of the prefix and nothing but digits; the digits go to `draw` as its number.
struct NumberedRule {
    std::string_view prefix;
    void (*draw)(Canvas&, int);
};

// Overlapping prefixes do not compete: for "panel_bread_block_3" the entry "panel_bread_" would
// leave "block_3", which is not all digits. The lambdas capture nothing, so they convert to plain
// function pointers while fixing the extra argument, such as ice or lolly. The number means a
// colour for crackers and rings.
constexpr NumberedRule kNumbered[] = {
    {"panel_bread_block_", &DrawBread},
    {"panel_bread_", &DrawBread},
    {"panel_wafer_floor_", &DrawWafer},
    {"panel_wafer_", &DrawWafer},
    {"panel_cracker_", &DrawCracker},
    {"panel_ring_", &DrawRing},
    {"panel_s_tree_", &DrawSmallTree},
    {"panel_orvanetree_", &DrawItemTree},
    {"panel_icecream_block_", &DrawIceCream},
    {"panel_icecream_", &DrawIceCream},
    {"panel_stele_hide_", &DrawSteleCover},
    {"panel_bottle_cage_", [](Canvas& c, int) { DrawBottle(c); }},
    {"panel_bottle_", [](Canvas& c, int) { DrawBottle(c); }},
    {"panel_ice_cage_", [](Canvas& c, int n) { DrawCage(c, true, n); }},
    {"panel_lolly_cage_", [](Canvas& c, int n) { DrawCage(c, false, n); }},
    {"panel_cake_a_", [](Canvas& c, int n) { DrawCakeQuarter(c, 0, n); }},
    {"panel_cake_b_", [](Canvas& c, int n) { DrawCakeQuarter(c, 1, n); }},
    {"panel_cake_c_", [](Canvas& c, int n) { DrawCakeQuarter(c, 2, n); }},
    {"panel_cake_d_", [](Canvas& c, int n) { DrawCakeQuarter(c, 3, n); }},
};

// Matches the whole name, and `draw` is called with 0.
struct NamedRule {
    std::string_view name;
    void (*draw)(Canvas&, int);
};

// Since names are compared in full, "panel_conveyerbelt" does not catch
// "panel_conveyerbelt_corner", and the entries may stand in any order. A painter that needs its
// number belongs in kNumbered instead.
constexpr NamedRule kNamed[] = {
    {"panel_fixed_block", &DrawFixedBlock},
    {"panel_icecream_creator", &DrawIceCreamCreator},
    {"panel_conveyerbelt", &DrawBelt},
    {"panel_conveyerbelt_corner", &DrawBeltCorner},
    {"panel_conveyerbelt_arrow", &DrawBeltArrow},
    {"panel_conveyerbelt_gate", &DrawBeltGate},
    {"panel_orvanetree", &DrawWholeItemTree},
    {"panel_orvanetree_fruit", &DrawTreeFruit},
    {"panel_orvanetree_burst", &DrawTreeBurst},
    {"panel_magiccolor", &DrawMagicColor},
    {"panel_jam", [](Canvas& c, int) { DrawJam(c, false); }},
    {"panel_enemyjam", [](Canvas& c, int) { DrawJam(c, true); }},
    {"panel_stele", &DrawStele},
    {"panel_warp_in", [](Canvas& c, int) { DrawWarp(c, true); }},
    {"panel_warp_out", [](Canvas& c, int) { DrawWarp(c, false); }},
    {"panel_jellybearstart", &DrawBearStart},
    {"panel_foodarrive", &DrawFoodArrive},
    {"panel_cracker_rnd", [](Canvas& c, int) { DrawCracker(c, 0); }},
};

bool AllDigits(std::string_view s) {
    // all_of is true for an empty range, so the first test is what rejects a bare prefix such as
    // "panel_ring_".
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char ch) {
        return std::isdigit(static_cast<unsigned char>(ch));
    });
}

}  // namespace

std::optional<PlaceholderImage> BoardArtPanels::Draw(std::string_view lower) {
    Canvas canvas(board_art::kSize, board_art::kSize);
    constexpr std::string_view kCreator = "panel_creator_";
    // substr shortens to what is there, so a name shorter than the prefix simply compares unequal.
    // Spawners are handled apart from the tables because a list of words follows the prefix, not a
    // number.
    if (lower.substr(0, kCreator.size()) == kCreator) {
        DrawCreator(canvas, lower.substr(kCreator.size()));
        return board_art::Done(canvas);
    }
    for (const NamedRule& rule : kNamed)
        if (lower == rule.name) {
            rule.draw(canvas, 0);
            return board_art::Done(canvas);
        }
    for (const NumberedRule& rule : kNumbered) {
        // The prefix test must come first: once it has passed, the name is at least that long and
        // the second substr cannot throw.
        if (lower.substr(0, rule.prefix.size()) != rule.prefix ||
            !AllDigits(lower.substr(rule.prefix.size())))
            continue;
        // The prefixes end in an underscore, so the trailing number is exactly the part just
        // checked and the fallback of 1 does not come into play. "panel_wafer_floor_2" reaches
        // DrawWafer with 2 and gets two sheets.
        rule.draw(canvas, board_art::TrailingNumber(lower, 1));
        return board_art::Done(canvas);
    }
    // The empty result tells the caller that the name is not a panel known here; the untouched
    // canvas is dropped.
    return std::nullopt;
}
