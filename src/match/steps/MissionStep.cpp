#include "match/steps/MissionStep.h"

#include <algorithm>

#include "board/Board.h"
#include "match/MatchManager.h"

void MissionStep::Step_Play() {
    const auto& cells = MatchMgr->m_ListBoard;
    if (std::any_of(cells.begin(), cells.end(),
                    [](const Board* bd) { return bd->m_MatchingCheck; })) {
        MatchMgr->SetStep(StepType::Matching);
        return;
    }
    isItemStep = false;
    MatchMgr->SetStep(StepType::Wait);
}
