/*
 * Draws the world map's sprites in code, choosing the picture by sprite name. Register hands Draw
 * to the placeholder art as a rule, and Draw answers nullopt for names it does not know. Stage
 * cells and the backdrop are painted here on a canvas, while row boards and mission marks are
 * described by kind, label and tint and passed back to the art object to draw. SpriteNames lists
 * the same names for loading ahead, so a new picture has to be added in both places.
 */
#include "worldmap/WorldMapArt.h"

#include <array>
#include <string>

#include "engine/render/Canvas.h"
#include "engine/render/PlaceholderName.h"
#include "engine/render/PlaceholderPaint.h"

namespace {

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::PlaceholderImage;
using engine::PlaceholderName;
namespace Shapes = engine::Shapes;
using engine::placeholder::Darker;
using engine::placeholder::DrawRoundedBody;
using engine::placeholder::Lighter;

// The glow and padlock in Cell use fixed coordinates centred on 64, half this size, so a change
// here means changing them too.
constexpr int kCellSize = 128;

// The caption and tint of one mission icon; the digit in the sprite name is the index into the
// table below.
struct MissionMark {
    const char* label;
    Color color;
};

// button0 .. button6, in mission order.
const std::array<MissionMark, 7> kMissionMarks = {{
    {"Order", Color::FromBytes(229, 72, 77)},
    {"Wafer", Color::FromBytes(210, 150, 70)},
    {"Food", Color::FromBytes(250, 150, 30)},
    {"Bear", Color::FromBytes(150, 100, 60)},
    {"Ice", Color::FromBytes(110, 200, 245)},
    {"Jam", Color::FromBytes(160, 90, 220)},
    {"Stele", Color::FromBytes(120, 130, 150)},
}};

// Has to match the names handled in Draw. The size is written out: a name added without raising it
// fails to compile, and a name removed without lowering it leaves an empty entry at the end.
constexpr std::array<std::string_view, 17> kSpriteNames = {"stage_1",
                                                           "stage_5",
                                                           "stage_5_Back",
                                                           "stage_gate",
                                                           "stage_playable",
                                                           "bg_worldmap",
                                                           "stage_backboard_1",
                                                           "stage_backboard_2",
                                                           "stage_backboard_3",
                                                           "stage_backboard_4",
                                                           "button0",
                                                           "button1",
                                                           "button2",
                                                           "button3",
                                                           "button4",
                                                           "button5",
                                                           "button6"};

// Indexed by the board's digit minus one, so stage_backboard_1 takes the first tint.
const std::array<Color, 4> kBoardTints = {
    Color::FromBytes(150, 215, 245), Color::FromBytes(250, 205, 150),
    Color::FromBytes(170, 230, 170), Color::FromBytes(215, 190, 240)};

// Paints from back to front: halo, body, padlock. Each later shape covers part of the one before,
// so the order matters.
PlaceholderImage Cell(Color tint, bool locked, bool glow) {
    Canvas canvas(kCellSize, kCellSize);
    if (glow) {
        // The halo fades to zero alpha at radius 64, exactly the canvas edge, so it is not cut off
        // visibly.
        canvas.Fill(Shapes::Circle({64, 64}, 64),
                    Paint::Radial({1, 0.95f, 0.5f, 0.9f}, {64, 64}, {1, 0.85f, 0.2f, 0}, 64));
    }
    // The larger inset shrinks the body from 116 to 100 pixels, leaving room for the halo to show
    // around it.
    const float inset = glow ? 14.0f : 6.0f;
    DrawRoundedBody(canvas, {inset, inset, kCellSize - 2 * inset, kCellSize - 2 * inset}, 24, tint);
    if (locked) {
        // A padlock: shackle ring over a body.
        const Color metal = Color::FromBytes(90, 90, 105);
        // The reversed inner circle runs against the outer one and cuts a hole, leaving a ring 8
        // pixels thick.
        canvas.Fill(std::vector<engine::Path>{Shapes::Circle({64, 52}, 20),
                                              Shapes::Reversed(Shapes::Circle({64, 52}, 12))},
                    Paint::Solid(metal));
        // The body starts at y 54 and is painted over the ring, which spans y 32 to 72, so only
        // the upper arch remains visible as the shackle.
        canvas.Fill(Shapes::RoundedRect({40, 54, 48, 38}, 8),
                    Paint::Linear(Lighter(metal, 0.3f), {0, 54}, Darker(metal, 0.2f), {0, 92}));
        canvas.Fill(Shapes::Circle({64, 70}, 5), Paint::Solid(Darker(metal, 0.5f)));
    }
    return {canvas.ToSurface(), {}};
}

// The colour changes only from top to bottom, so a narrow picture can be stretched sideways
// without losing detail. The corner radius of 0 makes the shape a plain rectangle that fills the
// canvas.
PlaceholderImage Backdrop() {
    Canvas canvas(64, 256, 1);
    canvas.Fill(Shapes::RoundedRect({0, 0, 64, 256}, 0),
                Paint::Linear(Color::FromBytes(120, 200, 250), {0, 0},
                              Color::FromBytes(140, 210, 120), {0, 256}));
    return {canvas.ToSurface(), {}};
}

// Fills in only the kind, label and tint; the other fields of the description keep their defaults.
PlaceholderImage Common(PlaceholderName::Kind kind, std::string label, Color tint,
                        engine::PlaceholderArt& art) {
    PlaceholderName info;
    info.kind = kind;
    info.label = std::move(label);
    info.tint = tint;
    return art.Draw(info);
}

}  // namespace

std::optional<PlaceholderImage> WorldMapArt::Draw(std::string_view name,
                                                  engine::PlaceholderArt& art) {
    if (name == "stage_1") return Cell(Color::FromBytes(90, 190, 80), false, false);
    if (name == "stage_5") return Cell(Color::FromBytes(175, 175, 185), true, false);
    if (name == "stage_5_Back") return Cell(Color::FromBytes(175, 175, 185), false, false);
    // The star gate in front of a locked stage.
    if (name == "stage_gate") return Cell(Color::FromBytes(150, 95, 215), true, false);
    if (name == "stage_playable") return Cell(Color::FromBytes(250, 175, 40), false, true);
    if (name == "bg_worldmap") return Backdrop();
    if (name.starts_with("stage_backboard_")) {
        const std::string_view digits = name.substr(std::string_view("stage_backboard_").size());
        // Only a single digit from 1 to 4 selects its own tint. Another suffix, such as "12",
        // still draws a board, with the first tint, rather than failing.
        const int index =
            digits.size() == 1 && digits[0] >= '1' && digits[0] <= '4' ? digits[0] - '1' : 0;
        return Common(PlaceholderName::Kind::Frame, {},
                      kBoardTints[static_cast<std::size_t>(index)], art);
    }
    // The length is tested first, so name[6] is in range when it is read. "button7" and "button10"
    // both fail the test and end at nullopt.
    if (name.size() == 7 && name.starts_with("button") && name[6] >= '0' && name[6] <= '6') {
        const MissionMark& mark = kMissionMarks[static_cast<std::size_t>(name[6] - '0')];
        return Common(PlaceholderName::Kind::Icon, mark.label, mark.color, art);
    }
    return std::nullopt;
}

// Draw is static and keeps no state, so a plain function pointer is enough and no WorldMapArt
// object has to stay alive.
void WorldMapArt::Register(engine::PlaceholderArt& art) {
    art.AddRule(&WorldMapArt::Draw);
}

// The span views a constant array of string literals with static lifetime, so callers may keep it
// without copying.
std::span<const std::string_view> WorldMapArt::SpriteNames() {
    return kSpriteNames;
}
