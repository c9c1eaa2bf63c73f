#include "match/steps/MissionStep.h"

#include <algorithm>

#include "board/Board.h"
#include "match/MatchManager.h"
#include "match/mission/MissionManager.h"

void MissionStep::Step_Play() {
    const auto& cells = MatchMgr->m_ListBoard;
    if (std::any_of(cells.begin(), cells.end(),
                    [](const Board* bd) { return bd->m_MatchingCheck; })) {
        MatchMgr->SetStep(StepType::Matching);
        return;
    }
    isItemStep = false;
    MatchMgr->SetStep(StepType::Wait);
    MissionManager* keeper = MatchMgr->m_Mission;
    if (keeper == nullptr || MatchMgr->m_MatchState != MatchState::Playing) return;
    // A stage without goals cannot be won; it still ends when its moves run out.
    if (!keeper->List_MsInfo_PC.empty() && keeper->CheckMissionClear()) {
        MatchMgr->SetMatchState(MatchState::GameClear);
    } else if (keeper->CheckMissionFail()) {
        MatchMgr->m_FailType = keeper->m_FailType;
        MatchMgr->SetMatchState(MatchState::GameFail);
    }
}
