/*
 * Turns a lower-case goal name into a picture. Goals that show a gimmick piece are renamed to that
 * piece and drawn by BoardArtPieces; the other "mission_" names are read as one or two letters,
 * looked up in kSpecials and painted here. A name that fits neither gives none.
 */
#include "board/view/BoardArtGoals.h"

#include <string>
#include <vector>

#include "board/view/BoardArtKit.h"
#include "board/view/BoardArtPieces.h"
#include "engine/render/PlaceholderPaint.h"

namespace {

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::PlaceholderImage;
using engine::Vector2;
using engine::placeholder::WithAlpha;
namespace Shapes = engine::Shapes;
using Mark = BoardSpriteName::Mark;

struct Special {
    char letter;
    Mark mark;
    int colour;
};

// Each special in its own colour, so that a pair of two kinds reads as two pieces.
constexpr Special kSpecials[] = {
    {'l', Mark::LineX, 4}, {'c', Mark::Cross, 3}, {'b', Mark::Bomb, 1}, {'r', Mark::Rainbow, 0}};

const Special* SpecialOf(char letter) {
    for (const Special& special : kSpecials)
        if (special.letter == letter) return &special;
    return nullptr;
}

// "mission_" and one or two special letters: the piece to make, or the pair to swap.
std::optional<PlaceholderImage> DrawSpecials(std::string_view letters) {
    // "lb" becomes a LineX in colour 4 and a Bomb in colour 1, in that order; one unknown letter
    // rejects the whole name before anything is painted.
    if (letters.empty() || letters.size() > 2) return std::nullopt;
    std::vector<const Special*> specials;
    for (char letter : letters) {
        const Special* special = SpecialOf(letter);
        if (special == nullptr) return std::nullopt;
        specials.push_back(special);
    }
    Canvas canvas(board_art::kSize, board_art::kSize);
    const Vector2 c = board_art::kCentre;
    const float r = board_art::kPieceRadius;
    if (specials.size() == 1) {
        board_art::DrawSpecial(canvas, specials[0]->colour, specials[0]->mark, c, r);
        return board_art::Done(canvas);
    }
    // Each of the pair is shrunk to 0.66 and shifted by 0.36 on both axes, so it reaches about
    // 1.02 of `r`, close to a single piece; the second overlaps the first.
    const Vector2 offset{r * 0.36f, r * 0.36f};
    canvas.Fill(Shapes::Circle(c, r * 1.05f), Paint::Radial(WithAlpha(Color::white(), 0.55f), c,
                                                            WithAlpha(Color::white(), 0), r));
    board_art::DrawSpecial(canvas, specials[0]->colour, specials[0]->mark, c - offset, r * 0.66f);
    board_art::DrawSpecial(canvas, specials[1]->colour, specials[1]->mark, c + offset, r * 0.66f);
    return board_art::Done(canvas);
}

}  // namespace

std::optional<PlaceholderImage> BoardArtGoals::Draw(std::string_view lower) {
    // These two must precede the prefix test, where "timebomb" and "bear" would be refused as
    // longer than two letters.
    if (lower == "mission_timebomb") return BoardArtPieces::Draw("item_timebomb_1");
    if (lower == "mission_bear") return BoardArtPieces::Draw("item_jellybear_6");
    constexpr std::string_view kFood = "food_0";
    // Exactly one character may follow the prefix: "food_03" becomes "item_food_3".
    if (lower.size() == kFood.size() + 1 && lower.substr(0, kFood.size()) == kFood)
        return BoardArtPieces::Draw("item_food_" + std::string(1, lower.back()));
    constexpr std::string_view kMission = "mission_";
    if (lower.substr(0, kMission.size()) == kMission)
        return DrawSpecials(lower.substr(kMission.size()));
    return std::nullopt;
}
