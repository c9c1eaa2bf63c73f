#pragma once

#include <string>
#include <string_view>

#include "data/enums/FB_EVENT_NAME.h"

// What the application root needs of the subsystems above it. Each of them implements its
// interface and is registered with engine::Port at the composition root.

// The platform services: plugin bridge, analytics, adverts, games service, reward points.
class PlatformPort {
public:
    virtual ~PlatformPort() = default;
    virtual bool isOnline() = 0;
    virtual std::string GetLanguage() = 0;
    virtual void StatusBarShow(bool) = 0;
    virtual void StatusBarStyle(int) = 0;
    virtual void initCloudMessaging() = 0;
    virtual void startSessionTime() = 0;
    virtual void endSessionTime() = 0;
    // Analytics "retention_d3" (parameter "user", empty value) and the attribution event
    // of the third day.
    virtual void LogRetentionDay3() = 0;
    // One analytics event of stage `stage` (-1: none).
    virtual void logEvent(FB_EVENT_NAME, FB_EVENT_PARAM_NAME, int /*value*/, int /*stage*/) = 0;
    virtual void logEvent(FB_EVENT_NAME, FB_EVENT_PARAM_NAME, std::string_view /*value*/,
                          int /*stage*/) = 0;
    // The attribution event of a stage-15 clear.
    virtual void TrackStage15Clear() = 0;
    virtual void AdInit() = 0;
    virtual void LoginGPGS() = 0;
    virtual void ReportScore(std::string_view, long long) = 0;
    virtual void ReportProgress(std::string_view, float) = 0;
    virtual void TolvexInitialize() = 0;
    virtual void TolvexDisable() = 0;
    virtual bool TolvexIsInit() = 0;
    // The reward-points client is switched off for this player.
    virtual bool TolvexIsDisable() = 0;
};

// The world map's stage list and HUD.
class WorldMapPort {
public:
    virtual ~WorldMapPort() = default;
    virtual void StageListInit() = 0;
    virtual int TotalnowStage() = 0;
    virtual void SetNowPlayStage(int) = 0;
    virtual void SetNextPlayChk(bool) = 0;
    virtual void CheckOnMove() = 0;
    virtual void WorldMapUIInit() = 0;
    virtual void HideADFreeButton() = 0;
};

// The timer keeper's day checks.
class TimerPort {
public:
    virtual ~TimerPort() = default;
    virtual void AddFreeSetting() = 0;
    virtual void MissionDaySetting() = 0;
    virtual void SuperSaleDaySetting() = 0;
    virtual bool AddFreeCheck() const = 0;
    virtual bool MissionDayChk() const = 0;
    virtual bool SuperSaleDayChk() const = 0;
    virtual void SetSaleTimer(int) = 0;
};

// The match engine, the stage HUD and the PVP client.
class MatchPort {
public:
    virtual ~MatchPort() = default;
    // Loads and starts stage `stage`; false, logged, when it cannot be loaded.
    virtual bool StartGame(int stage) = 0;
};

// The popup hub: popups by index on a stack.
class PopupPort {
public:
    virtual ~PopupPort() = default;
    // Opens popup `index` on the stack; a repeat of the index pushed last is ignored.
    virtual void Popup_Push(int) = 0;
    // Closes popup `index`; -1 closes the top one.
    virtual void Popup_Pop(int) = 0;
    // The game-over popup's continue offer kind and failure count, read when it opens.
    virtual void SetGameOver(int /*continueType*/, int /*failCnt*/) = 0;
    // A full-screen advert may follow the result.
    virtual void SetAddDisplayChk(bool) = 0;
    // The booster kind the booster-purchase popup sells; set before pushing it.
    virtual void SetItemBuyKind(int /*kind*/) = 0;
    // True while any popup is on the stack.
    virtual bool IsAnyPopupOpen() const = 0;
};

class StageScreenPort {
public:
    virtual ~StageScreenPort() = default;
    virtual void SetFixScale(bool) = 0;
};

class PvpPort {
public:
    virtual ~PvpPort() = default;
    // Makes sure the PVP client exists.
    virtual void EnsureClient() = 0;
};
