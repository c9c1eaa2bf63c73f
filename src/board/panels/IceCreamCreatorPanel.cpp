/*
 * Flashes the glow by driving one alpha up to 1 and then down to 0.
 */
#include "board/panels/IceCreamCreatorPanel.h"

#include "board/Board.h"
#include "board/BoardTweens.h"
#include "engine/tween/Tweens.h"

void IceCreamCreatorPanel::CreateAnimation() {
    // A flash still running is dropped first, so that two tweens do not write the same alpha; the
    // new one rises from the value reached, without a jump.
    engine::Tweens::Kill(*this);
    BoardTweens::Play(
        BoardTweens::StageSequence()
            .Append(BoardTweens::Drive<IceCreamCreatorPanel>(
                *this, &IceCreamCreatorPanel::AlphaAnimationRenderer, AlphaAnimationRenderer, 1.0f,
                kGlowUp))
            .Append(BoardTweens::Drive<IceCreamCreatorPanel>(
                *this, &IceCreamCreatorPanel::AlphaAnimationRenderer, 1.0f, 0.0f, kGlowDown)),
        m_Board != nullptr && m_Board->m_Host != nullptr);
}
