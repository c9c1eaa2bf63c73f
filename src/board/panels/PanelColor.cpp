/*
 * Resolves a defence number to a colour, drawing from the match's appearing colours only for Rnd
 * and falling back to RED when there is no match or no colour.
 */
#include "board/panels/PanelColor.h"

#include "board/Board.h"
#include "board/IMatchContext.h"
#include "engine/base/Random.h"

ColorType PanelColorOf(const Board* board, int def) {
    const auto color = static_cast<ColorType>(def);
    if (color != ColorType::Rnd) return color;
    if (board == nullptr || board->MatchMgr == nullptr) return ColorType::RED;
    const std::vector<ColorType>& appear = board->MatchMgr->AppearColor();
    if (appear.empty()) return ColorType::RED;
    return appear[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(appear.size())))];
}
