/*
 * Counts moves for ice creams and their creators and, when an interval is reached, covers one
 * random neighbouring piece with a new ice cream. Step_Play keeps the counters and the shared hit
 * flag, Spread picks and builds the new panel. Nothing here waits for the growing animation: the
 * step passes to ConveyerBelt in the same call.
 */
#include "match/steps/IceCreamStep.h"

#include <vector>

#include "board/Board.h"
#include "board/BoardFeedback.h"
#include "board/BoardTweens.h"
#include "board/items/NormalItem.h"
#include "board/panels/IceCreamCreatorPanel.h"
#include "board/panels/IceCreamPanel.h"
#include "data/Debug.h"
#include "data/stage/Stage.h"
#include "engine/base/Random.h"
#include "match/MatchManager.h"
#include "match/mission/MissionManager.h"

namespace {

// A new ice cream grows in from a quarter of its size.
constexpr float kGrowFrom = 0.25f;
constexpr float kGrowTime = 0.5f;

struct Candidate {
    Board* target;
    Panel* source;
};

// The null test comes first because a neighbour may not exist; belt cells are refused even when
// their piece would qualify.
bool TakesIceCream(const Board* bd) {
    return bd != nullptr && bd->IsNowItemBrust() &&
           dynamic_cast<const NormalItem*>(bd->m_Item.get()) != nullptr && bd->IsPanelDestory() &&
           !bd->m_IsConveyerBeltBoard;
}

}  // namespace

void IceCreamStep::Step_Init() {
    IceCream_Interval = 0;
    IceCreamCreator_Interval = 0;
    IceCreamPanel::m_IceCreamBrust = false;
}

void IceCreamStep::Step_Play() {
    const bool creams = IceCreamPanel::m_Count > 0;
    const bool creators = IceCreamCreatorPanel::m_Count > 0;
    if (creams || creators) {
        // A hit on ice cream since the last look uses up this move: both counters restart and the
        // flag is cleared for the next one.
        if (IceCreamPanel::m_IceCreamBrust) {
            IceCream_Interval = 0;
            IceCreamCreator_Interval = 0;
            IceCreamPanel::m_IceCreamBrust = false;
        } else {
            if (creams) IceCream_Interval += 1;
            if (creators) IceCreamCreator_Interval += 1;
            const Stage* stage = CSD();
            // Both intervals must still be ahead for the step to wait. With intervals 2 and 3 and
            // both kinds present, the first move counts 1 and 1 and waits; the second reaches 2
            // and spreads. Without a stage it spreads on each unhit move.
            const bool waiting = stage != nullptr && stage->IceCream_Interval > IceCream_Interval &&
                                 stage->IceCreamCreator_Interval > IceCreamCreator_Interval;
            if (!waiting) {
                IceCream_Interval = 0;
                IceCreamCreator_Interval = 0;
                Spread();
            }
        }
    }
    MatchMgr->SetStep(StepType::ConveyerBelt);
}

void IceCreamStep::Spread() {
    std::vector<Candidate> candidates;
    for (Board* bd : MatchMgr->m_ListBoard) {
        if (bd->IsPanelCage()) continue;
        for (const auto& panel : bd->m_ListPanel) {
            const bool source = dynamic_cast<IceCreamPanel*>(panel.get()) != nullptr ||
                                dynamic_cast<IceCreamCreatorPanel*>(panel.get()) != nullptr;
            if (!source) continue;
            for (Board* next : {bd->Top(), bd->Bottom(), bd->Left(), bd->Right()}) {
                // A cell beside two sources is entered twice, which doubles its chance of being
                // picked.
                if (TakesIceCream(next)) candidates.push_back({next, panel.get()});
            }
        }
    }
    if (candidates.empty()) return;
    const Candidate pick = candidates[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(candidates.size())))];
    // An ice cream hands on its own remaining Defence, while a creator starts a new one at
    // strength 1.
    int strength = pick.source->Defence;
    if (auto* creator = dynamic_cast<IceCreamCreatorPanel*>(pick.source)) {
        creator->CreateAnimation();
        strength = 1;
    }
    if (strength <= 0) {
        // A source with nothing left to give copies nothing.
        Debug::LogError("이게머지? defence가 0인 아이스크림을 복사???");
        return;
    }
    // The piece goes before the panel is laid over its cell.
    pick.target->ItemDestroy();
    pick.target->GenPanel(PanelType::IceCream_Block, strength, 0, "");
    if (IceCreamPanel* cream = pick.target->GetPanel<IceCreamPanel>()) {
        // Set before the tween starts, so the panel does not show at full size first.
        cream->m_Scale = kGrowFrom;
        BoardTweens::Play(
            BoardTweens::StageSequence().Append(
                BoardTweens::Drive<Panel>(*cream, &Panel::m_Scale, kGrowFrom, 1.0f, kGrowTime)
                    .SetEase(engine::Ease::OutBack)),
            MatchMgr->Host() != nullptr);
    }
    if (MissionMgr() != nullptr)
        MissionMgr()->MissionPlusCount(MissionType::IceCream, MissionKind::IceCream, strength);
    BoardFeedback::Sound("icecream_grows");
}
