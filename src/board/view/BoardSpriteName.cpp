/*
 * Translates between the board's sprite names and what they stand for. Parse lower-cases a name,
 * lets ParsePiece try it as a piece, then falls back to the "panel_" names and the item, mission
 * and food icons. OfPiece goes the opposite way, from item type and colour to a name. Both
 * directions read kColouredPieces, so a row added there is written and understood alike.
 */
#include "board/view/BoardSpriteName.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/render/PlaceholderName.h"

namespace {

using Kind = BoardSpriteName::Kind;
using Mark = BoardSpriteName::Mark;
using engine::PlaceholderName;

// substr clamps at the end, so a string shorter than the prefix compares unequal instead of
// throwing.
bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}
bool Contains(std::string_view s, std::string_view part) {
    return s.find(part) != s.npos;
}

// The coloured pieces: "item_0<c>" and the kind's suffix.
struct ColouredPiece {
    ItemType type;
    Mark mark;
    std::string_view suffix;
};
constexpr ColouredPiece kColouredPieces[] = {{ItemType::Normal, Mark::None, ""},
                                             {ItemType::Line_X, Mark::LineX, "_Line_X"},
                                             {ItemType::Line_Y, Mark::LineY, "_Line_Y"},
                                             {ItemType::Line_C, Mark::Cross, "_Line_C"},
                                             {ItemType::Bomb, Mark::Bomb, "_Bomb"}};
constexpr std::string_view kColoured = "item_0";
constexpr std::string_view kButterfly = "item_butterfly";
constexpr std::string_view kRainbow = "item_rainbow";

// Fills colour, mark and frame when `lower` names a piece; on false `out` is untouched, so Parse
// can go on filling it.
bool ParsePiece(std::string_view lower, BoardSpriteName& out) {
    auto colourAt = [&](std::size_t i) {
        return i < lower.size() && lower[i] >= '1' && lower[i] <= '6' ? lower[i] - '0' : 0;
    };
    if (StartsWith(lower, kColoured) && colourAt(kColoured.size()) != 0) {
        const std::string_view rest = lower.substr(kColoured.size() + 1);
        // The whole rest must equal a suffix: "item_03_line_x" leaves "_line_x" and gives colour 3
        // with LineX, while "item_03_foo" matches no row and becomes an icon in Parse.
        for (const ColouredPiece& piece : kColouredPieces)
            if (rest == PlaceholderName::Lower(piece.suffix)) {
                out.colour = colourAt(kColoured.size());
                out.mark = piece.mark;
                return true;
            }
        return false;
    }
    if (StartsWith(lower, kButterfly) && colourAt(kButterfly.size()) != 0 &&
        (lower.size() == kButterfly.size() + 1 || lower[kButterfly.size() + 1] == '_')) {
        out.colour = colourAt(kButterfly.size());
        out.mark = Mark::Butterfly;
        const char last = lower.back();
        // The length test keeps the colour digit from being read as a frame: "item_butterfly3"
        // stays at frame 0, "item_butterfly3_07" gives 7 % 4 = 3.
        if (lower.size() > kButterfly.size() + 2 && last >= '0' && last <= '9')
            out.frame = (last - '0') % 4;
        return true;
    }
    if (lower == kRainbow || StartsWith(lower, std::string(kRainbow) + "_")) {
        out.mark = Mark::Rainbow;
        return true;
    }
    return false;
}

// The board's gimmicks name their colours with words of their own.
constexpr PlaceholderName::NamedColor kBoardColours[] = {
    {"lolly", engine::Color::FromBytes(250, 120, 180)},
    {"ice", engine::Color::FromBytes(150, 220, 250)},
};

}  // namespace

engine::Color BoardSpriteName::PieceColor(int colour) {
    static const engine::Color kColours[6] = {
        engine::Color::FromBytes(253, 98, 101), engine::Color::FromBytes(250, 209, 36),
        engine::Color::FromBytes(89, 223, 40),  engine::Color::FromBytes(0, 185, 227),
        engine::Color::FromBytes(243, 97, 239), engine::Color::FromBytes(255, 167, 9),
    };
    return colour >= 1 && colour <= 6 ? kColours[colour - 1] : engine::Color::white();
}

std::string BoardSpriteName::OfPiece(ItemType type, int colour) {
    const std::string digit = std::to_string(colour);
    for (const ColouredPiece& piece : kColouredPieces)
        if (piece.type == type) return std::string(kColoured) + digit + std::string(piece.suffix);
    if (type == ItemType::Butterfly) return std::string(kButterfly) + digit;
    if (type == ItemType::Rainbow) return std::string(kRainbow);
    return {};
}

BoardSpriteName BoardSpriteName::Parse(std::string_view spriteName) {
    const std::string lower = PlaceholderName::Lower(spriteName);
    BoardSpriteName out;
    // Pieces go first because their names also start with "item_" and would otherwise end up as
    // icons.
    if (ParsePiece(lower, out)) {
        out.kind = Kind::Piece;
        out.tint = PieceColor(out.colour);
        return out;
    }
    std::string_view prefix;
    if (StartsWith(lower, "panel_")) {
        prefix = "panel";
        // "panel_wafer_floor_N" is a gimmick lying on the floor, not the floor itself.
        if (Contains(lower, "default") || StartsWith(lower, "panel_floor"))
            out.kind = Kind::Floor;
        else if (Contains(lower, "cage"))
            out.kind = Kind::Cage;
        else
            out.kind = Kind::Panel;
    } else {
        for (std::string_view icon : {"item", "mission", "food"})
            if (StartsWith(lower, std::string(icon) + "_")) prefix = icon;
        if (prefix.empty()) return out;
        out.kind = Kind::Icon;
    }
    out.tint = PlaceholderName::TintOf(lower, kBoardColours);
    out.label = PlaceholderName::Label(spriteName, prefix == "food" ? "" : prefix);
    if (out.kind == Kind::Floor) {
        // The last digit settles the parity of the whole number: "panel_floor_12" finds 2 and
        // stays light, "panel_floor_7" turns dark, and a name without digits stays light. The cast
        // is needed because isdigit is undefined for negative char values.
        const auto digit = std::find_if(lower.rbegin(), lower.rend(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
        });
        out.alternate = digit != lower.rend() && (*digit - '0') % 2 == 1;
    }
    return out;
}
