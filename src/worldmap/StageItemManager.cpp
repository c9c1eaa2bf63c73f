#include "worldmap/StageItemManager.h"

#include "shell/GameManager.h"

StageItemManager& StageItemManager::Instance() {
    static StageItemManager manager;
    return manager;
}

void StageItemManager::Init() {
    if (GameManager::Instance == nullptr) return;
    CurrentStage = GameManager::Instance->m_GameData.CurrentStage;
    TotalnowStage = CurrentStage;
}
