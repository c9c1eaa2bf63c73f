/*
 * Paints HUD pictures from vector shapes and offers them to PlaceholderArt as a rule. Register
 * installs Draw, which picks a painter by sprite name or returns nothing for a name it does not
 * know. The booster, padlock and badge painters use fixed coordinates on a square canvas of Size,
 * while Banner has a wider canvas of its own and adds text. Later fills cover earlier ones, so the
 * order of calls in a painter is the order of its layers.
 */
#include "stage_ui/HudArt.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/PlaceholderPaint.h"
#include "stage_ui/StageBanners.h"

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

constexpr int Size = 128;
constexpr Vector2 Centre{64, 64};

// A rectangle of `half` extents turned by `degrees` about `centre`.
Path Box(Vector2 centre, Vector2 half, float degrees) {
    // The cosine and sine need radians: 40 degrees become about 0.698.
    const float r = degrees * 3.14159265f / 180.0f;
    const float c = std::cos(r);
    const float s = std::sin(r);
    Path path;
    // The corners go round the outline in order, so the path does not cross itself. Each is turned
    // first and then moved to the centre: at 90 degrees a corner at (9, 46) becomes (-46, 9).
    for (const Vector2 corner : {Vector2{-half.x, -half.y}, Vector2{half.x, -half.y},
                                 Vector2{half.x, half.y}, Vector2{-half.x, half.y}}) {
        path.push_back(
            {centre.x + corner.x * c - corner.y * s, centre.y + corner.x * s + corner.y * c});
    }
    return path;
}

// The shadow is the same path moved by 4 and has to be filled first. The gradient runs between y
// 16 and 112 of the canvas, not of the path, so several parts of one picture share the same light.
void Shaded(Canvas& canvas, const Path& path, Color tint) {
    canvas.Fill(Shapes::Transformed(path, Centre, 1.0f, {0, 4}), Paint::Solid({0, 0, 0, 0.3f}));
    canvas.Fill(path, Paint::Linear(Lighter(tint, 0.35f), {0, 16}, Darker(tint, 0.2f), {0, 112}));
}

PlaceholderImage Hammer() {
    Canvas canvas(Size, Size);
    const Color wood = Color::FromBytes(170, 105, 50);
    const Color steel = Color::FromBytes(150, 160, 175);
    Shaded(canvas, Box({70, 72}, {9, 46}, 40), wood);
    Shaded(canvas, Box({46, 44}, {36, 17}, 40), steel);
    // The highlight uses the same 40 degrees as the head, which keeps it parallel to the head's
    // edge.
    canvas.Fill(Box({38, 36}, {22, 4}, 40), Paint::Solid({1, 1, 1, 0.45f}));
    return Done(canvas);
}

PlaceholderImage CrossBomb() {
    Canvas canvas(Size, Size);
    const Color glow = Color::FromBytes(255, 220, 90);
    // The row and column it fires along.
    canvas.Fill(Shapes::RoundedRect({6, 56, 116, 16}, 8), Paint::Solid(WithAlpha(glow, 0.85f)));
    // Both beams are centred on 64: 6 + 116 / 2 and 56 + 16 / 2. The body is filled after them and
    // hides their crossing.
    canvas.Fill(Shapes::RoundedRect({56, 6, 16, 116}, 8), Paint::Solid(WithAlpha(glow, 0.85f)));
    const Vector2 body{64, 70};
    canvas.Fill(Shapes::Circle(body + Vector2{0, 4}, 34), Paint::Solid({0, 0, 0, 0.3f}));
    // The gradient starts 12 left of and 12 above the body's centre, at (52, 58), so the ball
    // looks lit from that side.
    canvas.Fill(Shapes::Circle(body, 34),
                Paint::Radial(Color::FromBytes(110, 110, 130), body - Vector2{12, 12},
                              Color::FromBytes(25, 25, 35), 44));
    canvas.Fill(Shapes::Ellipse(body + Vector2{-12, -14}, {10, 5}, -35),
                Paint::Solid({1, 1, 1, 0.5f}));
    canvas.Fill(Box({78, 36}, {6, 8}, 30), Paint::Solid(Color::FromBytes(200, 170, 120)));
    canvas.Fill(Shapes::Star({86, 24}, 16, 6, 4, 20), Paint::Solid(Color::FromBytes(255, 150, 40)));
    canvas.Fill(Shapes::Circle({86, 24}, 5), Paint::Solid(Color::white()));
    return Done(canvas);
}

PlaceholderImage Thunder() {
    Canvas canvas(Size, Size);
    // The rainbow ring it charges from, then the bolt.
    constexpr std::array<Color, 6> colours = {
        Color::FromBytes(255, 70, 70),  Color::FromBytes(255, 170, 40),
        Color::FromBytes(250, 230, 60), Color::FromBytes(70, 210, 90),
        Color::FromBytes(60, 160, 255), Color::FromBytes(190, 90, 255)};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // Each ring is 4 wide and starts where the one before it ends: the first spans radius 60
        // to 56, the sixth 40 to 36. The reversed inner circle cuts the hole, so a change to the
        // step must be made in both places to avoid gaps.
        const float r = 60.0f - 4.0f * static_cast<float>(i);
        canvas.Fill(std::vector<Path>{Shapes::Circle(Centre, r),
                                      Shapes::Reversed(Shapes::Circle(Centre, r - 4))},
                    Paint::Solid(colours[i]));
    }
    const Path bolt = {{74, 10}, {34, 70}, {60, 70}, {48, 118}, {94, 52}, {66, 52}, {82, 10}};
    Shaded(canvas, bolt, Color::FromBytes(255, 215, 40));
    return Done(canvas);
}

PlaceholderImage Padlock() {
    Canvas canvas(Size, Size);
    const Color gold = Color::FromBytes(235, 180, 40);
    // The reversed inner shape leaves a bar 12 wide at the sides and top. The body starts at y 56
    // and covers the lower end, so it must be filled afterwards.
    canvas.Fill(std::vector<Path>{Shapes::RoundedRect({34, 14, 60, 70}, 30),
                                  Shapes::Reversed(Shapes::RoundedRect({46, 26, 36, 60}, 18))},
                Paint::Solid(Color::FromBytes(170, 175, 185)));
    Shaded(canvas, Shapes::RoundedRect({22, 56, 84, 62}, 14), gold);
    canvas.Fill(Shapes::Circle({64, 80}, 9), Paint::Solid(Darker(gold, 0.6f)));
    canvas.Fill(Shapes::RoundedRect({60, 82, 8, 20}, 4), Paint::Solid(Darker(gold, 0.6f)));
    return Done(canvas);
}

// A round badge: red behind a booster's count, green with a plus sign when none are left.
PlaceholderImage Badge(Color tint, bool plus) {
    Canvas canvas(Size, Size);
    canvas.Fill(Shapes::Circle(Centre + Vector2{0, 4}, 58), Paint::Solid({0, 0, 0, 0.3f}));
    // A white disc of radius 58 under a tinted one of radius 50 leaves a rim 8 wide. The shadow
    // reaches down to 64 + 4 + 58 = 126, just inside the canvas.
    canvas.Fill(Shapes::Circle(Centre, 58), Paint::Solid(Color::white()));
    canvas.Fill(Shapes::Circle(Centre, 50),
                Paint::Linear(Lighter(tint, 0.3f), {0, 14}, Darker(tint, 0.15f), {0, 114}));
    if (plus) {
        // The two bars are 72 by 20 and 20 by 72, both centred on (64, 64).
        canvas.Fill(Shapes::RoundedRect({28, 54, 72, 20}, 10), Paint::Solid(Color::white()));
        canvas.Fill(Shapes::RoundedRect({54, 28, 20, 72}, 10), Paint::Solid(Color::white()));
    }
    return Done(canvas);
}

// A ribbon with folded ends carrying its words: purple for the combos, blue for the
// shuffle, gold for bonus time.
PlaceholderImage Banner(std::string_view spriteName, const std::string& words,
                        engine::PlaceholderArt& art) {
    constexpr int W = 620;
    constexpr int H = 150;
    // A banner name other than these two takes the last colour, so a new banner gets it unless a
    // case is added.
    const Color tint = spriteName == "ui_banner_shuffle" ? Color::FromBytes(60, 150, 240)
                       : spriteName == "ui_banner_bonus" ? Color::FromBytes(245, 170, 30)
                                                         : Color::FromBytes(200, 70, 200);
    Canvas canvas(W, H, 2);
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side < 0 ? 0.0f : static_cast<float>(W);
        const float in = side < 0 ? 90.0f : W - 90.0f;
        // The left tail runs from x 0 to 90 with its notch at 36, the right one from 620 to 530
        // with its notch at 584. Mirroring reverses the direction of the points, and Clockwise
        // gives both tails the same one.
        const Path tail = {{x, 40}, {in, 40}, {in, 130}, {x, 130}, {x - side * 36, 85}};
        canvas.Fill(Shapes::Clockwise(tail), Paint::Solid(Darker(tint, 0.35f)));
    }
    const Path body = Shapes::RoundedRect({50, 16, W - 100.0f, 104}, 20);
    canvas.Fill(Shapes::Transformed(body, {W / 2.0f, H / 2.0f}, 1.0f, {0, 8}),
                Paint::Solid({0, 0, 0, 0.3f}));
    // This plate is 6 larger than the body on each side and shows as a white border once the body
    // is filled over it.
    canvas.Fill(Shapes::RoundedRect({44, 10, W - 88.0f, 116}, 24), Paint::Solid(Color::white()));
    canvas.Fill(body, Paint::Linear(Lighter(tint, 0.35f), {0, 16}, Darker(tint, 0.15f), {0, 120}));
    for (const Vector2 spark : {Vector2{70, 24}, Vector2{W - 72.0f, 110}, Vector2{W - 110.0f, 26}})
        canvas.Fill(Shapes::Star(spark, 16, 5, 4), Paint::Solid(Color::white()));
    PlaceholderImage image = Done(canvas);
    // The words are drawn onto the finished image, so Done has to come first; without a surface
    // the ribbon is returned with no text.
    if (image.surface)
        art.DrawLabel(*image.surface, words, {80, 22, W - 160.0f, 92}, 76, Color::white(),
                      Darker(tint, 0.6f));
    return image;
}

}  // namespace

void HudArt::Register(engine::PlaceholderArt& art) {
    // Registered by function address, so Draw must keep the signature that AddRule expects.
    art.AddRule(&HudArt::Draw);
}

std::optional<PlaceholderImage> HudArt::Draw(std::string_view spriteName,
                                             engine::PlaceholderArt& art) {
    // Banners are recognised by having words, not by a list of names here: a name for which
    // BannerWords returns text gets a ribbon before the booster names are tried.
    if (const std::string words = StageBanners::BannerWords(spriteName); !words.empty())
        return Banner(spriteName, words, art);
    if (spriteName == "booster_hammer") return Hammer();
    if (spriteName == "booster_bomb") return CrossBomb();
    if (spriteName == "booster_thunder") return Thunder();
    if (spriteName == "booster_lock") return Padlock();
    if (spriteName == "booster_badge") return Badge(Color::FromBytes(230, 50, 60), false);
    if (spriteName == "booster_plus") return Badge(Color::FromBytes(60, 190, 70), true);
    return std::nullopt;
}
