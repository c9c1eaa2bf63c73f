#include "popups/Parent_Pop.h"

#include "data/SecurityPlayerPrefs.h"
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

// Opens the stage after the furthest one on the stage list and in the saved progress.
void AdvanceStageList(GameManager& root) {
    StageItemManager& stages = StageItemManager::Instance();
    stages.CurrentStage += 1;
    stages.TotalnowStage += 1;
    root.m_GameData.CurrentStage = stages.CurrentStage;
    SecurityPlayerPrefs::SetInt("CurrenPart", root.m_GameData.CurrentPart);
    SecurityPlayerPrefs::SetInt("CurrentStage", stages.CurrentStage);
    SecurityPlayerPrefs::Save();
    root.newstageclear = false;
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
        if (root->m_playnextdir && match->m_StageIndex == stages.TotalnowStage + 1 &&
            !LastStageOpened()) {
            AdvanceStageList(*root);
            stages.nextplaychk = true;
            root->playquitchk = false;
            stages.nowplaystage = stages.TotalnowStage;
            const int next = stages.TotalnowStage + 1;
            if (auto* port = engine::Port<MatchPort>::Get()) port->StartGame(next);
            // A stage that cannot be loaded would leave the finished board on screen; the
            // map shows it opened instead.
            if (match->m_StageIndex != next) match->EndGame();
        } else {
            const Popup_Manager* hub = Popup_Manager::INSTANCE();
            if (hub == nullptr || hub->popup_index != 0) {
                match->EndGame();
                // Back on the map, a new clear of the newest stage opens the next one.
                if (root->newstageclear) {
                    AdvanceStageList(*root);
                    stages.nextplaychk = false;
                    root->playquitchk = false;
                }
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
