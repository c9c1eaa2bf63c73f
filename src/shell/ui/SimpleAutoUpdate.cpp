/*
 * Polls a game flag in a coroutine and copies it to the target's active state.
 */
#include "shell/ui/SimpleAutoUpdate.h"

#include "engine/core/GameObject.h"
#include "shell/GameManager.h"

void SimpleAutoUpdate::OnEnable() {
    StartCoroutine(Run());
}

engine::Routine SimpleAutoUpdate::Run() {
    // The component may be enabled before the game manager exists, so polling starts only once it
    // does.
    co_await engine::WaitUntil{[] { return GameManager::Instance != nullptr; }};
    while (enabled()) {
        switch (type) {
            case Type::isPVPCharacterUpdated:
                if (target != nullptr && GameManager::Instance != nullptr)
                    target->SetActive(GameManager::Instance->m_GameData.isPVPCharacterUpdated);
                break;
        }
        co_await engine::WaitForSeconds{UpdateInterval};
    }
}
