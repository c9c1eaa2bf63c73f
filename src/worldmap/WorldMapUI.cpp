/*
 * Runs the HUD over the stage list: the Stage and PVP modes, the gold counter, the free-coin offer
 * and the buttons. Start sets the first mode, WorldmapStart refreshes the HUD, and Update advances
 * the counter and watches the scroll position. Won gold is saved at once by GoldSetting and shown
 * afterwards, from ShowDailyRewardGold through AddMyGold and the steps in Update to NextMovechk,
 * which does the stage work that had to wait. The game root and the ports may be absent, so their
 * users test for null.
 */
#include "worldmap/WorldMapUI.h"

#include <string>
#include <string_view>

#include "data/Debug.h"
#include "data/SecurityPlayerPrefs.h"
#include "data/TableDataManager.h"
#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/base/Port.h"
#include "engine/core/GameObject.h"
#include "engine/render/NumberFormat.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "shell/GameManager.h"
#include "shell/SoundManager.h"
#include "shell/ports/ShellPorts.h"
#include "worldmap/StageItemManager.h"
#include "worldmap/UI_WorldMap.h"
#include "worldmap/WorldMap_UI.h"
#include "worldmap/dailyrewardgoldani.h"
#include "worldmap/ports/MapServicePorts.h"

namespace {

constexpr int kCountingFont = 40;
constexpr int kGoldFont = 30;
constexpr float kRewardShowSeconds = 0.6f;

GameManager* Root() {
    return GameManager::Instance;
}

// A true result also proves that the root exists. Handlers that check this first, such as
// MissionIconClick and openCarPort, then use Root() without a test of their own.
bool TouchAllowed() {
    return Root() != nullptr && Root()->m_isTouch;
}

void Click() {
    SoundManager::Instance().PlayEffect("button_click", false, 1.0f);
}

// Without a registered popup port the request is dropped silently.
void Push(int index) {
    if (auto* popups = engine::Port<PopupPort>::Get()) popups->Popup_Push(index);
}

// Accepts null, so callers can pass fields that the screen builder has not filled.
void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

void SetText(engine::UILabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

}  // namespace

WorldMapUI* WorldMapUI::instance = nullptr;

// The test matters when a new HUD has woken before the old one is destroyed: the old one must not
// clear the pointer to its successor.
WorldMapUI::~WorldMapUI() {
    if (instance == this) instance = nullptr;
}

void WorldMapUI::Awake() {
    instance = this;
}

// After the screen builder has listed the objects of each mode.
void WorldMapUI::Start() {
    UpdateIcon();
    // The builder leaves the objects of both modes as they were made. This call hides the PVP
    // ones, so Start must run after the lists are filled.
    SetWorldMapUIState(WorldMapState::Stage);
    ADFreeSetting();
}

// The reward-points client offers its own way out of adverts where it runs. Read again on
// entering the map: the start-up decides about the client only after this screen is built.
void WorldMapUI::ADFreeSetting() {
    auto* platform = engine::Port<PlatformPort>::Get();
    // Shown when the platform port exists, reports its client as disabled, and the saved flag is
    // not set. A missing port hides the button.
    SetActive(ADFreeObj, platform != nullptr && platform->TolvexIsDisable() &&
                             !SecurityPlayerPrefs::GetBool("addfreechk", false));
}

void WorldMapUI::Init() {
    if (auto* adverts = engine::Port<MapAdvertPort>::Get()) adverts->ShowBanner(false);
}

void WorldMapUI::WorldmapStart() {
    GameManager* root = Root();
    StageItemManager& stages = StageItemManager::Instance();
    // If newstageclear and dailyrewardchk are both set, neither of these two branches runs. The
    // stars then wait for NextMovechk, which sets them after the daily gold has been counted up.
    if (root != nullptr && !root->dailyrewardchk && root->newstageclear)
        stages.StageStarSetting(stages.rewardstar);
    if (root != nullptr && stages.stagestarchange && !root->newstageclear)
        stages.StageStarSetting(stages.rewardstar);
    // Follows the star updates, so that the rows are bound to the new values. The change flag is
    // cleared after it has been used.
    stages.RebindRows();
    stages.stagestarchange = false;
    ADFreeSetting();
    // Everything is switched off first, then one button on, so the result does not depend on what
    // was visible before. A TotalnowStage equal to PvpFromStage already gives the working switch.
    SetActive(StageSwitchButton, false);
    SetActive(StageSwitchBlock, false);
    SetActive(PVPBlock, false);
    SetActive(stages.TotalnowStage >= PvpFromStage ? StageSwitchButton : StageSwitchBlock, true);
    const bool cheat = root != nullptr && root->isCheatModeOn;
    SetActive(cheatButton, cheat);
    SetActive(MaxDebugButton, cheat);
}

// The first call sorts InternalUIList into a map by mode and merges entries of the same mode.
// Later calls use the map alone, so later changes to the list have no effect. A mode without
// objects is ignored.
void WorldMapUI::ShowState(WorldMapState state, bool show) {
    if (m_InternalUIDict.empty()) {
        for (const WorldMapInternalUI& entry : InternalUIList) {
            std::vector<engine::GameObject*>& objects = m_InternalUIDict[entry.Type];
            objects.insert(objects.end(), entry.Objects.begin(), entry.Objects.end());
        }
    }
    const auto found = m_InternalUIDict.find(state);
    if (found == m_InternalUIDict.end()) return;
    for (engine::GameObject* object : found->second) SetActive(object, show);
}

// Hides the objects of the other mode before showing its own, so an object listed under both ends
// up visible. An unknown mode logs a warning and leaves the current mode unchanged.
void WorldMapUI::SetWorldMapUIState(WorldMapState state) {
    auto* timers = engine::Port<MapTimerPort>::Get();
    switch (state) {
        case WorldMapState::Stage:
            ShowState(WorldMapState::PVP, false);
            ShowState(WorldMapState::Stage, true);
            // Also reached from Start, when nothing has been subscribed yet.
            if (timers != nullptr) timers->UnsubscribeSteminaTime(*this);
            break;
        case WorldMapState::PVP:
            ShowState(WorldMapState::Stage, false);
            ShowState(WorldMapState::PVP, true);
            if (timers != nullptr)
                timers->SubscribeSteminaTime(
                    *this, [this](const std::string& text) { OnSteminaTimeChanged(text); });
            // Sets the timer's visibility at once instead of waiting for the first time message.
            CheckSteminaTime();
            break;
        default:
            Debug::LogWarning("[" + gameObject().name() +
                              "].SetWorldmapUIState.Current is Not matched. current is " +
                              std::to_string(static_cast<int>(state)));
            return;
    }
    WorldMapUIState = state;
}

// Counts in two phases. While m_Counting is set, each frame moves one step from addmoney to
// nowMoney. The frame after the last step settles: true total, normal font and colour, touch on
// again, then NextMovechk.
void WorldMapUI::Update() {
    if (WorldMapUIState == WorldMapState::Stage)
        OnTotalNowStageVisible(StageItemManager::Instance().TotalNowStageFar());
    if (m_Settling) {
        m_Settling = false;
        // Replaces the counted number with the stored total, because the last step can overshoot.
        // A gain of 120 moves in steps of 50, so three steps add 150 and the label shows 30 too
        // much for one frame.
        GoldRefresh();
        SetGoldFont(kGoldFont);
        if (MyGold_Stage != nullptr) MyGold_Stage->SetColor(orgColor);
        if (MyGold_PVP != nullptr) MyGold_PVP->SetColor(orgColor);
        if (Root() != nullptr) Root()->m_isTouch = true;
        NextMovechk();
        return;
    }
    if (!m_Counting) return;
    if (addmoney > 0) {
        nowMoney += movegab;
        addmoney -= movegab;
        SetGoldLabels(std::to_string(nowMoney));
    }
    // Tested outside the block above, so a gain of zero or less also ends the count, in its first
    // frame.
    if (addmoney <= 0) {
        m_Counting = false;
        m_Settling = true;
    }
}

void WorldMapUI::FreeCoinAnimation(bool playing) {
    SetActive(freecoineffect, playing);
    if (freecoin == nullptr) return;
    // Stops a pulse that is still running and restores the scale. Otherwise a second start would
    // add another tween and begin from a half-grown button.
    engine::Tweens::Kill(freecoin->transform());
    freecoin->transform().SetLocalScale({1, 1, 1});
    if (playing)
        engine::Tween::Scale(freecoin->transform(), 1.12f, 0.5f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetUpdate(true);
}

// With no advert ready, the pulse stops and the timer label stays as it is. With an advert and no
// cooldown, the button pulses and the timer is hidden. During a cooldown, the pulse stops and the
// timer shows. A missing timer port counts as no cooldown.
void WorldMapUI::FreeCoinSetting() {
    const auto* adverts = engine::Port<MapAdvertPort>::Get();
    const auto* timers = engine::Port<MapTimerPort>::Get();
    if (adverts == nullptr || !adverts->IsRewardReady()) {
        FreeCoinAnimation(false);
    } else if (timers == nullptr || !timers->FreeCoinCoolTime()) {
        freecoindisplay();
    } else {
        FreeCoinAnimation(false);
        SetActive(freecointime != nullptr ? &freecointime->gameObject() : nullptr, true);
    }
}

void WorldMapUI::freecoinclick() {
    if (!TouchAllowed()) return;
    auto* adverts = engine::Port<MapAdvertPort>::Get();
    const auto* timers = engine::Port<MapTimerPort>::Get();
    if (adverts == nullptr) return;
    // No advert leads to a notice popup, while a tap during the cooldown below is ignored without
    // a message.
    if (!adverts->IsRewardReady()) {
        Debug::Log("Free coin: " + TableDataManager::Instance()->GetLocalizeText(199));
        Push(NoticePop);
        return;
    }
    if (timers != nullptr && timers->FreeCoinCoolTime()) return;
    // The result arrives after this method has returned, and the HUD may be gone by then, so the
    // callback holds a Ref and tests it.
    const engine::Ref<WorldMapUI> self(this);
    adverts->ShowReward("freecoin", [self](bool success) {
        WorldMapUI* hud = self.get();
        if (!success || hud == nullptr) return;
        if (Root() != nullptr) Root()->m_adsRewardchk = false;
        hud->VideoRewardResultSetting();
        hud->FreeCoinRewardResult();
    });
}

void WorldMapUI::VideoRewardResultSetting() {
    FreeCoinAnimation(false);
    SetActive(freecointime != nullptr ? &freecointime->gameObject() : nullptr, true);
}

// Starts the cooldown and then grants the current row: type 1 opens the daily-reward popup, type 0
// adds gold directly. Other types just start the cooldown. m_adsRewardchk is cleared first and
// stays set for type 1 alone.
void WorldMapUI::FreeCoinRewardResult() {
    GameManager* root = Root();
    if (root == nullptr || engine::Port<MapTimerPort>::Get() == nullptr) return;
    root->m_adsRewardchk = false;
    const FreeReward* due = CurrentFreeReward();
    if (due == nullptr) return;
    const FreeReward& row = *due;
    freecointimedisplay(StartFreeCoinCoolTime(row));
    if (row.type == 1) {
        root->m_adsRewardchk = true;
        Push(DailyRewardPop);
    } else if (row.type == 0) {
        GoldSetting(row.reward);
    }
}

// Returns a pointer into the table's own list, so it must not be kept past a change to that list.
// A missing root or an index outside 0 to size - 1 gives null, which the caller has to test.
const FreeReward* WorldMapUI::CurrentFreeReward() {
    const GameManager* root = Root();
    if (root == nullptr) return nullptr;
    const auto& rows = TableDataManager::Instance()->m_FreeRewardlist;
    const int index = root->m_GameData.FreeRewardnowindex;
    if (index < 0 || index >= static_cast<int>(rows.size())) {
        Debug::LogError("Free coin: no free-reward row " + std::to_string(index));
        return nullptr;
    }
    return &rows[static_cast<std::size_t>(index)];
}

// cooltime is in seconds and the clock counts in ticks, hence the multiplication. The port is
// given the end time, not the duration, and returns the text for the timer label. Without a port
// the text is empty.
std::string WorldMapUI::StartFreeCoinCoolTime(const FreeReward& row) {
    auto* timers = engine::Port<MapTimerPort>::Get();
    if (timers == nullptr) return {};
    return timers->StartFreeCoinCoolTime(engine::Clock::Now() +
                                         row.cooltime * engine::DateTime::TicksPerSecond);
}

void WorldMapUI::freecoindisplay() {
    FreeCoinAnimation(true);
    SetActive(freecointime != nullptr ? &freecointime->gameObject() : nullptr, false);
}

void WorldMapUI::freecointimedisplay(const std::string& text) {
    SetText(freecointime, text);
}

// Step per frame, chosen so that larger gains take larger steps. The limits are exclusive: 499
// moves by 50, 500 by 200. The limit of 5001 keeps 5000 at 200, which takes 25 frames, while 5001
// moves by 1000 and takes 6.
int WorldMapUI::GoldStep(int amount) {
    if (amount < 100) return 20;
    if (amount < 500) return 50;
    if (amount < 5001) return 200;
    if (amount < 50000) return 1000;
    if (amount < 500000) return 10000;
    return 50000;
}

// The new total is stored and saved before anything is shown, so an interrupted animation costs no
// gold. Outside the map, or without the coin pile, the count starts directly; otherwise the pile
// is shown first.
void WorldMapUI::GoldSetting(int rewardmoney) {
    GameManager* root = Root();
    if (root == nullptr) return;
    GameData& progress = root->m_GameData;
    nowMoney = progress.MyGold;
    progress.MyGold += rewardmoney;
    addmoney = rewardmoney;
    SecurityPlayerPrefs::SetInt("MyGold", progress.MyGold);
    SecurityPlayerPrefs::Save();
    if (root->GetGameState() != GAMESTATE::WorldMap || dailyrewardgold == nullptr) {
        AddMyGold();
        return;
    }
    ShowDailyRewardGold();
}

void WorldMapUI::ShowDailyRewardGold() {
    if (dailyrewardgold == nullptr) return;
    // Blocks the buttons that check TouchAllowed while the reward is shown. Update turns touch on
    // again when the count has settled.
    if (Root() != nullptr) Root()->m_isTouch = false;
    dailyrewardgold->SetActive(true);
    dailyrewardgold->transform().SetLocalScale({0.2f, 0.2f, 1});
    // The HUD or the pile may disappear during the 0.6 seconds of the tween, so the callback
    // checks both before using them.
    const engine::Ref<WorldMapUI> self(this);
    engine::Tween::Scale(dailyrewardgold->transform(), 1, kRewardShowSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(true)
        .OnComplete([self] {
            WorldMapUI* hud = self.get();
            if (hud == nullptr || hud->dailyrewardgold == nullptr) return;
            if (auto* end = hud->dailyrewardgold->GetComponent<dailyrewardgoldani>())
                end->rewardgoldaniend();
        });
}

// Starts the count that Update carries out. It hides the coin pile, enlarges the font and
// remembers the stage label's colour, which Update later puts on both gold labels.
void WorldMapUI::AddMyGold() {
    SetActive(dailyrewardgold, false);
    if (MyGold_Stage != nullptr) orgColor = MyGold_Stage->color();
    SetGoldFont(kCountingFont);
    // The reward is already in the stored total, so it is taken off again to find the start. A
    // total of 1120 after a gain of 120 counts up from 1000.
    if (Root() != nullptr) nowMoney = Root()->m_GameData.MyGold - addmoney;
    SoundManager::Instance().PlayEffect("coin", false, 1.0f);
    // Taken from the full gain before Update reduces addmoney, so the step stays the same for the
    // whole count.
    movegab = GoldStep(addmoney);
    m_Counting = true;
}

// Does the work that waited for the gold count, in two independent parts: opening the stage behind
// a gold box, and setting the stars held back by a daily reward. Each flag is cleared before its
// work starts, so one count triggers it once.
void WorldMapUI::NextMovechk() {
    GameManager* root = Root();
    StageItemManager& stages = StageItemManager::Instance();
    // The gift of an opened gold box has been counted up: the pending stage opens now.
    if (stages.goldboxchk) {
        stages.goldboxchk = false;
        stages.NextStageDataUpdate();
    }
    if (root == nullptr || !root->dailyrewardchk) return;
    root->dailyrewardchk = false;
    if (root->newstageclear) {
        stages.StageStarSetting(stages.rewardstar);
        stages.RebindRows();
    }
}

// Writes both labels, so the hidden one already has the right amount when it is shown.
void WorldMapUI::SetGoldLabels(const std::string& text) {
    SetText(MyGold_Stage, text);
    SetText(MyGold_PVP, text);
}

void WorldMapUI::SetGoldFont(int size) {
    if (MyGold_Stage != nullptr) MyGold_Stage->SetFontSize(size);
    if (MyGold_PVP != nullptr) MyGold_PVP->SetFontSize(size);
}

// Writes the stored total through the number formatter, whereas the count in Update shows plain
// digits.
void WorldMapUI::GoldRefresh() {
    if (Root() != nullptr) SetGoldLabels(engine::NumberFormat::FormatN0(Root()->m_GameData.MyGold));
}

void WorldMapUI::StarReFresh() {
    if (Root() != nullptr)
        SetText(MyStar, engine::NumberFormat::FormatN0(Root()->m_GameData.MyStar));
}

void WorldMapUI::SteminaReFresh() {
    if (Root() != nullptr)
        SetText(MyStemina, engine::NumberFormat::FormatN0(Root()->m_GameData.PVPStemina));
}

void WorldMapUI::saletimedisplay(const std::string& text) {
    SetText(supersaletime, text);
}

void WorldMapUI::missiontimedisplay(const std::string& text) {
    SetText(missiontime, text);
}

void WorldMapUI::UpdateIcon() {
    // The saved index starts at 0 and the sprite names at 1. A missing value therefore gives
    // popup_character_1_1, the picture that the builder also starts with.
    const int equipped = SecurityPlayerPrefs::GetInt("EquipCharacterIndex", 0);
    const std::string sprite = "popup_character_" + std::to_string(equipped + 1) + "_1";
    if (Icon != nullptr) Icon->SetSprite(sprite);
    if (Icon_2 != nullptr) Icon_2->SetSprite(sprite);
}

void WorldMapUI::OnTotalNowStageVisible(bool isFar) {
    // Update calls this each frame in Stage mode, so the object is touched only when its state has
    // to change.
    if (MyPosition != nullptr && MyPosition->activeSelf() != isFar) MyPosition->SetActive(isFar);
}

void WorldMapUI::OnSteminaTimeChanged(const std::string& text) {
    SetText(SteminaRefillTimer, text);
    CheckSteminaTime();
}

void WorldMapUI::CheckSteminaTime() {
    if (SteminaRefillTimer == nullptr) return;
    const auto* timers = engine::Port<MapTimerPort>::Get();
    // Switches the label's parent and not the label, so whatever else hangs on that parent goes
    // with it. Without a timer port it is hidden.
    engine::GameObject* parent = SteminaRefillTimer->gameObject().parent();
    SetActive(parent, timers != nullptr && timers->SteminaRefilling());
}

void WorldMapUI::Bounce(engine::GameObject* button) {
    if (button == nullptr) return;
    engine::Transform& t = button->transform();
    // A quick second tap can arrive during the first bounce. Ending that one and resetting the
    // scale keeps the button from staying enlarged.
    engine::Tweens::Kill(t);
    t.SetLocalScale({1, 1, 1});
    engine::Tween::Scale(t, 1.15f, 0.1f).SetLoops(2, engine::LoopType::Yoyo).SetUpdate(true);
}

// Finds the handler by the name of the pressed object, so these names must match the ones the
// screen builder gives. The search stops at the first match, and a name without an entry is
// ignored. A new button needs a line in this table.
void WorldMapUI::OnButton(const std::string& name) {
    using Handler = void (WorldMapUI::*)();
    struct Route {
        std::string_view button;
        Handler handler;
    };
    static constexpr Route kRoutes[] = {
        {"goldplus", &WorldMapUI::goldplusclick},
        {"missionicon", &WorldMapUI::MissionIconClick},
        {"freecoin", &WorldMapUI::freecoinclick},
        {"freecoinlist", &WorldMapUI::freecoinlistclick},
        {"package1", &WorldMapUI::PackageiconClick},
        {"package2", &WorldMapUI::PackageiconClick},
        {"Share_icon", &WorldMapUI::ShareClick},
        {"MyPosition", &WorldMapUI::MyPositionClick},
        {"StageSwitchButton", &WorldMapUI::StageSwitchClick},
        {"StageSwitchBlock", &WorldMapUI::StageSwitchBlockClick},
        {"OnClickADRemove", &WorldMapUI::OnClickADRemove},
        {"OnClickCharacterIcon", &WorldMapUI::OnClickCharacterIcon},
        {"clickCheatPopup", &WorldMapUI::clickCheatPopup},
        {"OnClickMaxDebug", &WorldMapUI::OnClickMaxDebug},
        {"MoreGameClick", &WorldMapUI::MoreGameClick},
        {"openCarPort", &WorldMapUI::openCarPort},
    };
    for (const Route& route : kRoutes) {
        if (route.button == name) return (this->*route.handler)();
    }
}

void WorldMapUI::goldplusclick() {
    if (!TouchAllowed()) return;
    Click();
    Push(GoldShopPop);
    Bounce(goldplus);
}

void WorldMapUI::MissionIconClick() {
    if (!TouchAllowed()) return;
    Click();
    // Levels up to 4 open the mission popup and level 5 opens its reward. Above 5 no popup opens,
    // but the sound and the bounce remain.
    const int level = Root()->m_GameData.NowMissionLevel;
    if (level <= 4) Push(SpecialMissionPop);
    if (level == 5) Push(MissionRewardPop);
    Bounce(missionicon);
}

void WorldMapUI::freecoinlistclick() {
    if (TouchAllowed()) Push(FreeRewardListPop);
}

void WorldMapUI::PackageiconClick() {
    if (TouchAllowed()) Push(SpecialPackagePop);
}

void WorldMapUI::ShareClick() {
    if (TouchAllowed()) Push(SharePop);
}

void WorldMapUI::MyPositionClick() {
    if (!TouchAllowed()) return;
    Click();
    // StageItemManager does the scrolling. The button itself disappears through Update once the
    // newest stage is no longer far away.
    StageItemManager::Instance().ScrollToTotalNowStage();
}

void WorldMapUI::StageSwitchClick() {
    if (!TouchAllowed()) return;
    Click();
    SetWorldMapUIState(WorldMapUIState == WorldMapState::Stage ? WorldMapState::PVP
                                                               : WorldMapState::Stage);
}

// The locked button answers with the click sound alone and leaves the mode as it is.
void WorldMapUI::StageSwitchBlockClick() {
    if (TouchAllowed()) Click();
}

// The buttons below answer even while touch is blocked.
void WorldMapUI::OnClickADRemove() {
    if (Root() != nullptr && Root()->m_GameData.AdsFreeChk) SetActive(ADFreeObj, false);
}

void WorldMapUI::OnClickCharacterIcon() {
    Push(CharacterPop);
}

void WorldMapUI::clickCheatPopup() {
    Push(CheatPop);
}

void WorldMapUI::MoreGameClick() {
    auto* adverts = engine::Port<MapAdvertPort>::Get();
    // Checks for touch, unlike the character and cheat handlers above it.
    if (!TouchAllowed() || adverts == nullptr) return;
    adverts->CallMoreGame();
    // A missing root is treated like a player without the ads-free flag, so the banner is taken
    // down then too.
    if (Root() == nullptr || !Root()->m_GameData.AdsFreeChk) adverts->ShowBanner(false);
}

void WorldMapUI::openCarPort() {
    if (!TouchAllowed()) return;
    Debug::Log("openCarPort:::::::::::::::::");
    Click();
    if (UI_WorldMap::Instance != nullptr) {
        // Looks on the object that carries UI_WorldMap, where the scene setup also puts
        // WorldMap_UI.
        if (auto* map = UI_WorldMap::Instance->GetComponent<WorldMap_UI>()) map->openCarPort();
    }
    Root()->SetGameState(GAMESTATE::CarPort);
    // Cleared on leaving, so that the next WorldmapStart does not take the branch for a newly
    // cleared stage.
    Root()->newstageclear = false;
}

void WorldMapUI::OnClickMaxDebug() {
    // The mediation debugger is a developer tool: cheat mode only.
    if (Root() == nullptr || !Root()->isCheatModeOn) return;
    // Does nothing when no advert port is registered.
    if (auto* adverts = engine::Port<MapAdvertPort>::Get()) adverts->OpenMediationDebugger();
}
