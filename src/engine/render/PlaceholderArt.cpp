#include "engine/render/PlaceholderArt.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/Canvas.h"
#include "engine/render/PlaceholderPaint.h"
#include "engine/render/TextRenderer.h"

namespace engine {

using placeholder::Darker;
using placeholder::DrawRoundedBody;
using placeholder::Lighter;
using Kind = PlaceholderName::Kind;

// A null renderer is allowed and turns labels off. Otherwise the renderer is used whenever a label
// is drawn, so it has to outlive this object.
PlaceholderArt::PlaceholderArt(TextRenderer* text) : text_(text) {}

// Rules are asked in the order they were added, so a broad rule added early hides later ones.
void PlaceholderArt::AddRule(Rule rule) {
    rules_.push_back(std::move(rule));
}

// Searches for a font size by measuring, then renders the text once and centres it in the area.
// Empty text or a failed rendering leaves the surface as it was.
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
        // The outline grows with the text but never vanishes: size 40 gets 4, size 14 gets 1.
        style.outlineWidth = std::max(1, size / 9);
        return style;
    };
    // Tests the height of the whole text wrapped to the area. For whole words it also measures
    // them singly, because a word wider than the area would have to be broken even if the height
    // fits.
    auto fits = [&](int size, bool wholeWords) {
        const TextStyle style = styleOf(size);
        if (text_->Measure(text, style).height > area.height) return false;
        if (!wholeWords) return true;
        TextStyle single = style;
        single.maxWidth = 0;
        // Repeated spaces give empty words, which are skipped. After the last word from becomes
        // size + 1 and the loop ends.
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
    // Tries sizes downwards in steps of 2, so the first that fits is the largest tried. 0 means
    // that none did.
    auto largest = [&](int smallest, bool wholeWords) {
        for (int size = maxSize; size >= smallest; size -= 2)
            if (fits(size, wholeWords)) return size;
        return 0;
    };
    int chosen = largest(kSmallestWhole, true);
    // The second search starts again from maxSize, since a size refused for one long word may fit
    // once that word is broken.
    if (chosen == 0) chosen = largest(kSmallest, false);
    // Nothing fits, so the label is drawn at the smallest size and may stick out of its area.
    if (chosen == 0) chosen = kSmallest;
    SurfacePtr picture = text_->RenderSurface(text, styleOf(chosen));
    if (!picture) return;
    Surfaces::BlendOver(surface, *picture,
                        static_cast<int>(std::lround(area.x + (area.width - picture->w) * 0.5f)),
                        static_cast<int>(std::lround(area.y + (area.height - picture->h) * 0.5f)));
}

// A rule also receives this object, so it can use its drawing methods. An empty optional passes
// the name on to the next rule.
PlaceholderImage PlaceholderArt::Draw(std::string_view spriteName) {
    for (const Rule& rule : rules_)
        if (std::optional<PlaceholderImage> image = rule(spriteName, *this))
            return std::move(*image);
    return Draw(PlaceholderName::Parse(spriteName));
}

// Paints the body, then the stripes, then the label. The measures scale with size, apart from the
// fixed margins: at 128 the corner radius is about 18 and the label starts at size 30.
PlaceholderImage PlaceholderArt::DrawTile(const PlaceholderName& info, int size) {
    const float side = static_cast<float>(size);
    Canvas canvas(size, size);
    DrawRoundedBody(canvas, {2, 2, side - 4, side - 8}, side * 0.14f, info.tint);
    // The stripes are given the same rounded rectangle as the body, so the two have to be changed
    // together.
    placeholder::DrawStripes(canvas, Shapes::RoundedRect({2, 2, side - 4, side - 8}, side * 0.14f),
                             side, {1, 1, 1, 0.12f});
    PlaceholderImage image;
    image.surface = canvas.ToSurface();
    if (image.surface)
        DrawLabel(*image.surface, info.label, {8, 8, side - 16, side - 20},
                  static_cast<int>(side * 0.24f), Color::white(), Darker(info.tint, 0.65f));
    return image;
}

PlaceholderImage PlaceholderArt::Draw(const PlaceholderName& info) {
    constexpr int kIconSize = 96;
    const Color tint = info.tint;
    const Color ink = Color::white();
    const Color inkOutline = Darker(tint, 0.65f);
    PlaceholderImage image;
    // Has to run before DrawLabel, which draws on the finished surface and not on the canvas. If
    // no surface could be made, the label is left out.
    auto finish = [&](Canvas& canvas) { image.surface = canvas.ToSurface(); };

    switch (info.kind) {
        case Kind::Tile:
            return DrawTile(info, 128);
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
            Canvas canvas(kIconSize, kIconSize);
            const Vector2 c{48, 47};
            // Painted from back to front: shadow, dark rim, face, highlight. The shadow sits 3
            // lower and still ends at 50 + 44 = 94, inside the 96 pixels.
            canvas.Fill(Shapes::Circle(c + Vector2{0, 3}, 44), Paint::Solid({0, 0, 0, 0.3f}));
            canvas.Fill(Shapes::Circle(c, 44), Paint::Solid(Darker(tint, 0.45f)));
            // The gradient runs over exactly the height of the face: 47 - 39 = 8 to 47 + 39 = 86.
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
            Canvas canvas(kIconSize, kIconSize);
            const Vector2 c{48, 47};
            canvas.Fill(Shapes::Circle(c + Vector2{0, 3}, 43), Paint::Solid({0, 0, 0, 0.3f}));
            canvas.Fill(Shapes::Circle(c, 43), Paint::Solid(Color::FromBytes(150, 95, 10)));
            canvas.Fill(Shapes::Circle(c, 38),
                        Paint::Radial(Color::FromBytes(255, 235, 120), c - Vector2{12, 14},
                                      Color::FromBytes(235, 160, 20), 50));
            // Both circles go into one fill, the inner one reversed, to leave a ring 4 wide
            // between the radii 26 and 30. Filled separately they would cover the whole disc.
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
            Canvas canvas(kIconSize, kIconSize);
            const Vector2 c{48, 52};
            canvas.Fill(Shapes::Star(c + Vector2{0, 3}, 46, 22, 5), Paint::Solid({0, 0, 0, 0.3f}));
            // Both variants use the same star sizes and differ in colour alone, so one can replace
            // the other without a jump.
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
            // The radius is half the height, 24 of 48, which makes the ends half circles; the
            // inner bar does the same with 20 of 40.
            canvas.Fill(Shapes::RoundedRect({0, 0, 256, 48}, 24), Paint::Solid(Darker(tint, 0.5f)));
            canvas.Fill(Shapes::RoundedRect({4, 4, 248, 40}, 20),
                        Paint::Linear(Lighter(tint, 0.35f), {0, 4}, Darker(tint, 0.1f), {0, 44}));
            canvas.Fill(Shapes::RoundedRect({14, 7, 228, 12}, 6), Paint::Solid({1, 1, 1, 0.3f}));
            finish(canvas);
            // Matches the radius of the round ends, so the two have to change together.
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
            // Wide enough for the corners: the body ends 4 above the bottom edge, so its lower
            // corners of radius 30 reach 34 up.
            image.border = {40, 40, 40, 40};
            break;
        }
        case Kind::Glow: {
            Canvas canvas(64, 64, 1);
            // The tint is not used here. White keeps its colour and fades in alpha alone, reaching
            // zero at radius 32, the circle's own edge, so no rim shows.
            canvas.Fill(Shapes::Circle({32, 32}, 32),
                        Paint::Radial({1, 1, 1, 1}, {32, 32}, {1, 1, 1, 0}, 32));
            finish(canvas);
            break;
        }
    }
    return image;
}

}  // namespace engine
