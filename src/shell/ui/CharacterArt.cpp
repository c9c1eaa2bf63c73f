/*
 * Draw parses a sprite name into a character number and a suffix, picks the body colour from the
 * number and the picture from the suffix. Portrait and Icon differ in canvas and backdrop but
 * share Face for the character itself. Names that don't fit yield nullopt, and Register adds Draw
 * to the art object as a rule.
 */
#include "shell/ui/CharacterArt.h"

#include <array>
#include <charconv>

#include "engine/render/Canvas.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/PlaceholderPaint.h"

namespace {

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::PlaceholderImage;
using engine::Vector2;
using engine::placeholder::Darker;
using engine::placeholder::Done;
using engine::placeholder::Lighter;
namespace Shapes = engine::Shapes;

constexpr std::string_view kPrefix = "popup_character_";

const std::array<Color, 6> kBodies = {
    Color::FromBytes(250, 120, 150), Color::FromBytes(110, 190, 250),
    Color::FromBytes(130, 210, 110), Color::FromBytes(250, 190, 70),
    Color::FromBytes(180, 130, 240), Color::FromBytes(250, 150, 90)};

// Sizes and offsets are fractions of the radius, so the same face serves the icon at 44 and the
// portrait at 100. Later fills cover earlier ones, so the body has to come first and each eye
// before its glint.
void Face(Canvas& canvas, Vector2 centre, float radius, Color body) {
    // Lowered by 0.08 and flattened to 0.92 of the radius, so the bottom edge stays exactly one
    // radius below the centre.
    canvas.Fill(
        Shapes::Ellipse({centre.x, centre.y + radius * 0.08f}, {radius, radius * 0.92f}),
        Paint::Radial(Lighter(body, 0.35f), {centre.x - radius * 0.3f, centre.y - radius * 0.35f},
                      Darker(body, 0.15f), radius * 1.4f));
    canvas.Fill(Shapes::Ellipse({centre.x - radius * 0.38f, centre.y - radius * 0.45f},
                                {radius * 0.22f, radius * 0.12f}, -30),
                Paint::Solid({1, 1, 1, 0.55f}));
    const Color ink = Color::FromBytes(50, 35, 45);
    for (const float side : {-1.0f, 1.0f}) {
        const Vector2 eye{centre.x + side * radius * 0.33f, centre.y - radius * 0.05f};
        canvas.Fill(Shapes::Ellipse(eye, {radius * 0.11f, radius * 0.15f}), Paint::Solid(ink));
        canvas.Fill(
            Shapes::Circle({eye.x + radius * 0.04f, eye.y - radius * 0.05f}, radius * 0.045f),
            Paint::Solid({1, 1, 1, 1}));
        canvas.Fill(Shapes::Ellipse({centre.x + side * radius * 0.58f, centre.y + radius * 0.22f},
                                    {radius * 0.13f, radius * 0.08f}),
                    Paint::Solid({1, 0.45f, 0.55f, 0.5f}));
    }
    std::array<Vector2, 9> smile{};
    // t runs from -1 to 1 in steps of 0.25. The parabola puts the ends 0.2 and the middle 0.32 of
    // the radius below the centre; y grows downwards, so the corners turn up.
    for (std::size_t i = 0; i < smile.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(smile.size() - 1) * 2 - 1;
        smile[i] = {centre.x + t * radius * 0.24f,
                    centre.y + radius * (0.2f + 0.12f * (1 - t * t))};
    }
    canvas.Fill(Shapes::Stroke(smile, radius * 0.07f), Paint::Solid(ink));
}

PlaceholderImage Icon(Color body) {
    Canvas canvas(128, 128);
    canvas.Fill(Shapes::Circle({64, 64}, 62), Paint::Solid(Color::FromBytes(255, 245, 225)));
    canvas.Fill(Shapes::Circle({64, 64}, 56), Paint::Solid(Lighter(body, 0.6f)));
    Face(canvas, {64, 70}, 44, body);
    return Done(canvas);
}

PlaceholderImage Portrait(Color body) {
    Canvas canvas(256, 256);
    // The shadow goes first so that the face, whose bottom edge is at 132 + 100 = 232, covers its
    // upper part.
    canvas.Fill(Shapes::Ellipse({128, 236}, {84, 14}), Paint::Solid({0, 0, 0, 0.2f}));
    Face(canvas, {128, 132}, 100, body);
    return Done(canvas);
}

}  // namespace

std::optional<PlaceholderImage> CharacterArt::Draw(std::string_view name, engine::PlaceholderArt&) {
    if (!name.starts_with(kPrefix)) return std::nullopt;
    name.remove_prefix(kPrefix.size());
    int number = 0;
    // Parsing stops at the first character that is not a digit: "3_1" gives number 3 and leaves
    // "_1" as the rest.
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (error != std::errc{} || number < 1) return std::nullopt;
    const std::string_view rest(end, static_cast<std::size_t>(name.data() + name.size() - end));
    // Numbers start at 1 and the six colours repeat, so 7 gets the same colour as 1.
    const Color body = kBodies[static_cast<std::size_t>(number - 1) % kBodies.size()];
    if (rest.empty()) return Portrait(body);
    if (rest == "_1") return Icon(body);
    return std::nullopt;
}

void CharacterArt::Register(engine::PlaceholderArt& art) {
    art.AddRule(&CharacterArt::Draw);
}
