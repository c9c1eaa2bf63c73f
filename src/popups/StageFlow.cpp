/*
 * Takes a stage to its start: by way of the goals popup, or for a PVP match by a short timed wait
 * that sets the match to playing.
 */
#include "popups/StageFlow.h"

#include "board/StageLifetime.h"
#include "data/Debug.h"
#include "engine/core/GameObject.h"
#include "match/MatchManager.h"
#include "popups/MissionPop.h"
#include "popups/Popup_Manager.h"
#include "shell/GAMESTATE.h"
#include "shell/GameManager.h"
#include "shell/ports/PopupIndex.h"

void StageFlow::ShowMissionPopup(const Stage& stage) {
    const GameManager* root = GameManager::Instance;
    // Both the game state and the stage's mission type must be PVP; if only one is, the goals
    // popup opens as usual.
    if (root != nullptr && root->GetGameState() == GAMESTATE::PVP &&
        stage.missionType == MissionType::PVP) {
        StartCoroutine(PVP_ForceStart());
        return;
    }
    Popup_Manager* hub = Popup_Manager::INSTANCE();
    if (hub == nullptr) return;
    hub->Popup_Push(PopupIndex::Mission);
    engine::GameObject* popup = hub->popup_list[PopupIndex::Mission];
    if (auto* goals = popup != nullptr ? popup->GetComponent<MissionPop>() : nullptr) {
        goals->MissioninfoSetting(stage);
    }
}

engine::Routine StageFlow::PVP_ForceStart() {
    // Taken before the wait, so that a stage replaced during that second is not started by the old
    // routine.
    const StageLifetime::Generation generation = StageLifetime::Current();
    co_await engine::WaitForSeconds{PvpStartDelay};
    if (!StageLifetime::IsCurrent(generation) || MatchManager::Instance == nullptr) co_return;
    MatchManager::Instance->SetMatchState(MatchState::Playing);
}

bool StageFlow::Tutorial_Start(int /*stage*/, int /*first*/, int /*last*/) {
    return false;
}

void StageFlow::GoToEditor() {
    Debug::Log("StageFlow: this build has no stage editor");
}
