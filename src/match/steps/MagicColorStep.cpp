/*
 * Spins and recolours the piece on each magic-colour cell, then hands over to BearJump. For each
 * piece Step_Play builds a 0.6 s sequence of two halves and counts it in AnimCnt; completion
 * lowers the count and Step_Process leaves the step at zero. With no piece to turn, the step ends
 * inside Step_Play.
 */
#include "match/steps/MagicColorStep.h"

#include "board/Board.h"
#include "board/BoardFeedback.h"
#include "board/BoardTweens.h"
#include "board/items/Item.h"
#include "board/panels/MagicColorPanel.h"
#include "match/MatchManager.h"

namespace {

// The piece shrinks away spinning, changes colour and grows back.
constexpr float kHalfTurn = 0.3f;

}  // namespace

void MagicColorStep::Step_Play() {
    for (Board* bd : Board::m_ListMagicColorBoard) {
        Item* piece = bd->m_Item.get();
        auto* panel = bd->GetPanel<MagicColorPanel>();
        // Empty cells and pieces without a colour are passed over before anything is counted, so
        // they cannot hold the step back.
        if (piece == nullptr || piece->m_Color == ColorType::None || panel == nullptr) continue;
        AnimCnt += 1;
        panel->SetIsRotate(true);
        BoardFeedback::Effect(bd, BoardEffect::MagicColor);
        engine::Sequence turn =
            BoardTweens::StageSequence()
                .Insert(0, BoardTweens::Drive(*piece, &Item::m_Scale, 1.0f, 0.0f, kHalfTurn))
                .Insert(0, BoardTweens::Drive(*piece, &Item::m_Angle, 0.0f, -360.0f, kHalfTurn))
                .InsertCallback(kHalfTurn,
                                [bd, piece] {
                                    // At 0.3 s the scale is zero, which hides the change of
                                    // colour. The pointer is compared first because the cell may
                                    // hold another piece by now.
                                    if (bd->m_Item.get() != piece) return;
                                    BoardFeedback::Sound("mcolor");
                                    piece->SetColorRandomOther();
                                })
                .Insert(kHalfTurn, BoardTweens::Drive(*piece, &Item::m_Scale, 0.0f, 1.0f, kHalfTurn)
                                       .SetEase(engine::Ease::OutQuad))
                .Insert(kHalfTurn,
                        BoardTweens::Drive(*piece, &Item::m_Angle, -360.0f, 0.0f, kHalfTurn)
                            .SetEase(engine::Ease::OutQuad))
                .OnComplete([this, bd, piece] {
                    // The panel is looked up again, since it may have gone during the turn.
                    if (auto* spun = bd->GetPanel<MagicColorPanel>()) spun->SetIsRotate(false);
                    if (bd->m_Item.get() == piece) {
                        piece->m_Scale = 1.0f;
                        piece->m_Angle = 0.0f;
                    }
                    // Flags the cell so that MissionStep sends the board back to Matching for the
                    // new colour.
                    bd->m_MatchingCheck = true;
                    AnimCnt -= 1;
                });
        BoardTweens::Play(turn, MatchMgr->Host() != nullptr);
    }
    Step_Process();
}

void MagicColorStep::Step_Process() {
    if (AnimCnt <= 0) MatchMgr->SetStep(StepType::BearJump);
}
