/*
 * Lays jam on a cell, the player's or the opponent's, at once or after a delay, and runs the short
 * highlight on a cell. Immediate and delayed jam both end in LayJam. Waiting work carries the
 * stage generation it began under and gives up once that has moved on.
 */
#include <algorithm>

#include "board/Board.h"
#include "board/StageLifetime.h"
#include "board/panels/EnemyJamPanel.h"
#include "board/panels/JamPanel.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"

namespace {

constexpr float kPointScale = 1.2f;
constexpr float kPointDepth = -2.0f;
constexpr float kPointTime = 0.3f;

}  // namespace

bool Board::IsJamPanelPossible() const {
    return !IsPanelFixed() && IsPanelItemExist() && IsPanelItemBrust() && !IsPanelNeverMission();
}

// Without a host the delay is dropped and the jam is laid at once.
void Board::JamPanelCreate(float delay, bool isEnemyJam, bool withoutEffect) {
    if (m_IsJamBoard) return;
    if (delay > 0 && m_Host != nullptr) {
        Run(Co_JamPanelCreate(delay, isEnemyJam, withoutEffect, StageLifetime::Current()));
        return;
    }
    LayJam(isEnemyJam, withoutEffect);
}

engine::Routine Board::Co_JamPanelCreate(float delay, bool isEnemyJam, bool withoutEffect,
                                         unsigned generation) {
    co_await engine::WaitForSeconds{delay};
    if (!StageLifetime::IsCurrent(generation)) co_return;
    LayJam(isEnemyJam, withoutEffect);
}

void Board::LayJam(bool isEnemyJam, bool withoutEffect) {
    // The cell may have changed during the delay, so its panels are tested now and not when the
    // jam was ordered.
    if (!IsJamPanelPossible()) return;
    if (!isEnemyJam) {
        if (m_IsJamBoard) return;
        GenPanel(PanelType::Jam, -1, 0, "");
        if (auto* jam = GetPanel<JamPanel>()) jam->Create(withoutEffect);
    } else if (!m_isEnemyJamBoard) {
        // The opponent's jam never replaces the player's and comes without the jam effect.
        if (m_IsJamBoard) return;
        GenPanel(PanelType::EnemyJam, -1, 0, "");
        if (auto* jam = GetPanel<EnemyJamPanel>()) jam->Create(true);
    }
}

// Tells whether the jam goes on past this cell: true when it is laid here or passes over, false
// when no jam comes in or the cell blocks it.
bool Board::JamPanelCreateCountinue(bool jam) {
    if (!jam) return false;
    if (IsJamPanelPossible()) {
        JamPanelCreate(0.0f, false, false);
        return true;
    }
    // Cells that never take part in goals let the jam pass on.
    return IsPanelNeverMission();
}

void Board::PointJamPanel(float delay) {
    if (m_Host == nullptr) return;
    if (PointJamPanelRoutine.running()) m_Host->StopCoroutine(PointJamPanelRoutine);
    // A highlight cut short leaves both values partway, so they go back to rest before the new
    // one, which may have to wait first.
    m_HighlightScale = 1.0f;
    m_HighlightDepth = 0.0f;
    PointJamPanelRoutine = Run(Co_PointJamPanel(delay, StageLifetime::Current()));
}

// Fades from the full highlight to rest: 0.15 s into the 0.3 s, t is 0.5, the scale 1.1 and the
// depth -1.
engine::Routine Board::Co_PointJamPanel(float delay, unsigned generation) {
    if (delay > 0) co_await engine::WaitForSeconds{delay};
    for (float elapsed = 0.0f;; elapsed += engine::Time::deltaTime()) {
        if (!StageLifetime::IsCurrent(generation)) co_return;
        const float t = std::clamp(elapsed / kPointTime, 0.0f, 1.0f);
        m_HighlightScale = kPointScale + (1.0f - kPointScale) * t;
        m_HighlightDepth = kPointDepth * (1.0f - t);
        if (elapsed >= kPointTime) break;
        co_await engine::NextFrame{};
    }
    PointJamPanelRoutine = {};
}
