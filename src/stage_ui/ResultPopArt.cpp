/*
 * Paints three sprites in code and offers them to the placeholder art by name. Register adds Draw
 * as a rule; Draw matches the requested sprite name and runs one painter. Each painter fills
 * shapes on its own square canvas, later fills covering earlier ones, and finishes through Done.
 */
#include "stage_ui/ResultPopArt.h"

#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/PlaceholderPaint.h"

namespace {

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Path;
using engine::PlaceholderImage;
using engine::Vector2;
using engine::placeholder::Darker;
using engine::placeholder::Done;
using engine::placeholder::Lighter;
using engine::placeholder::WithAlpha;
namespace Shapes = engine::Shapes;

// The shapes below use fixed coordinates for a 128-pixel square, so changing the size alone would
// leave them off centre.
constexpr int Size = 128;
constexpr Vector2 Centre{64, 64};

// White, so the burst's tint colours it: a soft halo with a four-point sparkle.
PlaceholderImage Twinkle() {
    Canvas canvas(Size, Size);
    // The gradient reaches zero alpha at 40, the circle's own radius, so the halo has no hard rim.
    canvas.Fill(Shapes::Circle(Centre, 40),
                Paint::Radial({1, 1, 1, 0.55f}, Centre, {1, 1, 1, 0}, 40));
    canvas.Fill(Shapes::Star(Centre, 62, 10, 4, 0), Paint::Solid(Color::white()));
    // A smaller star turned by 45 degrees puts faint points between the four long ones.
    canvas.Fill(Shapes::Star(Centre, 30, 6, 4, 45), Paint::Solid({1, 1, 1, 0.8f}));
    return Done(canvas);
}

// A round glow with twelve soft rays.
PlaceholderImage Rays() {
    Canvas canvas(Size, Size);
    canvas.Fill(Shapes::Star(Centre, 64, 22, 12, 0),
                Paint::Radial({1, 1, 1, 0.7f}, Centre, {1, 1, 1, 0}, 64));
    // Brightens the middle, where the rays' own gradient is laid underneath.
    canvas.Fill(Shapes::Circle(Centre, 34),
                Paint::Radial({1, 1, 1, 0.95f}, Centre, {1, 1, 1, 0}, 34));
    return Done(canvas);
}

PlaceholderImage GiftBox() {
    Canvas canvas(Size, Size);
    const Color box = Color::FromBytes(220, 60, 120);
    const Color ribbon = Color::FromBytes(255, 210, 60);
    // The shadow is the body's rectangle moved 4 down, to 54..118 against 50..114. Painted first,
    // it shows mainly as a strip along the bottom edge.
    canvas.Fill(Shapes::RoundedRect({18, 54, 92, 64}, 10), Paint::Solid({0, 0, 0, 0.3f}));
    canvas.Fill(Shapes::RoundedRect({18, 50, 92, 64}, 10),
                Paint::Linear(Lighter(box, 0.3f), {0, 50}, Darker(box, 0.2f), {0, 114}));
    canvas.Fill(Shapes::RoundedRect({10, 36, 108, 24}, 8),
                Paint::Linear(Lighter(box, 0.45f), {0, 36}, box, {0, 60}));
    // Painted after body and lid so that it crosses both: 36 + 78 = 114, the body's lower edge.
    canvas.Fill(Shapes::RoundedRect({54, 36, 20, 78}, 4), Paint::Solid(ribbon));
    canvas.Fill(Shapes::Ellipse({48, 26}, {18, 11}, -25), Paint::Solid(ribbon));
    canvas.Fill(Shapes::Ellipse({80, 26}, {18, 11}, 25), Paint::Solid(ribbon));
    canvas.Fill(Shapes::Circle({64, 32}, 8), Paint::Solid(Darker(ribbon, 0.15f)));
    canvas.Fill(Shapes::Star({100, 22}, 16, 5, 4, 0),
                Paint::Solid(WithAlpha(Color::white(), 0.9f)));
    return Done(canvas);
}

}  // namespace

void ResultPopArt::Register(engine::PlaceholderArt& art) {
    art.AddRule(&ResultPopArt::Draw);
}

std::optional<PlaceholderImage> ResultPopArt::Draw(std::string_view spriteName,
                                                   engine::PlaceholderArt& /*art*/) {
    if (spriteName == "result_twinkle") return Twinkle();
    if (spriteName == "result_ray") return Rays();
    if (spriteName == "special_package_icon") return GiftBox();
    // An empty result tells the caller that this rule has no picture for the name.
    return std::nullopt;
}
