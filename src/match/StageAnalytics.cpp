/*
 * Forwards stage events to the platform port and drops them silently when none is registered, so
 * callers need no check of their own.
 */
#include "match/StageAnalytics.h"

#include "data/GameData.h"
#include "engine/base/Port.h"
#include "shell/GameManager.h"
#include "shell/ports/ShellPorts.h"

// The pointer leads into the GameManager instance, which keeps ownership; it must not be used
// after that instance is gone.
GameData* StageAnalytics::Progress() {
    return GameManager::Instance != nullptr ? &GameManager::Instance->m_GameData : nullptr;
}

void StageAnalytics::Log(FB_EVENT_NAME event, FB_EVENT_PARAM_NAME param, int value, int stage) {
    if (auto* port = engine::Port<PlatformPort>::Get()) port->logEvent(event, param, value, stage);
}

void StageAnalytics::Log(FB_EVENT_NAME event, FB_EVENT_PARAM_NAME param, std::string_view value,
                         int stage) {
    if (auto* port = engine::Port<PlatformPort>::Get()) port->logEvent(event, param, value, stage);
}

void StageAnalytics::LogStageLevel(const GameData& progress, std::string_view value, int stage) {
    Log(FB_EVENT_NAME::STAGE_LEVEL,
        progress.GamePlayFirst ? FB_EVENT_PARAM_NAME::newuser : FB_EVENT_PARAM_NAME::user, value,
        stage);
}
