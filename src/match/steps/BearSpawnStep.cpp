/*
 * Puts at most one new bear on a start cell per move and holds the turn until it has grown. Play
 * leaves at once for Mission when no bear is due; otherwise it picks a start and spawns, and the
 * frame check leaves when no growth is running. The interval count and the last start carry over
 * from move to move until the step is initialised again.
 */
#include "match/steps/BearSpawnStep.h"

#include <numeric>

#include "board/Board.h"
#include "board/BoardFeedback.h"
#include "board/BoardTweens.h"
#include "board/items/BombItem.h"
#include "board/items/JellyBearItem.h"
#include "board/items/LineCItem.h"
#include "board/items/LineXItem.h"
#include "board/items/LineYItem.h"
#include "board/items/RainbowItem.h"
#include "board/items/TimeBombItem.h"
#include "board/panels/Panel.h"
#include "data/stage/Stage.h"
#include "engine/base/Random.h"
#include "match/MatchManager.h"
#include "match/steps/BearGoal.h"

namespace {

bool IsSpecial(const Item* item) {
    return dynamic_cast<const LineXItem*>(item) || dynamic_cast<const LineYItem*>(item) ||
           dynamic_cast<const LineCItem*>(item) || dynamic_cast<const BombItem*>(item) ||
           dynamic_cast<const RainbowItem*>(item);
}

}  // namespace

void BearSpawnStep::Step_Init() {
    SpwanCnt = 0;
    Bear_Interval = 0;
    LastSpawnedIndex = -1;
}

void BearSpawnStep::Step_Play() {
    const Stage* stage = CSD();
    if (Board::m_ListBearStartPanel.empty() || stage == nullptr ||
        BearGoalDone(stage, MissionMgr()) || JellyBearItem::m_Count >= stage->Bear_MaxExist) {
        SpecialItemStep_After();
        return;
    }
    // Moves count only while the tests above allow a bear. With an interval of 3, counts 1 and 2
    // leave at once, and 3 resets the count and spawns.
    Bear_Interval += 1;
    // An interval of 0 or less spawns every move.
    if (Bear_Interval < stage->Bear_Interval) {
        SpecialItemStep_After();
        return;
    }
    Bear_Interval = 0;
    // Without a usable start nothing grows, so the next frame check hands over and a full interval
    // begins again.
    if (Board* start = ChooseStart()) Spawn(start);
}

Board* BearSpawnStep::ChooseStart() {
    List_PanelIndex.resize(Board::m_ListBearStartPanel.size());
    std::iota(List_PanelIndex.begin(), List_PanelIndex.end(), 0);
    // The same start is not used twice in a row while there is another.
    if (List_PanelIndex.size() > 1 && LastSpawnedIndex >= 0)
        std::erase(List_PanelIndex, LastSpawnedIndex);
    // Each pass removes its pick, so the search ends even when no start is usable.
    while (!List_PanelIndex.empty()) {
        const auto pick = static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(List_PanelIndex.size())));
        LastSpawnedIndex = List_PanelIndex[pick];
        List_PanelIndex.erase(List_PanelIndex.begin() + static_cast<std::ptrdiff_t>(pick));
        Board* cell =
            Board::m_ListBearStartPanel[static_cast<std::size_t>(LastSpawnedIndex)]->m_Board;
        if (cell == nullptr || !cell->m_Item) continue;
        const Item* piece = cell->m_Item.get();
        if (dynamic_cast<const JellyBearItem*>(piece) != nullptr) continue;
        // A time bomb whose value stands at 0 is not replaced.
        if (const auto* bomb = dynamic_cast<const TimeBombItem*>(piece); bomb && bomb->m_Value == 0)
            continue;
        // A special piece is spared while other starts are left to try, but the last one drawn is
        // taken even if it is special.
        if (List_PanelIndex.empty() || !IsSpecial(piece)) return cell;
    }
    return nullptr;
}

void BearSpawnStep::Spawn(Board* at) {
    Item* bear = at->GenItem(ItemType::JellyBear, ColorType::Rnd, 0, false, false, false);
    // Leaving before the count is raised keeps the step from waiting for a growth that never
    // starts.
    if (bear == nullptr) return;
    SpwanCnt += 1;
    BoardFeedback::Sound("bear_jump");
    bear->m_Scale = 0.0f;
    engine::Sequence grow =
        BoardTweens::StageSequence()
            .Append(BoardTweens::Drive(*bear, &Item::m_Scale, 0.0f, 1.0f, kGrowTime)
                        .SetEase(engine::Ease::OutBack))
            .OnComplete([this, at] {
                at->m_MatchingCheck = true;
                SpwanCnt -= 1;
            });
    BoardTweens::Play(grow, MatchMgr->Host() != nullptr);
}

void BearSpawnStep::Step_Process() {
    if (SpwanCnt <= 0) SpecialItemStep_After();
}
