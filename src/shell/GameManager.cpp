/*
 * Runs the game from launch to play: a coroutine loads tables, save data, language and network
 * time in steps spread over frames, then hands over to StartGame, which opens the world map and
 * requests the login. Later calls switch the root screen, pace adverts and report scores and
 * achievements. The save data in m_GameData is shared by nearly all of this, and values that must
 * survive a restart are also written to SecurityPlayerPrefs. Platform, map, match and timer work
 * goes through ports, which are looked up at each use and skipped when absent.
 */
#include "shell/GameManager.h"

#include <exception>
#include <string>

#include "data/DataManager.h"
#include "data/Debug.h"
#include "data/SecurityPlayerPrefs.h"
#include "data/StopWatch.h"
#include "data/TableDataManager.h"
#include "engine/base/Port.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "shell/GamesServiceIds.h"
#include "shell/NetworkTime.h"
#include "shell/PlayDays.h"
#include "shell/UI_Base.h"
#include "shell/UI_Main.h"
#include "shell/ports/ShellPorts.h"

GameManager* GameManager::Instance = nullptr;
// Days per month with January at index 0; GetCurrentTime raises index 1 to 29 when the year
// divides by four.
std::array<int, 12> GameManager::CalendarDay{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
float GameManager::StartupWaitScale = 1;

GameManager::GameManager() {
    m_isTouch = true;
}

GameManager::~GameManager() {
    // Only the registered root clears the pointer, so destroying an older one cannot unhook its
    // replacement.
    if (Instance == this) Instance = nullptr;
}

void GameManager::Awake() {
    Instance = this;
    engine::Tweens::SetCapacity(3000, 1000);
    Init();
}

void GameManager::Init() {
    m_gameresult_add_displaychk = false;
    m_add_displaychk = false;
    playstatechk = false;
    gameresultchk = false;
    m_isTouch = true;
}

int GameManager::WorldStageCount() const {
    return static_cast<int>(m_WorldData.m_DicMissionType.size());
}

bool GameManager::IsPlayFromEditor() const {
    return isPlayFromEditor;
}

void GameManager::Start() {
    SetGameState(GAMESTATE::Main);
    // SetGameState(Main) has just switched the world map off, so it is activated again here,
    // before the start-up coroutine begins.
    if (m_WorldMap != nullptr) m_WorldMap->SetActive(true);
    if (auto* port = engine::Port<PlatformPort>::Get()) port->initCloudMessaging();
    StartCoroutine(Process([this] { StartGame(); }));
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) {
        if (auto* port = engine::Port<PlatformPort>::Get()) port->endSessionTime();
    } else {
        if (auto* port = engine::Port<PlatformPort>::Get()) port->startSessionTime();
    }
}

void GameManager::SetGameState(GAMESTATE gamestate) {
    // Main and WorldMap share the world camera; in the other states it is off.
    const bool worldCamera = gamestate == GAMESTATE::Main || gamestate == GAMESTATE::WorldMap;
    if (WorldCamera != nullptr) WorldCamera->SetActive(worldCamera);
    if (m_WorldMap != nullptr) m_WorldMap->SetActive(gamestate == GAMESTATE::WorldMap);
    if (gamestate == GAMESTATE::WorldMap) {
        if (auto* port = engine::Port<WorldMapPort>::Get()) port->CheckOnMove();
    }

    if (m_CrruntUI != nullptr) {
        // The state is already showing, so its EndUI and StartUI are not run again. The camera and
        // the map object above have been set by then in either case.
        if (m_CrruntUI->m_GameState == gamestate) return;
        m_CrruntUI->EndUI();
    }
    // The whole list is walked, not just up to the match, so that screens of other states end up
    // inactive whatever they were before.
    for (UI_Base* screen : m_UIRootInfo) {
        if (screen == nullptr) continue;
        if (screen->m_GameState == gamestate) {
            screen->gameObject().SetActive(true);
            m_CrruntUI = screen;
        } else {
            screen->gameObject().SetActive(false);
        }
    }
    // When no listed screen has the requested state, m_CrruntUI still points to the previous
    // screen, which is activated and started again here.
    if (m_CrruntUI != nullptr) {
        m_CrruntUI->gameObject().SetActive(true);
        m_CrruntUI->StartUI();
    }
}

GAMESTATE GameManager::GetGameState() const {
    // Main is also the answer while no screen is current. Before the first switch this returns
    // Main, yet EqualCurrentGameState(Main) returns false, because that one requires a current
    // screen.
    return m_CrruntUI != nullptr ? m_CrruntUI->m_GameState : GAMESTATE::Main;
}

bool GameManager::EqualCurrentGameState(GAMESTATE state) {
    if (Instance == nullptr) {
        Debug::LogError("GameManager Instance is NOT Created. CANNOT fount GameState");
        return false;
    }
    return Instance->m_CrruntUI != nullptr && Instance->m_CrruntUI->m_GameState == state;
}

void GameManager::GameStart(int stage) {
    StartCoroutine(Co_GameStart(stage));
}

engine::Routine GameManager::Co_GameStart(int stage) {
    // The match starts one frame after the request, outside the caller's own call, and the port is
    // looked up only then.
    co_await engine::NextFrame{};
    if (auto* port = engine::Port<MatchPort>::Get()) port->StartGame(stage);
}

void GameManager::RunStep(std::string_view name, const std::function<void()>& step) {
    // Only what the step does before it returns is covered. A throw skips the rest of that step,
    // so if Load_GoldBox throws, its StopWatch::Stop is not reached, but the next step still runs.
    // The second catch takes exceptions not derived from std::exception.
    try {
        step();
    } catch (const std::exception& e) {
        Debug::LogError("[Process] " + std::string(name) + " failed: " + e.what());
    } catch (...) {
        Debug::LogError("[Process] " + std::string(name) + " failed");
    }
}

engine::WaitForSeconds GameManager::Wait(float seconds) const {
    return engine::WaitForSeconds{seconds * StartupWaitScale};
}

engine::Routine GameManager::Process(std::function<void()> _Callback) {
    bool authorised = false;
    RunStep("0.loading", [this] {
        if (!isPlayFromEditor && UI_Main::Instance != nullptr) UI_Main::Instance->ProgressLoading();
    });
    if (isPlayFromEditor) {
        co_await Wait(0.3f);
    } else {
        co_await engine::NextFrame{};
        co_await Wait(0.3f);
    }

    RunStep("1.att", [&] {
        authorised = false;
        // The flag is a local of this coroutine, so capturing it by reference stays valid while
        // the coroutine is suspended. RequestATT calls back at once, which means the wait below
        // finds it already true.
        RequestATT([&authorised] { authorised = true; });
    });
    co_await engine::WaitUntil{[&authorised] { return authorised; }};

    RunStep("2.table1", [] {
        StopWatch::Start();
        TableDataManager& tables = *TableDataManager::Instance();
        tables.Load_GateWay();
        tables.Load_GoldBox();
        StopWatch::Stop("2.table1");
    });
    // A frame passes between the steps, so the loading work is not done in one long frame and the
    // loading screen can be drawn in between.
    co_await engine::NextFrame{};

    RunStep("3.table2", [] {
        StopWatch::Start();
        TableDataManager& t = *TableDataManager::Instance();
        t.Load_Shop();
        t.Load_DailyReward();
        t.Load_MissionGold();
        t.Load_BuyGold();
        t.Load_Achivement();
        t.Load_FreeCoinReward();
        t.Load_PackageItem();
        t.Load_Character();
        t.Load_ADPresent();
        t.Load_FreeBoxReward();
        t.Load_StartReward();
        StopWatch::Stop("3.table2");
    });
    co_await engine::NextFrame{};

    // The order counts here: GameSetting reads the save data that GameDataLoad fills and the
    // achievement rows loaded in step 3. Run earlier, it would take its thresholds from an empty
    // table or from old indices.
    RunStep("4.data load", [this] {
        StopWatch::Start();
        m_WorldData = DataManager::LoadWorld(0);
        StopWatch::Stop("LoadWorld ::::::::");
        StopWatch::Start();
        GameDataLoad();
        StopWatch::Stop("GameManager ::::::::");
        StopWatch::Start();
        GameSetting(false);
        StopWatch::Stop("4.data load");
    });
    co_await engine::NextFrame{};

    RunStep("5.table language", [this] {
        if (auto* port = engine::Port<PlatformPort>::Get()) port->AdInit();
        StopWatch::Start();
        TableDataManager& tables = *TableDataManager::Instance();
        // On the first play the language comes from the device, or from an empty string without a
        // platform port. Later starts use the stored number, with 0 as the default. Either way the
        // choice is made before the localizing table is loaded.
        if (m_GameData.GamePlayFirst) {
            auto* platform = engine::Port<PlatformPort>::Get();
            tables.LocalTextSetting(platform != nullptr ? platform->GetLanguage() : std::string());
        } else {
            tables.currentLanguage = static_cast<TableDataManager::Language>(
                SecurityPlayerPrefs::GetInt("CurrenLanguage", 0));
        }
        tables.Load_LocalizingTable();
        StopWatch::Stop("5.table language");
    });
    co_await engine::NextFrame{};

    RunStep("7.time", [this] { GetCurrentTime(); });
    co_await engine::NextFrame{};

    RunStep("8.worldmap initilizing", [this] {
        StopWatch::Start();
        // The second screen in the list is activated before the stage list is built; the size
        // check keeps shorter lists from being read past their end.
        if (m_UIRootInfo.size() > 1 && m_UIRootInfo[1] != nullptr) {
            m_UIRootInfo[1]->gameObject().SetActive(true);
        }
        if (auto* port = engine::Port<WorldMapPort>::Get()) port->StageListInit();
        StopWatch::Stop("8.worldmap initilizing");
    });
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};

    for (int counter = 0;; ++counter) {
        RunStep("loading bar", [this] { TableLoadPlus(); });
        co_await Wait(engine::Random::Range(0.05f, 0.2f));
        // Tested after the wait, so counters 0 to 5 give six advances of the loading bar, each
        // followed by its pause.
        if (counter >= 5) break;
    }
    co_await Wait(0.5f);
    RunStep("start game", _Callback);
}

void GameManager::TableLoadPlus() {
    if (UI_Main::Instance != nullptr) UI_Main::Instance->ProgressState();
}

void GameManager::StartGame() {
    m_WorldData = DataManager::LoadWorld(0);
    if (UI_Main::Instance != nullptr) UI_Main::Instance->ProgressLoadingEnd();
    if (auto* port = engine::Port<WorldMapPort>::Get()) port->WorldMapUIInit();
    StopWatch::Stop("Game Loding ");

    if (PlatformPort* platform = engine::Port<PlatformPort>::Get()) {
        std::string language = SecurityPlayerPrefs::GetString("TOLVEX_LANG", "None");
        // "None" marks that no language has been stored yet. The first one found is saved and
        // decides from then on: with "en" stored, a device later set to Korean still gets
        // TolvexDisable.
        if (language == "None") {
            language = platform->GetLanguage();
            SecurityPlayerPrefs::SetString("TOLVEX_LANG", language);
            SecurityPlayerPrefs::Save();
        }
        if (language == "ko") {
            platform->TolvexInitialize();
            if (auto* port = engine::Port<WorldMapPort>::Get()) port->HideADFreeButton();
        } else {
            platform->TolvexDisable();
        }
    }

    // Runs as its own coroutine and waits before asking for the login, so StartGame goes on
    // without being held up.
    StartCoroutine(socialLogin());
    Debug::Log("gpgps_logined");
    if (isPlayFromEditor) SetGameState(GAMESTATE::ThreeMatch);
}

engine::Routine GameManager::socialLogin() {
    co_await Wait(0.3f);
    Debug::Log("gpgps request login");
    PlatformPort* platform = engine::Port<PlatformPort>::Get();
    if (platform == nullptr) co_return;
    if (m_GameData.GamePlayFirst) {
        platform->LoginGPGS();
        // This clears the stored flag, not m_GameData.GamePlayFirst, so code that runs later in
        // this session can still see a first play.
        SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
        if (TimerPort* timers = engine::Port<TimerPort>::Get()) {
            timers->AddFreeSetting();
            timers->MissionDaySetting();
            timers->SuperSaleDaySetting();
        }
    } else if (m_GameData.LoginChk) {
        platform->LoginGPGS();
        co_await engine::WaitUntil{[this] { return m_GameData.LoginChk; }};
    }
}

void GameManager::GameDataLoad() {
    m_GameData.LoadData_PlayerPrefs(false);
}

void GameManager::GameSetting(bool _isGPGSLogin) {
    // Each saved index is the next step to reach; its threshold is cached here so that later
    // comparisons need no table search. A value of -1 means no step is left.
    AcvNextStage = GPGS_AchievemenetNextValue(AchievementType::Stage, m_GameData.AcvStageIndex);
    AcvNextStar = GPGS_AchievemenetNextValue(AchievementType::Star, m_GameData.AcvStarIndex);
    AcvNextCombo = GPGS_AchievemenetNextValue(AchievementType::Combo, m_GameData.AcvComboIndex);
    AcvNextScore = GPGS_AchievemenetNextValue(AchievementType::Score, m_GameData.AcvScoreIndex);
    AcvNextWinStreak = GPGS_AchievemenetNextValue(AchievementType::Winning_streaks,
                                                  m_GameData.AcvWinningStreaksIndex);
    AcvNextWin = GPGS_AchievemenetNextValue(AchievementType::Win, m_GameData.AcvWinIndex);
    m_playnextdir = false;

    if (m_GameData.GamePlayFirst) {
        // A new player gets two of each booster. Memory and storage are written together so that
        // they agree at the next start.
        m_GameData.MyItemCnt.assign(GameData::kBoosterCount, 2);
        for (int i = 0; i < GameData::kBoosterCount; ++i) {
            SecurityPlayerPrefs::SetInt("MyItem" + std::to_string(i), 2);
        }
    }
    m_specialPopchk = SecurityPlayerPrefs::GetBool("SpecialPopchk", false);

    // Both advert delays start here, and only for players who still see adverts.
    if (!m_GameData.AdsFreeChk) {
        StartCoroutine(AddTimechk());
        ResumeAdsTimechk();
    }
    PlatformPort* platform = engine::Port<PlatformPort>::Get();
    TimerPort* timers = engine::Port<TimerPort>::Get();
    // What follows needs both ports; the thresholds, boosters and advert delays above are set up
    // without them.
    if (platform == nullptr || timers == nullptr) return;
    // Start-up passes false, because socialLogin makes the login request later.
    if (_isGPGSLogin) {
        if (m_GameData.GamePlayFirst) {
            platform->LoginGPGS();
            SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
            timers->AddFreeSetting();
            timers->MissionDaySetting();
            timers->SuperSaleDaySetting();
        } else if (m_GameData.LoginChk) {
            platform->LoginGPGS();
        }
    }
    if (timers->AddFreeCheck()) m_addfreedisplaychk = true;
    // When the mission day is over, the sale timer and the next day are set and the mission level
    // returns to 0, both in storage and in memory.
    if (timers->MissionDayChk()) {
        timers->SetSaleTimer(1);
        timers->MissionDaySetting();
        SecurityPlayerPrefs::SetInt("nowmissionlevel", 0);
        m_GameData.NowMissionLevel = 0;
    }
    if (timers->SuperSaleDayChk()) {
        bool sale = false;
        // A sale is certain if the last check gave none; otherwise it is about an even chance.
        // After a sale, a draw of 70 gives no sale and stores false, so the next check must give
        // one: two checks in a row never go without.
        if (!m_GameData.BeforeSuperSale || engine::Random::Range(0, 100) < 50) {
            timers->SetSaleTimer(0);
            sale = true;
        }
        m_GameData.BeforeSuperSale = sale;
        SecurityPlayerPrefs::SetBool("beforesupersale", sale);
        timers->SuperSaleDaySetting();
    }
}

engine::RoutineHandle GameManager::Startroutine(engine::Routine routine) {
    // Without a root the routine is not started and the caller gets an empty handle, which
    // StopRoutine accepts in turn.
    if (Instance == nullptr) return {};
    return Instance->StartCoroutine(std::move(routine));
}

void GameManager::StopRoutine(engine::RoutineHandle handle) {
    if (Instance == nullptr || !handle.running()) return;
    Instance->StopCoroutine(handle);
}

void GameManager::RequestATT(const std::function<void()>& _EndCallback) {
    // Calls back before returning, so callers must have ready whatever the callback touches.
    if (_EndCallback) _EndCallback();
}

engine::DateTime GameManager::GetNetworkTime() {
    return NetworkTime::Get();
}

std::uint32_t GameManager::SwapEndianness(std::uint64_t x) {
    return NetworkTime::SwapEndianness(x);
}

void GameManager::GetCurrentTime() {
    // Both flags are cleared before the early returns, so being offline leaves no reward flag from
    // an earlier call.
    dailyrewardchk = false;
    m_adsRewardchk = false;
    auto* platform = engine::Port<PlatformPort>::Get();
    if (platform == nullptr || !platform->isOnline()) return;

    const engine::DateTime t = GetNetworkTime();
    Debug::Log("[Zunik_Pelorin]current Time : " + t.Format());
    // Zero ticks counts as no time received: the stored date stays as it was and no day or hot
    // time is counted.
    if (t.ToTicks() == 0) return;
    CurrentMonth = t.month;
    CurrentDay = t.day;
    if (t.year % 4 == 0) CalendarDay[1] = 29;

    // The retention check runs only when CountDay reports true, not on each call.
    if (PlayDays::CountDay(m_GameData, CalendarDay, t.month, t.day)) CheckRetentionCount();
    if (PlayDays::ClaimHotTime(m_GameData, t.day, t.hour)) dailyrewardchk = true;
}

void GameManager::CheckRetentionCount() {
    // An exact match, so counts past 3 are not reported.
    if (m_GameData.RetentionCount != 3) return;
    if (auto* platform = engine::Port<PlatformPort>::Get()) platform->LogRetentionDay3();
}

float GameManager::PacingDelay() const {
    auto* platform = engine::Port<PlatformPort>::Get();
    // Five seconds when the points client is running, otherwise two minutes, also when there is no
    // platform port.
    return platform != nullptr && platform->TolvexIsInit() ? 5.0f : 120.0f;
}

void GameManager::GameResultAddChk() {
    StartCoroutine(AddTimechk());
}

engine::Routine GameManager::AddTimechk() {
    // The delay is worked out once, as the wait begins; a points client started during the wait
    // does not shorten it.
    co_await engine::WaitForSeconds{PacingDelay()};
    m_gameresult_add_displaychk = true;
}

void GameManager::ResumeAdsTimechk() {
    Debug::Log("ResumeAdsTimechk::::::::" + Debug::ToText(m_add_displaychk));
    // Lowered at once and raised again by Add_Display_Time after the delay, so the flag stays down
    // while the pause runs. The log above shows the value from before the reset.
    m_add_displaychk = false;
    StartCoroutine(Add_Display_Time());
}

engine::Routine GameManager::Add_Display_Time() {
    co_await engine::WaitForSeconds{PacingDelay()};
    m_add_displaychk = true;
}

void GameManager::GPGS_LeaderBoardUpdate(int type, int value) {
    if (!m_GameData.LoginChk) return;
    if (type == 0) {
        m_GameData.MyBestScore = value;
        SecurityPlayerPrefs::SetInt("GPGSmybestscore", value);
    } else if (type == 4) {
        // Only a better streak is kept as the best.
        if (value > m_GameData.MyBestConsecutiveVictories) {
            m_GameData.MyBestConsecutiveVictories = value;
            SecurityPlayerPrefs::SetInt("GPGSmybestconsecutivevictories", value);
        }
    }
    // Board 1 is not reported, and the test also keeps type within the six leaderboard entries. A
    // streak that is no new best is still sent; only the saved best is left alone.
    if (type == 0 || type == 2 || type == 3 || type == 4 || type == 5) {
        if (auto* port = engine::Port<PlatformPort>::Get())
            port->ReportScore(GamesServiceIds::Current().leaderboards[type], value);
    }
}

int GameManager::GPGS_AchievemenetNextValue(AchievementType type, int index) const {
    const auto& rows = TableDataManager::Instance()->m_achivement;
    // Relies on the rows of one type standing together, in step order. If the Star rows begin at
    // row 7, index 2 reads row 9; an index that runs into another type's rows, or past the table,
    // gives -1.
    for (std::size_t first = 0; first < rows.size(); ++first) {
        if (rows[first].type != type) continue;
        if (index < 0) return -1;
        const std::size_t at = first + static_cast<std::size_t>(index);
        return at < rows.size() && rows[at].type == type ? rows[at].value : -1;
    }
    return -1;
}

// Returns a pointer to the member itself, so the comparison can read the cached threshold and the
// update can replace it. Null means the type has no threshold here.
int* GameManager::NextThreshold(AchievementType type) {
    switch (type) {
        case AchievementType::Stage:
            return &AcvNextStage;
        case AchievementType::Star:
            return &AcvNextStar;
        case AchievementType::Combo:
            return &AcvNextCombo;
        case AchievementType::Score:
            return &AcvNextScore;
        case AchievementType::Winning_streaks:
            return &AcvNextWinStreak;
        case AchievementType::Win:
            return &AcvNextWin;
    }
    return nullptr;
}

// The counterpart for the saved step index; its cases must match those of NextThreshold, since an
// update needs both pointers.
int* GameManager::StepIndex(AchievementType type) {
    switch (type) {
        case AchievementType::Stage:
            return &m_GameData.AcvStageIndex;
        case AchievementType::Star:
            return &m_GameData.AcvStarIndex;
        case AchievementType::Combo:
            return &m_GameData.AcvComboIndex;
        case AchievementType::Score:
            return &m_GameData.AcvScoreIndex;
        case AchievementType::Winning_streaks:
            return &m_GameData.AcvWinningStreaksIndex;
        case AchievementType::Win:
            return &m_GameData.AcvWinIndex;
    }
    return nullptr;
}

void GameManager::GPGS_AchivenmentCompare(AchievementType type, int current_value) {
    if (!m_GameData.LoginChk) return;
    if (const int* next = NextThreshold(type)) acv_value = *next;
    // One call grants at most one step. With a threshold of 20, a value of 19 does nothing and 25
    // grants the step, after which the next threshold is cached for the following call.
    if (acv_value != -1 && current_value >= acv_value) GPGS_AchivementUpdate(type);
}

void GameManager::GPGS_AchivementUpdate(AchievementType type) {
    int* index = StepIndex(type);
    int* next = NextThreshold(type);
    if (index == nullptr || next == nullptr) return;
    // The id is built before the index moves on, as it names the step just reached. With index 2,
    // the id is for step 2, then 3 is saved and the threshold of step 3 is cached.
    const std::string id = GamesServiceIds::Current().Achievement(type, *index);
    ++*index;
    *next = GPGS_AchievemenetNextValue(type, *index);
    // Indexed by the numeric value of AchievementType, so the order must follow that enum; the
    // blank entries only hold places.
    static const char* const keys[] = {
        "AcvStageIndex",          "AcvStarIndex", "AcvComboIndex", "AcvScoreIndex", "", "",
        "AcvWinningStreaksIndex", "AcvWinIndex"};
    SecurityPlayerPrefs::SetInt(keys[static_cast<int>(type)], *index);
    // Reported after the index is saved, so the progress is kept even without a platform port.
    if (auto* port = engine::Port<PlatformPort>::Get()) port->ReportProgress(id, 100);
}
