#include "StageLauncher.h"

#include "engine/core/GameObject.h"
#include "shell/GAMESTATE.h"
#include "shell/GameManager.h"
#include "shell/UI_Base.h"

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
    GameManager::Instance->GameStart(m_Stage);
    engine::GameObject::Destroy(&gameObject());
}
