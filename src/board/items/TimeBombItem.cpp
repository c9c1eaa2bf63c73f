/*
 * Keeps a bomb's count, its drawn text and its warning in step. Init and the per-move
 * SwitchingApply both go through SetTimeBombCnt, which also decides whether the piece pulses. A
 * burst shows its effect and completes at once.
 */
#include "board/items/TimeBombItem.h"

#include <string>

#include "board/Board.h"
#include "board/BoardFeedback.h"
#include "board/BoardTweens.h"
#include "data/stage/Stage.h"
#include "engine/tween/Tweens.h"

void TimeBombItem::Init(Board* board, ItemType type, ColorType color, int val, bool copy) {
    // The base is told this is no copy; `copy` matters only for the count below.
    Item::Init(board, type, color, val, false);
    // Must be set before SetTimeBombCnt, which reads and clears it.
    firstset = true;
    m_Pulse = false;
    // A bomb made without a count of its own takes the stage's first count.
    const bool ownCount = copy || val > 0 || board == nullptr || board->m_CSD == nullptr;
    SetTimeBombCnt(ownCount ? val : board->m_CSD->TimeBomb_FirstCount);
}

void TimeBombItem::SetTimeBombCnt(int count) {
    m_Value = count;
    m_TextMesh = std::to_string(count);
    BurstEffect = count <= kWarningCount;
    // A bomb that starts at 5 warns without a pulse and pulses on reaching 4; one that starts at 6
    // pulses on reaching 5.
    m_Pulse = BurstEffect && !firstset;
    firstset = false;
    if (m_Pulse) Pulse();
}

void TimeBombItem::Pulse() {
    // A pulse still running is ended and the scale put back, so two never drive m_Scale together.
    engine::Tweens::Kill(*this);
    m_Scale = 1.0f;
    BoardTweens::Play(BoardTweens::StageSequence().Append(
                          BoardTweens::Drive(*this, &Item::m_Scale, 1.0f, kPulseScale, kPulseTime)
                              .SetEase(engine::Ease::OutQuad)
                              .SetLoops(kPulseLoops, engine::LoopType::Yoyo)),
                      m_Board != nullptr && m_Board->m_Host != nullptr);
}

void TimeBombItem::Brust(ItemAction Complete) {
    BoardFeedback::Effect(m_Board, BoardEffect::TimeBomb, 0, m_Color);
    BoardFeedback::Sound("timebomb_destroy");
    if (Complete) Complete();
}
