#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/enums/FB_EVENT_NAME.h"

// What the application root needs of the subsystems above it. Each of them implements its
// interface and registers it at start-up (Port<T>::Set); until then the defaults below
// answer, doing nothing.

// The platform services: plugin bridge, analytics, adverts, games service, reward points.
class PlatformPort {
public:
    virtual ~PlatformPort() = default;
    virtual bool isOnline() { return false; }
    virtual std::string GetLanguage() { return {}; }
    virtual void StatusBarShow(bool) {}
    virtual void StatusBarStyle(int) {}
    virtual void initCloudMessaging() {}
    virtual void startSessionTime() {}
    virtual void endSessionTime() {}
    // Analytics "retention_d3" (parameter "user", empty value) and the attribution event
    // of the third day.
    virtual void LogRetentionDay3() {}
    // One analytics event of stage `stage` (-1: none).
    virtual void logEvent(FB_EVENT_NAME, FB_EVENT_PARAM_NAME, int /*value*/, int /*stage*/) {}
    virtual void logEvent(FB_EVENT_NAME, FB_EVENT_PARAM_NAME, std::string_view /*value*/,
                          int /*stage*/) {}
    // The attribution event of a stage-15 clear.
    virtual void TrackStage15Clear() {}
    virtual void AdInit() {}
    virtual void LoginGPGS() {}
    virtual void ReportScore(std::string_view, long long) {}
    virtual void ReportProgress(std::string_view, float) {}
    virtual void TolvexInitialize() {}
    virtual void TolvexDisable() {}
    virtual bool TolvexIsInit() { return false; }
};

// The world map's stage list and HUD.
class WorldMapPort {
public:
    virtual ~WorldMapPort() = default;
    virtual void StageListInit() {}
    virtual int TotalnowStage() { return 0; }
    virtual void SetNowPlayStage(int) {}
    virtual void SetNextPlayChk(bool) {}
    virtual void CheckOnMove() {}
    virtual void WorldMapUIInit() {}
    virtual void HideADFreeButton() {}
};

// The timer keeper's day checks.
class TimerPort {
public:
    virtual ~TimerPort() = default;
    virtual void AddFreeSetting() {}
    virtual void MissionDaySetting() {}
    virtual void SuperSaleDaySetting() {}
    virtual bool AddFreeCheck() { return false; }
    virtual bool MissionDayChk() { return false; }
    virtual bool SuperSaleDayChk() { return false; }
    virtual void SetSaleTimer(int) {}
};

// The match engine, the stage HUD and the PVP client.
class MatchPort {
public:
    virtual ~MatchPort() = default;
    virtual void StartGame(int) {}
};

// The popup hub: popups by index on a stack.
class PopupPort {
public:
    virtual ~PopupPort() = default;
    // Opens popup `index` on the stack; a repeat of the index pushed last is ignored.
    virtual void Popup_Push(int) {}
    // Closes popup `index`; -1 closes the top one.
    virtual void Popup_Pop(int) {}
    // The game-over popup's continue offer kind and failure count, read when it opens.
    virtual void SetGameOver(int /*continueType*/, int /*failCnt*/) {}
    // A full-screen advert may follow the result.
    virtual void SetAddDisplayChk(bool) {}
};

class StageScreenPort {
public:
    virtual ~StageScreenPort() = default;
    virtual void SetFixScale(bool) {}
};

class PvpPort {
public:
    virtual ~PvpPort() = default;
    // Makes sure the PVP client exists.
    virtual void EnsureClient() {}
};

template <class T>
class Port {
public:
    static T& Get() {
        static T fallback;
        return current() ? *current() : fallback;
    }
    // nullptr puts the default back.
    static void Set(std::shared_ptr<T> implementation) { current() = std::move(implementation); }

private:
    static std::shared_ptr<T>& current() {
        static std::shared_ptr<T> registered;
        return registered;
    }
};
