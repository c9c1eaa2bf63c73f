/*
 * Prepares the belts, starts their moves with the Start cells first, and goes on to Chameleon once
 * MoveCnt is back to zero; without belts that happens at once.
 */
#include "match/steps/ConveyerBeltStep.h"

#include <memory>
#include <vector>

#include "board/Board.h"
#include "board/panels/ConveyerBeltPanel.h"
#include "match/MatchManager.h"

void ConveyerBeltStep::Step_Play() {
    // A copy, so that changes to the static list cannot disturb the loops below.
    const std::vector<std::shared_ptr<ConveyerBeltPanel>> belts = Board::m_ListConveyerBeltPanel;
    for (const auto& belt : belts) belt->ConveyerBeltInItSetting();
    MoveCnt = 0;
    // Start cells copy their End's piece before that piece slides out and goes.
    for (bool starts : {true, false}) {
        for (const auto& belt : belts) {
            if ((belt->m_ConveyerBeltInfo.Type == ConveyerBeltType::Start) != starts) continue;
            // Counted before the move starts, because its callback may come at once.
            MoveCnt += 1;
            belt->ConveyerBeltMove([this] { MoveCnt -= 1; });
        }
    }
    Step_Process();
}

void ConveyerBeltStep::Step_Process() {
    if (MoveCnt > 0) return;
    for (const auto& belt : Board::m_ListConveyerBeltPanel) belt->ConveyerBeltStop();
    MatchMgr->SetStep(StepType::Chameleon);
}
