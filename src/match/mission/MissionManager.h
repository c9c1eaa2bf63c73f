#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "data/enums/ItemType.h"
#include "data/enums/MissionKind.h"
#include "data/enums/MissionType.h"
#include "data/enums/PanelType.h"
#include "data/stage/MissionInfo.h"
#include "engine/base/Port.h"
#include "engine/core/Routine.h"
#include "match/FailType.h"
#include "match/ports/IStageHud.h"

class Board;
class GameData;
class Item;
class MatchManager;
class Stage;

// Keeps the goals of the stage being played, its move limit and the additions to it,
// answers the clear and fail tests, applies continues and paces food spawning.
class MissionManager {
public:
    enum class MoveAddType { None = 0, Continue = 1, TruckStat = 2 };

    static constexpr std::size_t MaxGoals = 4;

    // The last one created.
    static inline MissionManager* Instance = nullptr;

    MissionManager();
    ~MissionManager();
    MissionManager(const MissionManager&) = delete;
    MissionManager& operator=(const MissionManager&) = delete;

    // Stage start, after the HUD is initialised and before the cells are filled. `stage`
    // must outlive the stage: its limit_Move is the live count of moves left.
    void MissionSetting(Stage& stage);
    // The player restarted the stage: flights of the old stage are dropped and the first-play
    // analytics may be logged again.
    void RestartSession();

    void MissionApply(GoalFlightSource target, MissionType type, MissionKind kind);
    void MissionApply_Stele(GoalFlightSource target, MissionType type, MissionKind kind,
                            int steletype);
    void MissionPlusCount(MissionType type, MissionKind kind, int cnt);
    int GetMissionLeftCnt(MissionType type, MissionKind kind) const;

    bool CheckMissionClear() const;
    bool CheckMissionFail();
    // A time bomb that ended the stage explodes first (1.3 s); otherwise complete runs at once.
    void MissionFailAnimation(const std::function<void()>& complete);
    // A time bomb's counter ran out; `bomb` is the one whose explosion ends the stage.
    void SetTimeBombOver(Item* bomb = nullptr) {
        IsTimeBombOver = true;
        TimeBombOver = bomb;
    }

    void ContinueBonus(int continueType);
    void ContinueBonus(int continueType, int addmove);

    void MoveLimitInit();
    void MoveAddCnt(MoveAddType type, int add);
    void AD_MoveAddCnt(MoveAddType type, int add);
    // Once per accepted move.
    void MoveLimitApply();
    // Once per accepted move, right after MoveLimitApply.
    void MissionInterval();
    void ApplyOfBonusTime(int remainmove);
    void SequenceInit();

    int CheckItemCnt(ItemType type) const;
    // Sum of the positive defences of the stage's panels of the type.
    int CheckPanelCnt(PanelType type) const;
    // Number of the stage's panels of the type.
    int CheckPanelCnt_NotDef(PanelType type) const;
    int CheckIceCreamCnt() const;
    int CheckNotJamBoard() const;
    int CheckNotJamBoard(bool isEnemy) const;
    int CheckJamBoard(bool isEnemy) const;

    // True when a food piece was spawned into the cell.
    bool CreatFoodItem(Board& bd, bool istop);
    void CreatFoodItemApply(ItemType type);

    // Whether the goal type counts in the stage being played.
    bool IsTypeEnabled(MissionType type) const;

    MatchManager* Matchmgr = nullptr;
    Stage* CSD = nullptr;
    std::vector<MissionInfo> List_MsInfo_PC;
    std::vector<MissionInfo> List_MsInfo_UI;
    std::vector<MissionInfo> List_MsInfo_Food;
    std::array<int, MaxGoals> oder_speed{};
    bool IsTimeBombOver = false;
    // Not owned: it may have left the board since.
    Item* TimeBombOver = nullptr;
    FailType m_FailType = FailType::None;
    MoveAddType m_MoveAddtype = MoveAddType::None;
    std::vector<int> list_index;
    bool food_Spawn = false;
    int food_Interval = 0;
    int food_SpawnCnt = 0;
    // The first-play analytics of an uncleared stage was logged in this session.
    bool check_session_check_play = false;

    // Progress read by the first-play analytics; none leaves it out.
    const GameData* m_GameData = nullptr;
    // The runner's continue drop of bonus pieces; `done` runs when it has ended. Without it
    // play resumes at once.
    std::function<void(int continueType, std::function<void()> done)> Co_Continue_BonusItem;

private:
    static IStageHud* Hud() { return engine::Port<IStageHud>::Get(); }
    // Index of the first logical goal of the kind with something left, or -1.
    int FirstOpenGoal(MissionKind kind) const;
    // Drops the display count of goal `index` when the flight lands.
    std::function<void()> LandAction(int index);
    int NextOrder(int index);
    void SetCounts(Stage& stage) const;
    int CountNotJam(bool isEnemy) const;
    void RaiseTimeBombs(const std::function<int(int)>& newCount) const;
    void ResumePlay() const;
    engine::Routine Co_MissionFailAnimation(Board* bomb, std::function<void()> complete);
};
