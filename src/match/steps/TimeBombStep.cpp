/*
 * Looks for a time bomb whose count has run out, then goes on to IceCream. It only reports the
 * bomb to the mission keeper; MissionStep asks about failure later.
 */
#include "match/steps/TimeBombStep.h"

#include "board/Board.h"
#include "board/items/TimeBombItem.h"
#include "match/MatchManager.h"
#include "match/mission/MissionManager.h"

void TimeBombStep::Step_Play() {
    // True means the gimmick steps are not to run now, so neither the bombs nor the next step are
    // touched.
    if (SpecialItmeStep_Before()) return;
    if (TimeBombItem::m_Count > 0 && MissionMgr() != nullptr) {
        for (Board* bd : MatchMgr->m_ListBoard) {
            auto* bomb = dynamic_cast<TimeBombItem*>(bd->m_Item.get());
            if (bomb == nullptr || bomb->m_TimeBombCnt() > 0) continue;
            // The first run-out bomb in board order fails the stage.
            MissionMgr()->SetTimeBombOver(bomb);
            break;
        }
    }
    MatchMgr->SetStep(StepType::IceCream);
}
