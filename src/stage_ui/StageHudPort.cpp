/*
 * Passes the match engine's HUD calls to the current UI_ThreeMatch, if there is one. Plain display
 * calls are dropped when it is absent. Calls that carry a completion callback run it straight away
 * instead, so that game logic waiting on an animation can continue. The port itself keeps no
 * state.
 */
#include "stage_ui/StageHudPort.h"

#include <utility>

#include "stage_ui/UI_ThreeMatch.h"

namespace {

// Read afresh for each call, so a HUD that appears or goes between calls is noticed without
// registering again.
UI_ThreeMatch* Hud() {
    return UI_ThreeMatch::Instance;
}

}  // namespace

void StageHudPort::UI_Init(int stageIndex) {
    if (UI_ThreeMatch* hud = Hud()) hud->UI_Init(stageIndex);
}

void StageHudPort::MoveLimitSetting(int cnt) {
    if (UI_ThreeMatch* hud = Hud()) hud->MoveLimitSetting(cnt);
}

// The callback is either moved into the HUD call or run here, never both. Without a HUD it runs
// before this method returns, so the caller must be ready for it by then.
void StageHudPort::CO_ADMoveLimitSetting(int prvTotal, int cnt, std::function<void()> endCallback) {
    if (UI_ThreeMatch* hud = Hud()) {
        hud->CO_ADMoveLimitSetting(prvTotal, cnt, std::move(endCallback));
    } else if (endCallback) {
        // Tested first because calling an empty std::function throws.
        endCallback();
    }
}

void StageHudPort::MoveWarning() {
    if (UI_ThreeMatch* hud = Hud()) hud->MoveWarning();
}

void StageHudPort::MoveWarnig_Effect() {
    if (UI_ThreeMatch* hud = Hud()) hud->MoveWarnig_Effect();
}

void StageHudPort::MoveWaring_Effect2() {
    if (UI_ThreeMatch* hud = Hud()) hud->MoveWaring_Effect2();
}

void StageHudPort::ScoreUIInit(std::int64_t star1, std::int64_t star2, std::int64_t star3) {
    if (UI_ThreeMatch* hud = Hud()) hud->ScoreUIInit(star1, star2, star3);
}

void StageHudPort::ScoreUpdate(int score) {
    if (UI_ThreeMatch* hud = Hud()) hud->ScoreUpdate(score);
}

void StageHudPort::MissionInit(const std::vector<MissionInfo>& listInfo) {
    if (UI_ThreeMatch* hud = Hud()) hud->MissionInit(listInfo);
}

void StageHudPort::MissionUpdate(int index, const MissionInfo& info) {
    if (UI_ThreeMatch* hud = Hud()) hud->MissionUpdate(index, info);
}

// With no HUD there is no flight to wait for, and the action runs inside this call.
void StageHudPort::GetMissionItemAnim(GoalFlightSource from, int index, MissionKind kind,
                                      int sequence, bool scale, std::function<void()> action) {
    if (UI_ThreeMatch* hud = Hud()) {
        hud->GetMissionItemAnim(from, index, kind, sequence, scale, std::move(action));
    } else if (action) {
        action();
    }
}

void StageHudPort::GetMissionItemAnim_Stele(GoalFlightSource from, int index, MissionKind kind,
                                            int sequence, bool scale, int steletype,
                                            std::function<void()> action) {
    // Same fallback as GetMissionItemAnim; steletype matters only to the HUD.
    if (UI_ThreeMatch* hud = Hud()) {
        hud->GetMissionItemAnim_Stele(from, index, kind, sequence, scale, steletype,
                                      std::move(action));
    } else if (action) {
        action();
    }
}

void StageHudPort::CancelMissionItemAnims() {
    if (UI_ThreeMatch* hud = Hud()) hud->CancelMissionItemAnims();
}
