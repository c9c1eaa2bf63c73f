#include "match/steps/MissionStep.h"

#include <algorithm>

#include "board/Board.h"
#include "match/MatchManager.h"
#include "match/mission/MissionManager.h"

void MissionStep::Step_Play() {
    // Cleared first, so that a gimmick's re-check settles past the gimmick steps.
    isItemStep = false;
    const auto& cells = MatchMgr->m_ListBoard;
    if (std::any_of(cells.begin(), cells.end(),
                    [](const Board* bd) { return bd->m_MatchingCheck; })) {
        MatchMgr->SetStep(StepType::Matching);
        return;
    }
    // Bonus-time bursts settle back into the Clear step, which the bonus routine waits for.
    if (MatchMgr->m_MatchState == MatchState::BonusTime) {
        MatchMgr->SetStep(StepType::Clear);
        return;
    }
    MissionManager* keeper = MissionMgr();
    if (keeper == nullptr || MatchMgr->m_MatchState != MatchState::Playing) {
        MatchMgr->SetStep(StepType::Wait);
        return;
    }
    // A stage without goals cannot be won; it still ends when its moves run out.
    if (!keeper->List_MsInfo_PC.empty() && keeper->CheckMissionClear()) {
        MatchMgr->SetStep(StepType::Clear);
    } else if (keeper->CheckMissionFail()) {
        MatchManager* runner = MatchMgr;
        keeper->MissionFailAnimation([runner] { runner->SetStep(StepType::Fail); });
    } else {
        MatchMgr->SetStep(StepType::Wait);
    }
}
