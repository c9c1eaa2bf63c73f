/*
 * Draws what a mystery piece turns into and plays its burst. The draw is weighted by the row of
 * the stage's setting and, on a belt cell, limited to outcomes that stay pieces. The burst itself
 * changes no piece: it shows the effect, plays the sound and reports completion within the same
 * call.
 */
#include "board/items/MysteryItem.h"

#include <string>

#include "board/BoardFeedback.h"
#include "board/WeightedDraw.h"
#include "data/Debug.h"
#include "data/stage/MysteryData.h"

namespace {

// Outcomes that stay a piece on a conveyor belt: Normal, Line, Bomb, XLine, Rainbow,
// JellyBear, Spiral, TimeBomb and Chameleon.
bool IsPieceOutcome(std::size_t outcome) {
    return outcome <= 4 || outcome == 16 || outcome == 17 || outcome == 18 || outcome == 20;
}

}  // namespace

MysteryItemType MysteryItem::ChooseOutcome(const MysteryData& data, MysterySettingType setting,
                                           bool onBelt) {
    const auto row = static_cast<std::size_t>(setting);
    const auto& totals = onBelt ? data.totalonlyItem : data.total;
    // The setting serves as an index into two tables, so a row found in only one of them counts as
    // missing too.
    if (row >= data.List_Prob.size() || row >= totals.size()) {
        Debug::LogError("MysteryItem: no weight row " + std::to_string(row));
        return MysteryItemType::Normal;
    }
    const std::optional<std::size_t> pick =
        onBelt ? WeightedDraw::Pick(data.List_Prob[row], totals[row], IsPieceOutcome)
               : WeightedDraw::Pick(data.List_Prob[row], totals[row]);
    if (!pick) return MysteryItemType::Normal;
    return static_cast<MysteryItemType>(*pick);
}

void MysteryItem::Brust(ItemAction Complete) {
    if (m_BrustEffect) BoardFeedback::Effect(m_Board, BoardEffect::NotPiece, 0, m_Color);
    if (m_BrustSound) BoardFeedback::Sound("combo1");
    if (Complete) Complete();
}

void MysteryItem::CombineBrust(ItemType combinetype, ItemAction Complete) {
    // The base gets no callback, so Complete runs once, from here, after the base call has
    // returned.
    Item::CombineBrust(combinetype, nullptr);
    if (Complete) Complete();
}
