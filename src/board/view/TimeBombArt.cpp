/*
 * Draws a time bomb's count and warning from their sprite names. CountSprite builds a count's name
 * and Draw takes it apart again; both use the same stem, so they stay in step. Register adds Draw
 * to the art's rules, and names of neither form give none.
 */
#include "board/view/TimeBombArt.h"

#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/PlaceholderPaint.h"

namespace {

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Path;
using engine::PlaceholderImage;
using engine::placeholder::Done;
using engine::placeholder::WithAlpha;
namespace Shapes = engine::Shapes;

constexpr std::string_view kCountStem = "timebomb_count_";
constexpr int kCountSize = 96;
constexpr Color kWarningRed{1.0f, 0.18f, 0.12f, 1.0f};

PlaceholderImage Count(std::string_view digits, engine::PlaceholderArt& art) {
    Canvas canvas(kCountSize, kCountSize);
    // The canvas is still empty here: DrawLabel writes on the finished surface, so that has to
    // exist first.
    PlaceholderImage image = Done(canvas);
    // The digits sit on the bomb's body, below its fuse.
    const float side = static_cast<float>(kCountSize);
    art.DrawLabel(*image.surface, std::string(digits),
                  {side * 0.2f, side * 0.3f, side * 0.6f, side * 0.55f}, kCountSize / 2,
                  Color::white(), {0.15f, 0.05f, 0.05f, 1.0f});
    return image;
}

PlaceholderImage Warning() {
    Canvas canvas(96, 96);
    // The reversed inner circle cuts a hole, leaving a ring from radius 30 to 46 whose red fades
    // to nothing at the outer edge.
    canvas.Fill(
        std::vector<Path>{Shapes::Circle({48, 48}, 46),
                          Shapes::Reversed(Shapes::Circle({48, 48}, 30))},
        Paint::Radial(WithAlpha(kWarningRed, 0.9f), {48, 48}, WithAlpha(kWarningRed, 0.0f), 46));
    return Done(canvas);
}

bool AllDigits(std::string_view text) {
    // Without this the bare stem would pass as a count with no digits.
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

std::string TimeBombArt::CountSprite(int count) {
    // A negative count becomes 0; a minus sign in the name would make Draw refuse it.
    return std::string(kCountStem) + std::to_string(count < 0 ? 0 : count);
}

std::optional<PlaceholderImage> TimeBombArt::Draw(std::string_view name,
                                                  engine::PlaceholderArt& art) {
    if (name == kWarningSprite) return Warning();
    if (!name.starts_with(kCountStem)) return std::nullopt;
    const std::string_view digits = name.substr(kCountStem.size());
    if (!AllDigits(digits)) return std::nullopt;
    return Count(digits, art);
}

void TimeBombArt::Register(engine::PlaceholderArt& art) {
    art.AddRule(&TimeBombArt::Draw);
}
