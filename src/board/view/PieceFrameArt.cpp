/*
 * Paints the frames of the animated pieces from their sprite names alone. Register adds Draw as a
 * rule to the placeholder art; Draw tries the chameleon's name pattern, then the jelly monster's,
 * and gives none when neither fits. Parse turns a jelly monster name into a Look, which DrawLook
 * paints on one canvas. Shapes are filled back to front, so the order of the fills decides what
 * stays visible.
 */
#include "board/view/PieceFrameArt.h"

#include <algorithm>
#include <array>
#include <string>

#include "board/view/BoardSpriteName.h"
#include "engine/render/Canvas.h"
#include "engine/render/PlaceholderPaint.h"

namespace {

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::PlaceholderImage;
using engine::Vector2;
using engine::placeholder::Darker;
using engine::placeholder::Lighter;
namespace Shapes = engine::Shapes;

constexpr int kSize = 96;
constexpr std::string_view kStem = "item_jellymon";
const Color kInk = Color::FromBytes(40, 28, 44);

enum class Pose { Eat, Fly, Full };

// A parsed name: colour is 1 to 6, and frame is the digit 0 to 9 as written, which DrawLook clamps
// to the pose's table. Full has no frame and leaves it 0.
struct Look {
    Pose pose;
    int colour;
    int frame;
};

// How wide the mouth is over the six eating frames, and how far the wings lift over the four
// flying frames.
constexpr std::array<float, 6> kMouth = {0.1f, 0.45f, 0.9f, 1.0f, 0.55f, 0.15f};
// Frame 3 repeats frame 1, so playing 0 to 3 in a loop raises and lowers the wings without a jump.
constexpr std::array<float, 4> kWing = {0.0f, 0.6f, 1.0f, 0.6f};

// Splits a lower-case name into its parts: "item_jellymon3_eat2" gives Eat, colour 3, frame 2.
// Anything left over, such as a second frame digit, gives none.
std::optional<Look> Parse(std::string_view name) {
    // The three extra characters are the colour digit, the underscore and at least one of the pose
    // word, so the indexing and substr below stay inside the name.
    if (!name.starts_with(kStem) || name.size() < kStem.size() + 3) return std::nullopt;
    const char digit = name[kStem.size()];
    if (digit < '1' || digit > '6' || name[kStem.size() + 1] != '_') return std::nullopt;
    const int colour = digit - '0';
    const std::string_view rest = name.substr(kStem.size() + 2);
    if (rest == "full") return Look{Pose::Full, colour, 0};
    for (const auto& [word, pose] : {std::pair{std::string_view("eat"), Pose::Eat},
                                     std::pair{std::string_view("fly"), Pose::Fly}}) {
        // The size test leaves exactly one character after the word, so back() is the frame digit.
        if (rest.size() == word.size() + 1 && rest.starts_with(word) && rest.back() >= '0' &&
            rest.back() <= '9')
            return Look{pose, colour, rest.back() - '0'};
    }
    return std::nullopt;
}

// side mirrors the wing. As lift goes from 0 to 1, the wing's centre rises from 0.15 r to 0.5 r
// above the body's centre (smaller y is higher) and its tilt grows from 20 to 60.
void DrawWings(Canvas& canvas, Vector2 c, float r, float lift) {
    for (const float side : {-1.0f, 1.0f}) {
        const Vector2 at = c + Vector2{side * r * 0.95f, -r * (0.15f + 0.35f * lift)};
        const float tilt = side * (20.0f + 40.0f * lift);
        canvas.Fill(Shapes::Ellipse(at, {r * 0.42f, r * 0.22f}, tilt),
                    Paint::Solid(Color::FromBytes(235, 245, 255)));
        canvas.Fill(Shapes::Ellipse(at, {r * 0.3f, r * 0.13f}, tilt),
                    Paint::Solid(Color::FromBytes(190, 215, 245)));
    }
}

// squash widens and flattens the body: 0 gives radii of r and 0.86 r, 1 gives 1.08 r and 0.78 r.
// The shadow goes down first, then a dark ellipse 0.07 r larger than the body, of which the body
// leaves just a rim, and the highlight last.
void DrawBody(Canvas& canvas, Color base, Vector2 c, float r, float squash) {
    const Vector2 radii{r * (1.0f + 0.08f * squash), r * (0.86f - 0.08f * squash)};
    canvas.Fill(Shapes::Ellipse(c + Vector2{0, r * 0.1f}, radii), Paint::Solid({0, 0, 0, 0.3f}));
    canvas.Fill(Shapes::Ellipse(c, radii + Vector2{r * 0.07f, r * 0.07f}),
                Paint::Solid(Darker(base, 0.45f)));
    canvas.Fill(Shapes::Ellipse(c, radii),
                Paint::Radial(Lighter(base, 0.5f), c - Vector2{r * 0.3f, r * 0.35f},
                              Darker(base, 0.05f), r * 1.3f));
    canvas.Fill(Shapes::Ellipse(c - Vector2{r * 0.42f, r * 0.45f}, {r * 0.26f, r * 0.12f}, -30),
                Paint::Solid({1, 1, 1, 0.65f}));
}

// mouth runs from 0, nearly shut, to 1, where its half-axes reach 0.4 r and 0.35 r.
void DrawFace(Canvas& canvas, Vector2 c, float r, float mouth) {
    for (const float side : {-1.0f, 1.0f}) {
        const Vector2 eye = c + Vector2{side * r * 0.34f, -r * 0.2f};
        canvas.Fill(Shapes::Circle(eye, r * 0.17f), Paint::Solid(Color::white()));
        canvas.Fill(Shapes::Circle(eye + Vector2{0, r * 0.03f}, r * 0.09f), Paint::Solid(kInk));
    }
    const Vector2 at = c + Vector2{0, r * 0.32f};
    canvas.Fill(Shapes::Ellipse(at, {r * (0.22f + 0.18f * mouth), r * (0.05f + 0.3f * mouth)}),
                Paint::Solid(kInk));
    // The pink ellipse needs an open mouth to fit in: at 0.4 the mouth is 0.17 r high from its
    // centre, the ellipse 0.08 r. Of the eating frames, 1 to 4 show it.
    if (mouth > 0.4f)
        canvas.Fill(Shapes::Ellipse(at + Vector2{0, r * 0.12f * mouth}, {r * 0.16f, r * 0.08f}),
                    Paint::Solid(Color::FromBytes(240, 110, 130)));
}

PlaceholderImage DrawLook(const Look& look) {
    Canvas canvas(kSize, kSize);
    const Color base = BoardSpriteName::PieceColor(look.colour);
    const Vector2 c{kSize * 0.5f, kSize * 0.54f};
    float r = kSize * 0.36f;
    float mouth = 0.1f;
    switch (look.pose) {
        case Pose::Eat:
            // Clamping keeps a frame beyond the table in range: eat9 is drawn like eat5, and below
            // fly9 like fly3.
            mouth = kMouth[static_cast<std::size_t>(std::clamp(look.frame, 0, 5))];
            break;
        case Pose::Fly:
            // The wings come before the body so that it covers their inner ends.
            DrawWings(canvas, c, r, kWing[static_cast<std::size_t>(std::clamp(look.frame, 0, 3))]);
            mouth = 0.3f;
            break;
        case Pose::Full:
            r = kSize * 0.42f;
            mouth = 0.2f;
            break;
    }
    // Eating squashes the body by as much as the mouth opens; the other poses keep its resting
    // shape.
    DrawBody(canvas, base, c, r, look.pose == Pose::Eat ? mouth : 0.0f);
    DrawFace(canvas, c, r, mouth);
    if (look.pose == Pose::Full) {
        for (const Vector2 at :
             {Vector2{kSize * 0.2f, kSize * 0.14f}, Vector2{kSize * 0.8f, kSize * 0.18f},
              Vector2{kSize * 0.5f, kSize * 0.08f}}) {
            canvas.Fill(Shapes::Star(at, kSize * 0.09f, kSize * 0.035f, 4),
                        Paint::Solid(Color::FromBytes(255, 245, 160)));
        }
    }
    return {canvas.ToSurface(), {}};
}

// The chameleon's change frame: its body fades from its colour to white while its tail curls
// in and its eye closes.
std::optional<PlaceholderImage> DrawChameleon(std::string_view name) {
    constexpr std::string_view stem = "item_chameleon";
    constexpr std::string_view change = "_change";
    // The exact length of stem, colour digit, change word and frame digit, so the positions read
    // below exist.
    if (!name.starts_with(stem) || name.size() != stem.size() + 1 + change.size() + 1)
        return std::nullopt;
    const char digit = name[stem.size()];
    const char last = name.back();
    if (digit < '1' || digit > '6' || name.substr(stem.size() + 1, change.size()) != change ||
        last < '0' || last > '9')
        return std::nullopt;
    // Frame 0 gives 0 and frame 9 gives 1, so the last frame is fully white.
    const float t = static_cast<float>(last - '0') / 9.0f;
    const Color base = BoardSpriteName::PieceColor(digit - '0');
    // Each channel moves the share t of its way to 1: at frame 3 a channel of 0.4 becomes 0.6.
    const Color body{base.r + (1 - base.r) * t, base.g + (1 - base.g) * t,
                     base.b + (1 - base.b) * t, 1};
    Canvas canvas(kSize, kSize);
    const Vector2 c{kSize * 0.46f, kSize * 0.5f};
    const float r = kSize * 0.3f;
    // The tail rises and shrinks with t, its outer radius going from 0.45 r to 0.3 r. It is drawn
    // before the body, which overlaps it.
    const Vector2 tail = c + Vector2{r * 0.9f, r * (0.7f - 0.3f * t)};
    canvas.Fill(Shapes::Circle(tail, r * (0.45f - 0.15f * t)), Paint::Solid(Darker(body, 0.3f)));
    canvas.Fill(Shapes::Circle(tail, r * (0.25f - 0.1f * t)), Paint::Solid(body));
    canvas.Fill(Shapes::Ellipse(c, {r * 1.1f, r * 0.9f}), Paint::Solid(Darker(body, 0.35f)));
    canvas.Fill(
        Shapes::Ellipse(c, {r * 1.02f, r * 0.82f}),
        Paint::Radial(Lighter(body, 0.45f), c - Vector2{r * 0.3f, r * 0.3f}, body, r * 1.2f));
    const Vector2 eye = c + Vector2{-r * 0.35f, -r * 0.2f};
    canvas.Fill(Shapes::Circle(eye, r * 0.24f), Paint::Solid(Color::white()));
    // The pupil keeps its width while its height shrinks; the added half pixel leaves a thin line
    // at frame 9, about 1.2 pixels from its centre.
    canvas.Fill(Shapes::Ellipse(eye, {r * 0.12f, r * 0.12f * (1 - 0.8f * t) + 0.5f}),
                Paint::Solid(kInk));
    return PlaceholderImage{canvas.ToSurface(), {}};
}

}  // namespace

std::optional<PlaceholderImage> PieceFrameArt::Draw(std::string_view spriteName,
                                                    engine::PlaceholderArt& /*art*/) {
    // The patterns are lower case, so lowering the name first makes matching ignore case.
    const std::string lower = engine::PlaceholderName::Lower(spriteName);
    if (std::optional<PlaceholderImage> chameleon = DrawChameleon(lower)) return chameleon;
    const std::optional<Look> look = Parse(lower);
    if (!look) return std::nullopt;
    return DrawLook(*look);
}

void PieceFrameArt::Register(engine::PlaceholderArt& art) {
    art.AddRule(&PieceFrameArt::Draw);
}
