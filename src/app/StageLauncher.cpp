/*
 * Drives one stage start as a coroutine: it waits for a UI whose state is no longer Main, switches
 * the game state, tells the world map which stage is played, then calls GameStart. With
 * m_CloseGoals set it also waits for the Mission popup and clicks it. The object destroys itself
 * at the end, so it launches once.
 */
#include "StageLauncher.h"

#include "engine/base/Port.h"
#include "engine/core/GameObject.h"
#include "popups/MissionPop.h"
#include "popups/Popup_Manager.h"
#include "shell/GAMESTATE.h"
#include "shell/GameManager.h"
#include "shell/UI_Base.h"
#include "shell/ports/PopupIndex.h"
#include "shell/ports/ShellPorts.h"

void StageLauncher::Start() {
    StartCoroutine(Co_Launch());
}

engine::Routine StageLauncher::Co_Launch() {
    co_await engine::WaitUntil{[] {
        const GameManager* root = GameManager::Instance;
        return root != nullptr && root->m_CrruntUI != nullptr &&
               root->m_CrruntUI->m_GameState != GAMESTATE::Main;
    }};
    GameManager::Instance->SetGameState(GAMESTATE::ThreeMatch);
    // As a stage cell's click: the popups read which stage it is and whether it is the newest.
    if (WorldMapPort* stages = engine::Port<WorldMapPort>::Get()) {
        // m_Stage counts from 1 and the port from 0, so stage 5 is passed as 4.
        stages->SetNowPlayStage(m_Stage - 1);
        if (m_Stage - 1 == stages->TotalnowStage()) stages->SetNextPlayChk(true);
    }
    GameManager::Instance->GameStart(m_Stage);
    if (m_CloseGoals) {
        co_await engine::WaitUntil{[] {
            return Popup_Manager::INSTANCE() != nullptr &&
                   Popup_Manager::INSTANCE()->isPopupAlive(PopupIndex::Mission);
        }};
        auto* goals =
            Popup_Manager::INSTANCE()->popup_list[PopupIndex::Mission]->GetComponent<MissionPop>();
        if (goals != nullptr) goals->Click_MissionPop();
    }
    engine::GameObject::Destroy(&gameObject());
}
