// The bursts of the bonus-time pieces: small blasts that spread no jam.
#include <utility>

#include "abilities/AbilityManager.h"
#include "abilities/effects/EffectManager.h"
#include "abilities/effects/LineEffect.h"
#include "abilities/ports/IAbilityHost.h"
#include "board/Board.h"

void AbilityManager::Ability_BonusCross(Board* board) {
    if (board != nullptr) StartCoroutine(Co_Ability_BonusCross(board));
}

void AbilityManager::Ability_BonusBomb(Board* board, int /*range*/) {
    if (board != nullptr) StartCoroutine(Co_Ability_BonusBomb(board));
}

engine::Routine AbilityManager::Co_Ability_BonusCross(Board* board) {
    if (m_EffectMgr != nullptr) {
        if (LineEffect* effect = m_EffectMgr->GetLineEffect())
            effect->LineCEffect(board->GetBoardPos(),
                                board->m_Item ? board->m_Item->m_Color : ColorType::None, true);
    }
    PlaySound("line");
    // The delay between neighbouring cells of one diagonal: index 0 bursts with no delay, index 1
    // after one step.
    const float step = BC_adddelay + SerialBrustDelay;
    for (SQR_DIR dir :
         {SQR_DIR::TOPLEFT, SQR_DIR::TOPRIGHT, SQR_DIR::BOTTOMLEFT, SQR_DIR::BOTTOMRIGHT}) {
        // Each diagonal counts from zero again, so the four arms spread at the same time instead
        // of one after another.
        const std::vector<Board*> cells = board->GetBoardDir(dir, 2);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (m_Host != nullptr)
                m_Host->Brust(*cells[i], true, step * static_cast<float>(i), true, false);
        }
    }
    co_await engine::NextFrame{};
}

engine::Routine AbilityManager::Co_Ability_BonusBomb(Board* board) {
    if (m_EffectMgr != nullptr) m_EffectMgr->BombEffect(board->GetBoardPos(), ColorType::None);
    // Shake, sound and blast all wait for the fuse, while the effect above starts at once.
    co_await engine::WaitForSeconds{kBonusBombFuse};
    StartCoroutine(Co_Shake(kBonusBombShake));
    PlaySound("bomb");
    const Board& cell = *board;
    // The blast is built from four AreaBurst calls, one for each side neighbour of the cell.
    for (SQR_DIR dir : {SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::LEFT, SQR_DIR::RIGHT})
        AreaBurst(cell[dir], false);
}

engine::Routine AbilityManager::Co_BonusBombBurst(Board* board, ItemAction complete) {
    Ability_BonusBomb(board, 1);
    // Waits the same fuse as the routine just started, so the piece is completed around the moment
    // of the blast and not when the fuse is lit. If the stage stops first, complete is not called.
    co_await engine::WaitForSeconds{kBonusBombFuse};
    if (complete) complete();
}
