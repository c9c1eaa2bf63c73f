/*
 * Gives the plain pieces new colours until the board has a move and no plain piece sits in a run.
 * Shuffling picks the animated coroutine or an immediate pass; both go through Reshuffle and end
 * in Finish, which sets the match playing again or fails the stage.
 */
#include "match/guide/Shuffler.h"

#include "board/Board.h"
#include "board/StageLifetime.h"
#include "board/items/NormalItem.h"
#include "engine/base/Port.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "match/MatchManager.h"
#include "match/guide/MoveFinder.h"
#include "match/mission/MissionManager.h"
#include "match/ports/IStageBanners.h"
#include "shell/SoundManager.h"

namespace {

// Null for an empty cell or another kind of piece, which therefore keeps its colour and scale.
NormalItem* PlainPiece(const Board* bd) {
    return bd->m_Item ? dynamic_cast<NormalItem*>(bd->m_Item.get()) : nullptr;
}

}  // namespace

bool Shuffler::RecolourPass() {
    bool settled = true;
    for (Board* bd : m_Mgr.m_ListBoard) {
        NormalItem* piece = PlainPiece(bd);
        if (piece == nullptr) continue;
        int tries = 0;
        do {
            piece->SetColorRandomOther();
        } while (!bd->FindMatchesAround(2).empty() && ++tries < kMaxRecolours);
        if (tries == kMaxRecolours) settled = false;
    }
    return settled;
}

bool Shuffler::Reshuffle() {
    for (int tries = 1; tries <= kMaxTries; ++tries) {
        const bool settled = RecolourPass();
        if (settled && !m_Moves.ShufflingCheck()) return true;
    }
    return false;
}

void Shuffler::Shuffling() {
    engine::Behaviour* host = m_Mgr.Host();
    if (host == nullptr || !host->isActiveAndEnabled()) {
        Finish(Reshuffle());
        return;
    }
    host->StartCoroutine(Co_Shuffling());
}

engine::Routine Shuffler::Co_Shuffling() {
    const StageLifetime::Generation stage = StageLifetime::Current();
    if (auto* banners = engine::Port<IStageBanners>::Get()) banners->ShufflingText();
    SoundManager::Instance().PlayEffect("shuffle", false, 1.0f);
    // Colours change while the pieces are at scale 0, so the switch is not seen.
    co_await Co_ScalePlainPieces(1.0f, 0.0f);
    // The inner routine also returns early on a stage change, so its end alone does not prove the
    // stage is still the same.
    if (!StageLifetime::IsCurrent(stage)) co_return;
    const bool found = Reshuffle();
    co_await Co_ScalePlainPieces(0.0f, 1.0f);
    if (!StageLifetime::IsCurrent(stage)) co_return;
    Finish(found);
}

engine::Routine Shuffler::Co_ScalePlainPieces(float from, float to) {
    const StageLifetime::Generation stage = StageLifetime::Current();
    for (float t = 0.0f;; t += engine::Time::deltaTime()) {
        const float k = t >= kScaleTime ? 1.0f : t / kScaleTime;
        for (Board* bd : m_Mgr.m_ListBoard) {
            if (NormalItem* piece = PlainPiece(bd)) piece->m_Scale = from + (to - from) * k;
        }
        // Checked after the scales are written, so the pieces end exactly at `to`.
        if (k >= 1.0f) co_return;
        co_await engine::NextFrame{};
        if (!StageLifetime::IsCurrent(stage)) co_return;
    }
}

void Shuffler::Finish(bool found) {
    if (found) {
        m_Mgr.SetMatchState(MatchState::Playing);
        return;
    }
    m_Mgr.m_FailType = FailType::ShufflingOver;
    if (m_Mgr.m_Mission != nullptr) m_Mgr.m_Mission->m_FailType = FailType::ShufflingOver;
    m_Mgr.SetStep(StepType::Fail);
}
