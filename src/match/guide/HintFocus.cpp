/*
 * Makes pieces pulse in size to guide the player: the cells of the suggested move and the stage's
 * focus cells. HintOffer and FocusShow record cell and piece pairs and start Co_Pulse on the match
 * host. The coroutine rescales them frame by frame while the match stays in Wait, then calls
 * HintInit or FocusInit to restore the scales. A stage change stops it without that cleanup, so
 * Reset has to empty the lists.
 */
#include "match/guide/HintFocus.h"

#include <cmath>

#include "board/Board.h"
#include "board/StageLifetime.h"
#include "board/items/Item.h"
#include "data/Debug.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "match/MatchManager.h"
#include "match/guide/MoveFinder.h"

namespace {

// Up to kPulseScale and back, kPulseTime each way.
float PulseScale(float t) {
    // At t = 1.05 the phase is 1.5, so k is 0.5 on the way back and the scale is 1.15.
    const float phase = std::fmod(t / HintFocus::kPulseTime, 2.0f);
    const float k = phase <= 1.0f ? phase : 2.0f - phase;
    return 1.0f + (HintFocus::kPulseScale - 1.0f) * k;
}

}  // namespace

void HintFocus::EndPulse(std::vector<Pulse>& pulses) {
    for (const Pulse& pulse : pulses) {
        // The stored piece may be gone, so its pointer is compared with the cell's present item
        // before it is dereferenced.
        if (pulse.cell->m_Item.get() == pulse.piece) pulse.piece->m_Scale = 1.0f;
    }
    pulses.clear();
}

void HintFocus::Reset() {
    m_Hint.clear();
    m_Focus.clear();
    m_HintOffer = false;
    m_Mgr.m_IsFocus = false;
    m_Mgr.List_FocusItem.clear();
}

void HintFocus::HintOffer() {
    if (m_HintOffer) return;
    const std::vector<Board*> cells = m_Moves.GetHintBoard();
    if (cells.empty()) return;
    for (Board* bd : cells) m_Hint.push_back({bd, bd->m_Item.get()});
    m_HintOffer = true;
    if (engine::Behaviour* host = m_Mgr.Host()) host->StartCoroutine(Co_Pulse(true));
}

void HintFocus::HintInit() {
    m_HintOffer = false;
    EndPulse(m_Hint);
}

void HintFocus::FocusShow() {
    if (!m_Mgr.m_CSD || m_Mgr.m_CSD->focus.empty()) return;
    for (int index : m_Mgr.m_CSD->focus) {
        if (index < 0 || index >= static_cast<int>(m_Mgr.m_ListBoard.size())) continue;
        Board* bd = m_Mgr.m_ListBoard[static_cast<std::size_t>(index)];
        if (!bd->m_Item) continue;
        m_Focus.push_back({bd, bd->m_Item.get()});
        m_Mgr.List_FocusItem.push_back(bd->m_Item.get());
    }
    // With no piece to pulse the focus ends at once, so the hint and arrow timers run.
    if (m_Focus.empty()) return;
    engine::Behaviour* host = m_Mgr.Host();
    // With no host to run the pulse, nothing would later clear m_IsFocus.
    if (host == nullptr) {
        FocusInit();
        return;
    }
    m_Mgr.m_IsFocus = true;
    host->StartCoroutine(Co_Pulse(false));
}

void HintFocus::FocusInit() {
    m_Mgr.m_IsFocus = false;
    m_Mgr.List_FocusItem.clear();
    EndPulse(m_Focus);
}

engine::Routine HintFocus::Co_Pulse(bool hint) {
    const StageLifetime::Generation stage = StageLifetime::Current();
    for (float t = 0.0f; m_Mgr.m_StepType == StepType::Wait;) {
        for (const Pulse& pulse : hint ? m_Hint : m_Focus) {
            if (pulse.cell->m_Item.get() == pulse.piece) pulse.piece->m_Scale = PulseScale(t);
        }
        co_await engine::NextFrame{};
        // Tested before the lists are read again, as they may already belong to the next stage.
        if (!StageLifetime::IsCurrent(stage)) co_return;
        t += engine::Time::deltaTime();
    }
    if (hint) {
        HintInit();
    } else {
        FocusInit();
    }
}
