#include "popups/Parent_Pop.h"

#include "engine/base/Port.h"
#include "match/MatchManager.h"
#include "popups/Popup_Manager.h"
#include "shell/GAMESTATE.h"
#include "shell/GameManager.h"
#include "shell/ports/ShellPorts.h"
#include "stage_ui/ports/EndPopupPort.h"
#include "worldmap/StageItemManager.h"

namespace {

void PopTop() {
    if (Popup_Manager* hub = Popup_Manager::INSTANCE()) hub->Popup_Pop(-1);
}

bool LastStageOpened() {
    auto* stages = engine::Port<EndPopupPort>::Get();
    return stages != nullptr && stages->CheckLastStageItem();
}

}  // namespace

void Parent_Pop::Popup_pop_WorldMap() {
    PopTop();
    GameManager* root = GameManager::Instance;
    MatchManager* match = MatchManager::Instance;
    if (root == nullptr) return;
    if (root->GetGameState() == GAMESTATE::ThreeMatch && match != nullptr) {
        StageItemManager& stages = StageItemManager::Instance();
        stages.rewardstar = root->m_GameData.GetBestStarCount(match->m_StageIndex);
        if (root->m_playnextdir && match->m_StageIndex == stages.TotalnowStage + 1 &&
            !LastStageOpened()) {
            // A next stage that cannot start leaves the map showing it opened.
            if (!stages.DirNextStage()) match->EndGame();
        } else {
            const Popup_Manager* hub = Popup_Manager::INSTANCE();
            if (hub == nullptr || hub->popup_index != 0) {
                // Back on the map, the stage list opens the next stage after a new clear,
                // or shows the new stars of an older stage.
                stages.playExitchk = root->newstageclear;
                stages.stagestarchange = !root->newstageclear && stages.rewardstar > 0 &&
                                         match->m_StageIndex - 1 < stages.TotalnowStage;
                match->EndGame();
            }
        }
    }
    root->m_playnextdir = false;
}

void Parent_Pop::Popup_pop_Game() {
    PopTop();
    GameManager* root = GameManager::Instance;
    MatchManager* match = MatchManager::Instance;
    if (root == nullptr || (!root->m_restatchk && !root->m_replaychk)) return;
    if (match == nullptr) {
    } else if (auto* port = engine::Port<MatchPort>::Get()) {
        port->StartGame(match->m_StageIndex);
    }
    root->m_restatchk = false;
    root->m_replaychk = false;
}
