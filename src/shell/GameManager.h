#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "data/GameData.h"
#include "data/GameDataServices.h"
#include "data/enums/AchievementType.h"
#include "data/stage/WorldData.h"
#include "engine/base/DateTime.h"
#include "engine/base/Port.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "shell/CheatMode.h"
#include "shell/GAMESTATE.h"

namespace engine {
class GameObject;
}
class UI_Base;

// The application root of the match scene: owns the save data in memory, runs the start-up
// sequence, and is the only place where the root screen is switched.
class GameManager : public engine::Behaviour, public IWorldTable {
public:
    static GameManager* Instance;
    static std::array<int, 12> CalendarDay;
    // Scales the start-up's timed waits; 1 normally. 0 leaves only the frame waits, for
    // measuring start-up without its pacing.
    static float StartupWaitScale;

    bool isCheatModeOn = CheatModeFromEnvironment();
    engine::GameObject* WorldCamera = nullptr;
    engine::GameObject* UICamera = nullptr;
    engine::GameObject* MatchCamera = nullptr;
    engine::GameObject* m_WorldMap = nullptr;
    std::vector<UI_Base*> m_UIRootInfo;
    UI_Base* m_CrruntUI = nullptr;
    WorldData m_WorldData;
    GameData m_GameData;
    bool isPlayFromEditor = false;
    // Set by the scene that builds the root; goes with it.
    engine::PortRegistration m_WorldTablePort;
    int m_fulladdisplaycnt = 0;
    bool m_gameresult_add_displaychk = false;
    bool m_add_displaychk = false;
    bool playstatechk = false;
    bool gameresultchk = false;
    bool dailyrewardchk = false;
    bool playquitchk = false;
    bool resumechk = false;
    bool newstageclear = false;
    bool unLockGoldCheck = false;
    bool m_specialmissionchk = false;
    bool m_specialmissionstart = false;
    bool m_restatchk = false;
    bool m_replaychk = false;
    bool m_addfreedisplaychk = false;
    bool m_Achivementloginchk = false;
    bool m_LeadBoardloginchk = false;
    bool m_coupongoldechk = false;
    int m_coupongold = 0;
    bool m_specialPopchk = false;
    bool freemovechk = false;
    bool m_isTouch = true;
    bool m_ratechk = false;
    bool m_ratepopchk = false;
    bool m_startCarport = false;
    bool m_adsRewardchk = false;
    bool m_playnextdir = false;
    bool gamecontinuefree = false;
    int CurrentMonth = 0;
    int CurrentDay = 0;
    int AcvNextStage = -1;
    int AcvNextStar = -1;
    int AcvNextCombo = -1;
    int AcvNextScore = -1;
    int AcvNextWinStreak = -1;
    int AcvNextWin = -1;
    int acv_value = 0;

    GameManager();
    ~GameManager() override;

    int WorldStageCount() const override;
    bool IsPlayFromEditor() const override;

    void SetGameState(GAMESTATE gamestate);
    GAMESTATE GetGameState() const;
    static bool EqualCurrentGameState(GAMESTATE state);
    void GameStart(int stage);
    engine::Routine Process(std::function<void()> _Callback);
    void StartGame();
    engine::Routine socialLogin();
    void GameDataLoad();
    void GameSetting(bool _isGPGSLogin);
    void TableLoadPlus();
    void Init();
    static engine::RoutineHandle Startroutine(engine::Routine routine);
    static void StopRoutine(engine::RoutineHandle handle);
    void RequestATT(const std::function<void()>& _EndCallback);

    // Network time, consecutive days and hot time.
    static engine::DateTime GetNetworkTime();
    static std::uint32_t SwapEndianness(std::uint64_t x);
    void GetCurrentTime();
    void CheckRetentionCount();

    // Advert pacing and games-service scores.
    void GameResultAddChk();
    engine::Routine AddTimechk();
    void ResumeAdsTimechk();
    engine::Routine Add_Display_Time();
    void GPGS_LeaderBoardUpdate(int type, int value);
    int GPGS_AchievemenetNextValue(AchievementType type, int index) const;
    void GPGS_AchivenmentCompare(AchievementType type, int current_value);
    void GPGS_AchivementUpdate(AchievementType type);

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine Co_GameStart(int stage);
    // Runs one start-up step; a step that fails is logged and start-up goes on.
    void RunStep(std::string_view name, const std::function<void()>& step);
    engine::WaitForSeconds Wait(float seconds) const;
    float PacingDelay() const;
    int* NextThreshold(AchievementType type);
    int* StepIndex(AchievementType type);
};
