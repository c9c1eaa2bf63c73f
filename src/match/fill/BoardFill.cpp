/*
 * Fills the waiting cells from the stage data and then recolours in repeated passes until one
 * changes nothing. A new colour can complete a run with cells the pass has already visited, so a
 * pass that changed something is always followed by another, up to the bound. The class keeps no
 * state; all changes go to the pieces on the cells.
 */
#include "match/fill/BoardFill.h"

#include <algorithm>
#include <string>

#include "board/Board.h"
#include "board/IMatchContext.h"
#include "board/items/Item.h"
#include "board/panels/RingPanel.h"
#include "data/Debug.h"
#include "data/stage/Stage.h"

namespace {

// True when the piece took another colour; a draw that gives its old colour back is no change.
bool Recolour(Item& item) {
    const ColorType before = item.m_Color;
    item.SetColorRandomOther();
    return item.m_Color != before;
}

bool RecolourRingSource(Board* source, ColorType ring) {
    if (source == nullptr || !source->m_Item || source->m_Item->m_Color != ring) return false;
    return Recolour(*source->m_Item);
}

// A draw of another colour needs two colours to choose from.
bool CanRecolour(const std::vector<Board*>& cells) {
    // The first cell with a match context answers for all.
    for (const Board* bd : cells) {
        if (bd->MatchMgr != nullptr) return bd->MatchMgr->AppearColor().size() >= 2;
    }
    return false;
}

}  // namespace

void BoardFill::GenerateNewItems(const std::vector<Board*>& cells, const Stage& stage) {
    for (Board* bd : cells) {
        // A negative index becomes huge in the cast, so the range test skips it too.
        const auto j = static_cast<std::size_t>(bd->Index());
        if (j >= Stage::CellCount || !bd->IsNowItemEmpty()) continue;
        bd->GenItem(stage.items[j], stage.colors[j], 0, false, false, false);
    }
}

bool BoardFill::MatchsCheckAndChange(const std::vector<Board*>& cells, const Stage& stage) {
    bool changed = false;
    for (Board* bd : cells) {
        const auto j = static_cast<std::size_t>(bd->Index());
        if (j >= Stage::CellCount) continue;
        // Only cells the stage marks as random are recoloured for a run. The change counts at once
        // for the cells that follow in this pass.
        if (stage.colors[j] == ColorType::Rnd && bd->m_Item && !bd->FindMatchesAround(2).empty()) {
            // Recolour stands before the || so that it still runs when an earlier cell has already
            // set `changed`.
            changed = Recolour(*bd->m_Item) || changed;
        }
        if (!bd->m_IsRingBoard) continue;
        const auto* ring = bd->GetPanel<RingPanel>();
        if (ring == nullptr) continue;
        if (bd->PossibleDrop_Dirs.size() == 1) {
            changed = RecolourRingSource(bd->Drop(), ring->m_Color) || changed;
        } else if (bd->PossibleDrop_Dirs.size() > 1) {
            for (Board* source : bd->Drops()) {
                changed = RecolourRingSource(source, ring->m_Color) || changed;
            }
        }
    }
    return changed;
}

bool BoardFill::HasRun(const std::vector<Board*>& cells) {
    // Counts pieces of fixed colour too, which the run test of the recolouring pass leaves alone.
    return std::any_of(cells.begin(), cells.end(),
                       [](Board* bd) { return bd->m_Item && !bd->FindMatchesAround(2).empty(); });
}

bool BoardFill::FirstFill(const std::vector<Board*>& cells, const Stage& stage) {
    GenerateNewItems(cells, stage);
    return RemoveRuns(cells, stage);
}

bool BoardFill::RemoveRuns(const std::vector<Board*>& cells, const Stage& stage) {
    if (!CanRecolour(cells)) {
        Debug::LogError("BoardFill: fewer than two appearing colours; ready-made runs are kept");
        return false;
    }
    for (int pass = 0; pass < MaxPasses; ++pass) {
        if (!MatchsCheckAndChange(cells, stage)) return true;
    }
    Debug::LogError("BoardFill: ready-made runs remain after " + std::to_string(MaxPasses) +
                    " recolouring passes; the board is kept as it is");
    return false;
}
