#pragma once

#include <initializer_list>
#include <string_view>

#include "board/view/BoardSpriteName.h"
#include "engine/render/Canvas.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/PlaceholderPaint.h"

// The drawing pieces the board's placeholder pictures share: the gems of the six colours
// and the special marks, a shaded body, eyes and strokes, on pictures one cell wide.
namespace board_art {

constexpr int kSize = 96;
constexpr engine::Vector2 kCentre{kSize * 0.5f, kSize * 0.5f};
// The radius a piece fills in its cell.
constexpr float kPieceRadius = kSize * 0.42f;

using engine::placeholder::Done;

// One silhouette per colour: circle, star, hexagon, diamond, triangle, square.
engine::Path GemShape(int colour, engine::Vector2 c, float r);
void DrawGem(engine::Canvas& canvas, int colour, engine::Vector2 c, float r);
// The special piece of `mark` on a gem of `colour` (the rainbow ignores the colour).
void DrawSpecial(engine::Canvas& canvas, int colour, BoardSpriteName::Mark mark, engine::Vector2 c,
                 float r);
void DrawRainbow(engine::Canvas& canvas, engine::Vector2 c, float r);
// A round bomb with a lit fuse, its body of radius `br` centred at `body`, lit in `tint` and
// darkened by `shade` towards its edge.
void DrawBombBody(engine::Canvas& canvas, engine::Vector2 body, float br, engine::Color tint,
                  float shade);

// A drop shadow, a darker rim and a body lit from above, with a shine at its top left.
void Shaded(engine::Canvas& canvas, const engine::Path& shape, engine::Color tint);
// A white eye with its pupil turned towards `look` (-1..1 on each axis).
void Eye(engine::Canvas& canvas, engine::Vector2 c, float r, engine::Vector2 look = {});
void Line(engine::Canvas& canvas, std::initializer_list<engine::Vector2> points, float width,
          engine::Color color);
// A spiral of `turns` from the centre out to radius r, as points of a polyline.
engine::Path SpiralPoints(engine::Vector2 c, float r, float turns, float startDegrees = 0);

engine::Color Rgb(int r, int g, int b);
// The point at `radius` from c in the direction of `degrees` (clockwise on screen from +x).
engine::Vector2 Polar(engine::Vector2 c, float radius, float degrees);

// The number a name ends with ("panel_bread_block_3" is 3); `fallback` when none.
int TrailingNumber(std::string_view name, int fallback);

}  // namespace board_art
