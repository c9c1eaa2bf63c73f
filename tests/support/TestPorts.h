/*
 * Gives tests fakes for the interfaces that board, match, shell and map code use through
 * engine::Port. Setters and effects have empty bodies, queries give one fixed answer, and calls
 * that carry a completion run it before they return; the reward advert is the exception and drops
 * its callback. A fixture registers single fakes with RegisterForTest, or a whole match set by
 * making an IdleMatchNeighbours, and then registers its own fakes over them.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board/ports/IAbilityRunner.h"
#include "board/ports/IGimmickAbilities.h"
#include "board/ports/IMissionSink.h"
#include "board/spawn/IFoodSpawner.h"
#include "engine/base/Port.h"
#include "match/ports/IMatchEffects.h"
#include "match/ports/IStageBanners.h"
#include "match/ports/IStageHud.h"
#include "shell/ports/ShellPorts.h"
#include "stage_ui/ports/EndPopupPort.h"
#include "worldmap/ports/MapServicePorts.h"

// Do-nothing implementations of the root's interfaces. A fixture registers one on purpose
// for what it does not look at, or derives a recording fake and overrides what it checks.
namespace test_support {

// Registers `implementation` for the running test; the test listener's reset drops it after.
template <class T>
void RegisterForTest(T& implementation) {
    engine::Port<T>::RegisterForProgram(implementation);
}

// Answers as an offline device with an empty language name; events, scores and progress reports
// are dropped.
struct IdlePlatform : PlatformPort {
    bool isOnline() override { return false; }
    std::string GetLanguage() override { return {}; }
    void StatusBarShow(bool) override {}
    void StatusBarStyle(int) override {}
    void initCloudMessaging() override {}
    void startSessionTime() override {}
    void endSessionTime() override {}
    void LogRetentionDay3() override {}
    void logEvent(FB_EVENT_NAME, FB_EVENT_PARAM_NAME, int, int) override {}
    void logEvent(FB_EVENT_NAME, FB_EVENT_PARAM_NAME, std::string_view, int) override {}
    void TrackStage15Clear() override {}
    void AdInit() override {}
    void LoginGPGS() override {}
    void ReportScore(std::string_view, long long) override {}
    void ReportProgress(std::string_view, float) override {}
    void TolvexInitialize() override {}
    void TolvexDisable() override {}
    // The two Tolvex answers are fixed as not initialised and disabled, and calling
    // TolvexInitialize or TolvexDisable does not change them.
    bool TolvexIsInit() override { return false; }
    bool TolvexIsDisable() override { return true; }
};

// Stage changes are not remembered: TotalnowStage stays 0 whatever SetNowPlayStage was given.
struct IdleWorldMap : WorldMapPort {
    void StageListInit() override {}
    int TotalnowStage() override { return 0; }
    void SetNowPlayStage(int) override {}
    void SetNextPlayChk(bool) override {}
    void CheckOnMove() override {}
    void WorldMapUIInit() override {}
    void HideADFreeButton() override {}
};

// All three checks answer false, even after the matching setting call.
struct IdleTimers : TimerPort {
    void AddFreeSetting() override {}
    void MissionDaySetting() override {}
    void SuperSaleDaySetting() override {}
    bool AddFreeCheck() const override { return false; }
    bool MissionDayChk() const override { return false; }
    bool SuperSaleDayChk() const override { return false; }
    void SetSaleTimer(int) override {}
};

// No advert is ever ready.
struct IdleMapAdverts : MapAdvertPort {
    bool IsRewardReady() const override { return false; }
    // The callback is dropped without being called, so a test that waits for the outcome of a
    // reward needs its own fake.
    void ShowReward(const std::string&, std::function<void(bool)>) override {}
    void OpenMediationDebugger() override {}
    void ShowBanner(bool) override {}
    void CallMoreGame() override {}
    std::vector<std::string> CrossPromotionSprites() const override { return {}; }
    void ShowCrossPromotion(int) override {}
};

// Reports a successful start although nothing is started, so callers go down their success path.
struct IdleMatch : MatchPort {
    bool StartGame(int) override { return true; }
};

// Pushes are not recorded, so IsAnyPopupOpen is false even right after Popup_Push. Derive from
// this to check which popup was asked for.
struct IdlePopups : PopupPort {
    void Popup_Push(int) override {}
    void Popup_Pop(int) override {}
    void SetGameOver(int, int) override {}
    void SetAddDisplayChk(bool) override {}
    void SetItemBuyKind(int) override {}
    bool IsAnyPopupOpen() const override { return false; }
};

struct IdleStageScreen : StageScreenPort {
    void SetFixScale(bool) override {}
};

struct IdlePvp : PvpPort {
    void EnsureClient() override {}
};

// Reports stage 0 as both the current stage and the total, with no next play pending. No popup
// counts as closing, even after MoveToBottom or ComeBackGame.
struct IdleEndPopups : EndPopupPort {
    int nowplaystage() override { return 0; }
    int TotalnowStage() override { return 0; }
    bool nextplaychk() override { return false; }
    void SetNextPlayChk(bool) override {}
    bool CheckLastStageItem() override { return false; }
    void MoveToBottom(engine::GameObject&) override {}
    void ComeBackGame(engine::GameObject&) override {}
    bool IsClosing(const engine::GameObject&) override { return false; }
};

// Counts nothing: for boards whose goals the test does not look at.
struct IdleMissionSink : IMissionSink {
    void MissionApply(const Item&) override {}
    void MissionApply(const Panel&) override {}
    void MoveCount() override {}
};

struct IdleFoodSpawner : IFoodSpawner {
    // False tells the caller that no food was made; the board is left as it was.
    bool CreatFoodItem(Board&, bool) override { return false; }
};

// Shows nothing; flights land and added moves arrive at once.
struct IdleStageHud : IStageHud {
    void UI_Init(int) override {}
    void MoveLimitSetting(int) override {}
    // The callback runs inside this call, before the caller's next statement, so the caller's
    // state must be ready for it beforehand. An empty callback is allowed.
    void CO_ADMoveLimitSetting(int, int, std::function<void()> endCallback) override {
        if (endCallback) endCallback();
    }
    void MoveWarning() override {}
    void MoveWarnig_Effect() override {}
    void MoveWaring_Effect2() override {}
    void ScoreUIInit(std::int64_t, std::int64_t, std::int64_t) override {}
    void ScoreUpdate(int) override {}
    void ScoreText(int, GoalFlightSource, ColorType) override {}
    void MissionInit(const std::vector<MissionInfo>&) override {}
    void MissionUpdate(int, const MissionInfo&) override {}
    void GetMissionItemAnim(GoalFlightSource, int, MissionKind, int, bool,
                            std::function<void()> action) override {
        // The goal flight lands within the call, so whatever `action` does has already happened
        // when the caller goes on. The same holds for the Stele variant below.
        if (action) action();
    }
    void GetMissionItemAnim_Stele(GoalFlightSource, int, MissionKind, int, bool, int,
                                  std::function<void()> action) override {
        if (action) action();
    }
    void CancelMissionItemAnims() override {}
    void CashItemUse(Board&) override {}
    int CashUseTotal() const override { return 0; }
};

// Special pieces burst as plain ones.
struct IdleAbilityRunner : IAbilityRunner {
    // Only reports completion and leaves the board and the item alone. Without the call to
    // `complete`, a caller waiting for the ability to end would not go on.
    void RunAbility(Board&, Item&, ItemAction complete) override {
        if (complete) complete();
    }
    void RunCombine(Board&, Item&, ItemType, ItemAction complete) override {
        if (complete) complete();
    }
};

// The layers above a match engine, left out on purpose: no HUD, no goal keeper, no
// abilities, no popups, no platform services. Registered while it is made, so registrations
// made after it (a real runner, a recording fake) win.
struct IdleMatchEffects : IMatchEffects {
    void BrustEffect(const Board&, ColorType, float) override {}
    void BombEffect(const Board&) override {}
    void BigBrustEffect(const Board&) override {}
    void ItemChangeEffect(const Board&) override {}
    void BonusItemChangeEffect(const Board&) override {}
    void GimmickEffect(BoardEffect, const Board&, int, ColorType) override {}
};

struct IdleStageBanners : IStageBanners {
    void ComboText(int) override {}
    void ShufflingText() override {}
    void BonusTime() override {}
};

// Ends every gimmick ability at once without touching the board.
struct IdleGimmickAbilities : IGimmickAbilities {
    // Unlike IdleAbilityRunner, these three call `complete` without testing it, so the caller must
    // pass one that can be called.
    void Ability_CakePanel(Board&, ItemAction complete) override { complete(); }
    void Ability_Ghost(Board&, ItemAction complete, bool) override { complete(); }
    void Ability_JellyMon(Board&, int, ItemAction complete) override { complete(); }
};

// Making one registers nine idle fakes in a single step. The ports are given references to its
// members, so keep it alive for as long as the test uses them. Registrations made before it for
// the same interfaces are replaced.
struct IdleMatchNeighbours {
    IdleMatchNeighbours() {
        // The interface is named explicitly because T would otherwise be deduced as the fake's own
        // type, and the fake would go to a port for that type instead of the one the game code
        // asks.
        RegisterForTest<IGimmickAbilities>(gimmicks);
        RegisterForTest<IMatchEffects>(effects);
        RegisterForTest<IStageHud>(hud);
        RegisterForTest<IStageBanners>(banners);
        RegisterForTest<IMissionSink>(sink);
        RegisterForTest<IFoodSpawner>(food);
        RegisterForTest<IAbilityRunner>(abilities);
        RegisterForTest<PopupPort>(popups);
        RegisterForTest<PlatformPort>(platform);
    }
    IdleMatchNeighbours(const IdleMatchNeighbours&) = delete;
    IdleMatchNeighbours& operator=(const IdleMatchNeighbours&) = delete;

    // Members are constructed before the constructor body runs, so each fake exists when it is
    // registered. They are public, so a test can reach them.
    IdleStageHud hud;
    IdleStageBanners banners;
    IdleMissionSink sink;
    IdleFoodSpawner food;
    IdleAbilityRunner abilities;
    IdlePopups popups;
    IdlePlatform platform;
    IdleMatchEffects effects;
    IdleGimmickAbilities gimmicks;
};

}  // namespace test_support
