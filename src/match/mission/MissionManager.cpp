/*
 * Keeps the goals, the move limit and the fail reason of the stage being played. MissionSetting
 * has to run first: it stores the stage, derives goal counts from its layout and copies the goals
 * into two parallel lists. List_MsInfo_PC is the live tally that decides the win, and
 * List_MsInfo_UI holds the numbers on show, which for most goals fall when a flight lands. Moves
 * are counted in the stage object itself. Callbacks that can arrive late carry the stage
 * generation and do nothing once it has passed.
 */
#include "match/mission/MissionManager.h"

#include <memory>
#include <string>

#include "board/Board.h"
#include "board/StageLifetime.h"
#include "board/items/FoodItem.h"
#include "board/items/TimeBombItem.h"
#include "board/panels/Panel.h"
#include "board/panels/PanelManager.h"
#include "data/Debug.h"
#include "data/GameData.h"
#include "data/stage/Stage.h"
#include "engine/base/Port.h"
#include "engine/base/Random.h"
#include "engine/core/Behaviour.h"
#include "match/MatchManager.h"
#include "match/StageAnalytics.h"
#include "match/ports/IMatchEffects.h"
#include "shell/SoundManager.h"

namespace {

constexpr int FirstFoodItem = static_cast<int>(ItemType::Misson_Food1);
constexpr int LastFoodItem = static_cast<int>(ItemType::Misson_Food6);
constexpr int FirstFoodKind = static_cast<int>(MissionKind::StrawberryCake);
constexpr int LastFoodKind = static_cast<int>(MissionKind::Hamburger);
constexpr int MaxOrder = 5;

bool IsFoodItem(ItemType type) {
    const int value = static_cast<int>(type);
    return value >= FirstFoodItem && value <= LastFoodItem;
}

// Maps by offset, so the food items and the food kinds must stand in the same order in both enums:
// the third food item gives the third food kind. Callers check IsFoodItem first, as other types
// would land outside the range.
MissionKind FoodKindOf(ItemType type) {
    return static_cast<MissionKind>(FirstFoodKind + static_cast<int>(type) - FirstFoodItem);
}

// A goal of `type` (and of `kind` unless None) gets `count`.
void SetGoalCount(Stage& stage, MissionType type, MissionKind kind, int count) {
    // Overwrites the count from the stage data, with zero too, in all matching goals and not just
    // the first.
    for (MissionInfo& goal : stage.missionInfo) {
        if (goal.type == type && (kind == MissionKind::None || goal.kind == kind)) {
            goal.count = count;
        }
    }
}

// Cells of the stage's panel lists, in cell order.
template <class F>
void ForEachPanel(const Stage& stage, F&& visit) {
    for (std::size_t i = 0; i < Stage::CellCount; ++i) {
        for (const PanelData& data : stage.panels[i].listinfo) visit(i, data);
    }
}

}  // namespace

MissionManager::MissionManager() {
    Instance = this;
}

MissionManager::~MissionManager() {
    // A keeper built later has already taken over Instance, and the old one must not clear that.
    if (Instance == this) Instance = nullptr;
    // Without its keeper the stage is left: late landings and continues must not reach it.
    StageLifetime::End();
}

void MissionManager::MissionSetting(Stage& stage) {
    Matchmgr = MatchManager::Instance;
    // Flights still under way point at the previous goals by index, so they are cancelled before
    // the lists are rebuilt.
    if (IStageHud* hud = Hud()) hud->CancelMissionItemAnims();

    m_FailType = FailType::None;
    IsTimeBombOver = false;
    CSD = &stage;
    // Reads CSD, so it has to follow the assignment above.
    MoveLimitInit();
    if (IStageHud* hud = Hud())
        hud->ScoreUIInit(stage.scoreStar1, stage.scoreStar2, stage.scoreStar3);

    bool hasSteleGoal = false;
    for (const MissionInfo& goal : stage.missionInfo) {
        if (goal.type == MissionType::Stele) hasSteleGoal = true;
    }
    if (!hasSteleGoal) {
        int steles = 0;
        ForEachPanel(stage, [&](std::size_t cell, const PanelData& data) {
            // A stele counts on the cell whose index equals the panel's value. With value 10 on
            // cells 10 and 11, the panel on cell 10 counts and the other does not.
            if (data.paneltype == PanelType::Stele && data.value == static_cast<int>(cell)) {
                ++steles;
            }
        });
        if (steles >= 1) {
            // Put in front, so the MaxGoals cut below cannot drop it. It goes into the stage
            // itself, so another start with the same stage data finds the goal and adds no second
            // one.
            stage.missionInfo.insert(stage.missionInfo.begin(),
                                     MissionInfo{MissionType::Stele, MissionKind::Stele, steles});
        }
    }

    // Has to come after CSD is set, because the counting helpers read it, and before the goals are
    // copied, or the lists would keep the old counts.
    SetCounts(stage);

    List_MsInfo_Food.clear();
    if (stage.isFoodMission) {
        for (const MissionInfo& goal : stage.missionInfo) {
            // This copy tracks the food still to be spawned, apart from the food still to be
            // collected: a food lowers it when it appears, not when it is delivered.
            if (goal.type == MissionType::Food) List_MsInfo_Food.push_back(goal);
        }
        food_Spawn = false;
        food_Interval = 0;
        food_SpawnCnt = 0;
        for (ItemType type : stage.items) {
            // Food placed by the stage is booked as already spawned: a goal of 3 with one on the
            // board leaves 2 to spawn.
            if (IsFoodItem(type)) CreatFoodItemApply(type);
        }
    }

    List_MsInfo_PC.clear();
    List_MsInfo_UI.clear();
    for (const MissionInfo& goal : stage.missionInfo) {
        // Tested before adding, so the first MaxGoals goals stay and the rest are dropped. Both
        // lists grow together, and the code relies on one index meaning the same goal in each.
        if (List_MsInfo_PC.size() == MaxGoals) {
            Debug::LogError("미션갯수가 4개 초과!!!!");
            break;
        }
        List_MsInfo_PC.push_back(goal);
        List_MsInfo_UI.push_back(goal);
    }

    if (IStageHud* hud = Hud()) hud->MissionInit(List_MsInfo_UI);
    SequenceInit();
}

void MissionManager::RestartSession() {
    // Lets the next counted move log the play event again.
    check_session_check_play = false;
    if (IStageHud* hud = Hud()) hud->CancelMissionItemAnims();
}

void MissionManager::SetCounts(Stage& stage) const {
    if (stage.isOrderNMission) {
        SetGoalCount(stage, MissionType::OrderN, MissionKind::Bread,
                     CheckPanelCnt(PanelType::Bread_Block));
        SetGoalCount(stage, MissionType::OrderN, MissionKind::LollyCage,
                     CheckPanelCnt(PanelType::Lolly_Cage));
        SetGoalCount(stage, MissionType::OrderN, MissionKind::IceCage,
                     CheckPanelCnt(PanelType::Ice_Cage));
        // Counts panels whatever their defence, while the other goals in this block sum the
        // defence.
        SetGoalCount(stage, MissionType::OrderN, MissionKind::Cracker,
                     CheckPanelCnt_NotDef(PanelType::Cracker));
        SetGoalCount(stage, MissionType::OrderN, MissionKind::Bottle,
                     CheckPanelCnt(PanelType::Bottle_Cage));
        SetGoalCount(stage, MissionType::OrderN, MissionKind::S_Tree,
                     CheckPanelCnt(PanelType::S_Tree));
    }
    if (stage.isOrderSMission) {
        SetGoalCount(stage, MissionType::OrderS, MissionKind::TimeBomb,
                     CheckItemCnt(ItemType::TimeBomb));
    }
    if (stage.isWaferMission) {
        SetGoalCount(stage, MissionType::Wafer, MissionKind::None,
                     CheckPanelCnt(PanelType::Wafer_floor));
    }
    if (stage.isIceCreamMission) {
        SetGoalCount(stage, MissionType::IceCream, MissionKind::None, CheckIceCreamCnt());
    }
    if (stage.isJamMission) {
        SetGoalCount(stage, MissionType::Jam, MissionKind::None, CheckNotJamBoard());
    }
    if (stage.isPVPJamMission) {
        SetGoalCount(stage, MissionType::EnemyJam, MissionKind::None, CheckNotJamBoard(true));
    }
    // One MissionApply is enough to reach this goal.
    if (stage.isPVPMission) SetGoalCount(stage, MissionType::PVP, MissionKind::None, 1);
}

bool MissionManager::IsTypeEnabled(MissionType type) const {
    if (CSD == nullptr) return false;
    switch (type) {
        case MissionType::OrderN:
            return CSD->isOrderNMission;
        case MissionType::OrderS:
            return CSD->isOrderSMission;
        case MissionType::Wafer:
            return CSD->isWaferMission;
        case MissionType::Food:
            return CSD->isFoodMission;
        case MissionType::Bear:
            return CSD->isBearMission;
        case MissionType::IceCream:
            return CSD->isIceCreamMission;
        case MissionType::Jam:
            return CSD->isJamMission;
        case MissionType::EnemyJam:
            return CSD->isPVPJamMission;
        // No stage flag is asked for, since MissionSetting adds this goal itself when the panels
        // call for it.
        case MissionType::Stele:
            return true;
        case MissionType::PVP:
            return CSD->isPVPMission;
    }
    return false;
}

// Looks at the kind alone and passes over goals already at zero, so with two goals of one kind the
// second starts to fall once the first is reached. Gives -1 when none is open.
int MissionManager::FirstOpenGoal(MissionKind kind) const {
    for (std::size_t i = 0; i < List_MsInfo_PC.size(); ++i) {
        if (List_MsInfo_PC[i].kind == kind && List_MsInfo_PC[i].count > 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Hands out 0 to 5 in turn for a goal: with 5 stored it returns 5 and stores 0.
int MissionManager::NextOrder(int index) {
    int& order = oder_speed[static_cast<std::size_t>(index)];
    const int current = order;
    if (++order > MaxOrder) order = 0;
    return current;
}

// The callback holds a bare `this`, so the generation test has to run before a member is read. The
// destructor ends the stage lifetime for that reason. The index is checked again on landing, in
// case the list has become shorter.
std::function<void()> MissionManager::LandAction(int index) {
    return [this, stage = StageLifetime::Current(), index] {
        // The flight belongs to an earlier start of the stage, or the keeper is gone.
        if (!StageLifetime::IsCurrent(stage)) return;
        const auto i = static_cast<std::size_t>(index);
        if (i >= List_MsInfo_UI.size()) return;
        MissionInfo& goal = List_MsInfo_UI[i];
        if (goal.count > 0) --goal.count;
        if (IStageHud* hud = Hud()) hud->MissionUpdate(index, goal);
    };
}

void MissionManager::MissionApply(GoalFlightSource target, MissionType type, MissionKind kind) {
    if (!IsTypeEnabled(type)) return;
    const int index = FirstOpenGoal(kind);
    if (index < 0) return;
    const auto i = static_cast<std::size_t>(index);
    // Lowered before the flight starts, so CheckMissionClear can already be true while the HUD
    // still shows items on their way.
    --List_MsInfo_PC[i].count;

    // Jam goals have no flight, so the shown number falls at once.
    if (kind == MissionKind::Jam || kind == MissionKind::EnemyJam) {
        MissionInfo& shown = List_MsInfo_UI[i];
        if (shown.count > 0) --shown.count;
        if (IStageHud* hud = Hud()) hud->MissionUpdate(index, shown);
        return;
    }
    const int order = oder_speed[i];
    NextOrder(index);
    if (IStageHud* hud = Hud()) {
        hud->GetMissionItemAnim(target, index, kind, order, type == MissionType::Food,
                                LandAction(index));
    } else {
        // With no HUD to fly the item, the landing runs straight away and keeps the two lists in
        // step.
        LandAction(index)();
    }
}

// Works like MissionApply but without the type test: an open goal of this kind is enough. The
// stele type is passed on to the HUD for the flight.
void MissionManager::MissionApply_Stele(GoalFlightSource target, MissionType, MissionKind kind,
                                        int steletype) {
    const int index = FirstOpenGoal(kind);
    if (index < 0) return;
    --List_MsInfo_PC[static_cast<std::size_t>(index)].count;
    const int order = oder_speed[static_cast<std::size_t>(index)];
    NextOrder(index);
    if (IStageHud* hud = Hud()) {
        hud->GetMissionItemAnim_Stele(target, index, kind, order, true, steletype,
                                      LandAction(index));
    } else {
        LandAction(index)();
    }
}

void MissionManager::MissionPlusCount(MissionType type, MissionKind kind, int cnt) {
    // Types with a value above Jam skip the enabled test.
    if (static_cast<int>(type) <= static_cast<int>(MissionType::Jam) && !IsTypeEnabled(type)) {
        return;
    }
    for (std::size_t i = 0; i < List_MsInfo_PC.size(); ++i) {
        // A goal at zero is found too, unlike in FirstOpenGoal, so adding 3 to a reached goal
        // opens it again and CheckMissionClear turns false.
        if (List_MsInfo_PC[i].kind != kind) continue;
        List_MsInfo_PC[i].count += cnt;
        List_MsInfo_UI[i].count += cnt;
        if (IStageHud* hud = Hud()) hud->MissionUpdate(static_cast<int>(i), List_MsInfo_UI[i]);
        return;
    }
}

// Zero means either a reached goal or no goal of this kind. With several goals of one kind, the
// first one answers, open or not.
int MissionManager::GetMissionLeftCnt(MissionType, MissionKind kind) const {
    for (const MissionInfo& goal : List_MsInfo_PC) {
        if (goal.kind == kind) return goal.count;
    }
    return 0;
}

// True for an empty goal list as well.
bool MissionManager::CheckMissionClear() const {
    for (const MissionInfo& goal : List_MsInfo_PC) {
        if (goal.count > 0) return false;
    }
    return true;
}

// The bomb is tested first, so it is the reported reason even when the moves have run out too. A
// missing stage counts as out of moves. On false, m_FailType keeps its former value.
bool MissionManager::CheckMissionFail() {
    if (IsTimeBombOver) {
        m_FailType = FailType::TimeBombOver;
        return true;
    }
    if (CSD != nullptr && CSD->limit_Move > 0) return false;
    m_FailType = FailType::Limit_Move;
    return true;
}

namespace {

constexpr float kFailBombDelay = 0.3f;
constexpr float kFailBombAfter = 1.0f;

}  // namespace

// Calls `complete` at once when there is no explosion to show, which includes a bomb failure with
// no moves left. Otherwise it comes after 0.3 + 1.0 = 1.3 seconds, or not at all if the stage has
// changed by then.
void MissionManager::MissionFailAnimation(const std::function<void()>& complete) {
    MatchManager* runner = Matchmgr != nullptr ? Matchmgr : MatchManager::Instance;
    Board* bomb = TimeBombOver != nullptr ? TimeBombOver->m_Board : nullptr;
    // The bomb must still sit on its cell to explode there.
    const bool explodes = CSD != nullptr && CSD->limit_Move > 0 && IsTimeBombOver &&
                          bomb != nullptr && bomb->m_Item.get() == TimeBombOver;
    if (!explodes || runner == nullptr || runner->Host() == nullptr) {
        if (complete) complete();
        return;
    }
    runner->Host()->StartCoroutine(Co_MissionFailAnimation(bomb, complete));
}

// `complete` is taken by value because the routine outlives the call that started it. The cell is
// used again after a wait only once the generation test has passed.
engine::Routine MissionManager::Co_MissionFailAnimation(Board* bomb,
                                                        std::function<void()> complete) {
    const StageLifetime::Generation stage = StageLifetime::Current();
    if (auto* effects = engine::Port<IMatchEffects>::Get()) effects->BombEffect(*bomb);
    co_await engine::WaitForSeconds{kFailBombDelay};
    if (!StageLifetime::IsCurrent(stage)) co_return;
    if (auto* effects = engine::Port<IMatchEffects>::Get()) effects->BigBrustEffect(*bomb);
    SoundManager::Instance().PlayEffect("timebomb_explode", false, 1.0f);
    co_await engine::WaitForSeconds{kFailBombAfter};
    if (!StageLifetime::IsCurrent(stage)) co_return;
    if (complete) complete();
}

void MissionManager::ContinueBonus(int continueType) {
    ContinueBonus(continueType, 5);
}

void MissionManager::ContinueBonus(int continueType, int addmove) {
    if (CSD == nullptr) return;
    switch (continueType) {
        case 0:
        case 1:
        case 2: {
            MoveAddCnt(MoveAddType::Continue, addmove);
            // Lifts low bombs to the number of added moves and leaves the others: with 5 added, a
            // bomb at 2 goes to 5 and one at 8 stays.
            RaiseTimeBombs([addmove](int count) { return count < addmove ? addmove : count; });
            if (Co_Continue_BonusItem) {
                // Play resumes when the bonus reports that it is done, and not if the stage has
                // changed meanwhile.
                Co_Continue_BonusItem(continueType, [this, stage = StageLifetime::Current()] {
                    if (StageLifetime::IsCurrent(stage)) ResumePlay();
                });
            } else {
                ResumePlay();
            }
            return;
        }
        case 5:
            // Fills the moves up to `addmove` instead of adding it: with 5, a player holding 2
            // gets 3 more and one holding 7 gets none.
            if (CSD->limit_Move < addmove) {
                MoveAddCnt(MoveAddType::Continue, addmove - CSD->limit_Move);
            }
            break;
        case 6:
            MoveAddCnt(MoveAddType::Continue, addmove);
            break;
        // An unknown type changes nothing and does not resume play.
        default:
            return;
    }
    // Reached by types 5 and 6. Bombs gain the full amount here, so with 5 a bomb at 2 goes to 7.
    RaiseTimeBombs([addmove](int count) { return count + addmove; });
    MoveLimitInit();
    // Cleared before play resumes; while it is set, CheckMissionFail reports the bomb again.
    IsTimeBombOver = false;
    ResumePlay();
}

void MissionManager::RaiseTimeBombs(const std::function<int(int)>& newCount) const {
    // Matchmgr is null until MissionSetting has stored a match manager; the global instance stands
    // in until then.
    const MatchManager* runner = Matchmgr != nullptr ? Matchmgr : MatchManager::Instance;
    if (runner == nullptr) return;
    for (Board* bd : runner->m_ListBoard) {
        if (bd == nullptr || !bd->m_Item) continue;
        if (auto* bomb = dynamic_cast<TimeBombItem*>(bd->m_Item.get())) {
            bomb->SetTimeBombCnt(newCount(bomb->m_TimeBombCnt()));
        }
    }
}

void MissionManager::ResumePlay() const {
    MatchManager* runner = Matchmgr != nullptr ? Matchmgr : MatchManager::Instance;
    if (runner != nullptr) runner->SetMatchState(MatchState::Playing);
}

void MissionManager::MoveLimitInit() {
    if (IStageHud* hud = Hud(); hud != nullptr && CSD != nullptr)
        hud->MoveLimitSetting(CSD->limit_Move);
}

void MissionManager::MoveAddCnt(MoveAddType type, int add) {
    m_MoveAddtype = type;
    if (CSD == nullptr) return;
    // Changes the stage object directly, so CheckMissionFail sees the new limit at once.
    CSD->limit_Move += add;
    MoveLimitInit();
}

void MissionManager::AD_MoveAddCnt(MoveAddType type, int add) {
    m_MoveAddtype = type;
    if (CSD == nullptr) return;
    // With a HUD, the moves are added when it calls this back, not when AD_MoveAddCnt returns. The
    // HUD gets the old count and the amount, so the limit must not be raised beforehand or the
    // numbers would not fit.
    auto apply = [this, stage = StageLifetime::Current(), add] {
        if (StageLifetime::IsCurrent(stage) && CSD != nullptr) CSD->limit_Move += add;
    };
    if (IStageHud* hud = Hud()) {
        hud->CO_ADMoveLimitSetting(CSD->limit_Move, add, apply);
    } else {
        apply();
    }
}

void MissionManager::MoveLimitApply() {
    if (CSD == nullptr || CSD->limit_Move <= 0) return;
    const MatchManager* runner = Matchmgr != nullptr ? Matchmgr : MatchManager::Instance;
    const int stageIndex = runner != nullptr ? runner->m_StageIndex : 0;
    // The play event is logged with the first move spent on a stage that has not been cleared yet.
    // The flag holds back repeats until RestartSession clears it.
    if (m_GameData != nullptr && !check_session_check_play &&
        m_GameData->SSD_GetData(stageIndex).TotalClearCnt == 0) {
        StageAnalytics::LogStageLevel(*m_GameData, "play", stageIndex);
        check_session_check_play = true;
    }
    --CSD->limit_Move;
    IStageHud* hud = Hud();
    if (hud == nullptr) return;
    hud->MoveLimitSetting(CSD->limit_Move);
    // Going from 6 to 5 sets off all three warnings; from 5 to 4 and below, just the last one
    // repeats.
    if (CSD->limit_Move == 5) {
        hud->MoveWarning();
        hud->MoveWarnig_Effect();
    }
    if (CSD->limit_Move <= 5) hud->MoveWaring_Effect2();
}

void MissionManager::MissionInterval() {
    if (CSD == nullptr || !CSD->isFoodMission) return;
    // A spawn since the last call starts the pacing anew.
    if (food_Spawn) {
        food_Spawn = false;
        food_Interval = 0;
        food_SpawnCnt = 0;
    }
    // The wait grows only while there is room for more food. If the stage asks for an interval of
    // 2, the call after a spawn gives 1 and the next gives 2, after which CreatFoodItem lets food
    // through again.
    if (FoodItem::m_Count < CSD->food_MaxExist) ++food_Interval;
}

// Changes the number on show and leaves the stage's move limit alone.
void MissionManager::ApplyOfBonusTime(int remainmove) {
    if (IStageHud* hud = Hud()) hud->MoveLimitSetting(remainmove);
}

void MissionManager::SequenceInit() {
    oder_speed.fill(0);
}

int MissionManager::CheckItemCnt(ItemType type) const {
    if (CSD == nullptr) return 0;
    int count = 0;
    for (ItemType item : CSD->items) {
        if (item == type) ++count;
    }
    return count;
}

int MissionManager::CheckPanelCnt(PanelType type) const {
    if (CSD == nullptr) return 0;
    int sum = 0;
    ForEachPanel(*CSD, [&](std::size_t, const PanelData& data) {
        // Panels with defence 2 and 1 add up to 3; a zero or negative defence adds nothing.
        if (data.paneltype == type && data.defence > 0) sum += data.defence;
    });
    return sum;
}

int MissionManager::CheckPanelCnt_NotDef(PanelType type) const {
    if (CSD == nullptr) return 0;
    int count = 0;
    ForEachPanel(*CSD, [&](std::size_t, const PanelData& data) {
        if (data.paneltype == type) ++count;
    });
    return count;
}

int MissionManager::CheckIceCreamCnt() const {
    return CheckPanelCnt(PanelType::IceCream_Block);
}

int MissionManager::CheckNotJamBoard() const {
    const int count = CountNotJam(false);
    Debug::Log("[JAM] :CheckNotJamBoard count is  " + std::to_string(count));
    return count;
}

int MissionManager::CheckNotJamBoard(bool isEnemy) const {
    const int count = CountNotJam(isEnemy);
    Debug::Log(std::string("[JAM] :CheckNotJamBoard(") + (isEnemy ? "True" : "False") +
               ") count is  " + std::to_string(count));
    return count;
}

// Counts the cells of the stage data that still have to be covered with jam. One stopping panel
// rules a cell out, wherever it stands in the list, and so does an empty list.
int MissionManager::CountNotJam(bool isEnemy) const {
    if (CSD == nullptr) return 0;
    const PanelType ownJam = isEnemy ? PanelType::EnemyJam : PanelType::Jam;
    const PanelManager* panels = PanelManager::Instance;
    int count = 0;
    for (const Pannels& cell : CSD->panels) {
        if (cell.listinfo.empty()) continue;
        bool stopped = false;
        for (const PanelData& data : cell.listinfo) {
            if (data.paneltype == PanelType::Default_Empty || data.paneltype == ownJam) {
                stopped = true;
                break;
            }
            const Panel* info = panels != nullptr ? panels->GetPanelInfo(data.paneltype) : nullptr;
            // A panel that cannot be destroyed rules the cell out unless it both holds items and
            // has TogetherMission set. A panel type with no info does not stop the count.
            if (info != nullptr && !info->PanelDestroy &&
                (!info->ItemExist || !info->TogetherMission)) {
                stopped = true;
                break;
            }
        }
        if (!stopped) ++count;
    }
    return count;
}

// Reads the live board, while CountNotJam works from the stage data.
int MissionManager::CheckJamBoard(bool isEnemy) const {
    const MatchManager* runner = Matchmgr != nullptr ? Matchmgr : MatchManager::Instance;
    if (runner == nullptr) return 0;
    int count = 0;
    for (const Board* bd : runner->m_ListBoard) {
        if (bd != nullptr && (isEnemy ? bd->m_isEnemyJamBoard : bd->m_IsJamBoard)) ++count;
    }
    return count;
}

// True means that the cell has been filled here. On false nothing was generated, and the caller is
// free to spawn something else.
bool MissionManager::CreatFoodItem(Board& bd, bool istop) {
    if (CSD == nullptr || !CSD->isFoodMission) return false;
    if (istop) {
        // The cast turns a negative coordinate into a huge index, so the size tests below refuse
        // it as well.
        const auto x = static_cast<std::size_t>(bd.X);
        const auto y = static_cast<std::size_t>(bd.Y);
        if (x >= CSD->foodSpawnLine.size() || !CSD->foodSpawnLine[x]) return false;
        // The row list matters only on stages that use gravity; elsewhere the column decides
        // alone.
        if (CSD->isUseGravity && (y >= CSD->foodSpawnLineY.size() || !CSD->foodSpawnLineY[y])) {
            return false;
        }
    }
    // Three limits in turn: food on the board now, the wait since the last spawn, and the spawns
    // since MissionInterval last reset the counter.
    if (FoodItem::m_Count >= CSD->food_MaxExist) return false;
    if (food_Interval < CSD->food_Interval) return false;
    if (food_SpawnCnt >= CSD->food_SpawnCnt) return false;

    list_index.clear();
    for (std::size_t i = 0; i < List_MsInfo_Food.size(); ++i) {
        // Holds positions in List_MsInfo_Food, not kinds, so goals whose food has all been spawned
        // are left out of the draw.
        if (List_MsInfo_Food[i].count > 0) list_index.push_back(static_cast<int>(i));
    }
    if (list_index.empty()) return false;
    const int pick = list_index[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(list_index.size())))];
    const int kind = static_cast<int>(List_MsInfo_Food[static_cast<std::size_t>(pick)].kind);
    // A food goal whose kind names no food spawns nothing, so the cell is left to the spawner.
    if (kind < FirstFoodKind || kind > LastFoodKind) return false;
    // The reverse of FoodKindOf, with the same need for matching enum order.
    const auto type = static_cast<ItemType>(FirstFoodItem + kind - FirstFoodKind);
    bd.GenItem(type, ColorType::None, 0, true, false, false);
    // Books the spawn at once, so further cells filled before the next MissionInterval run into
    // the spawn limit.
    CreatFoodItemApply(type);
    return true;
}

// Shared by food spawned in play and food the stage places at the start. The pacing counters move
// first, then the goal's remaining spawns.
void MissionManager::CreatFoodItemApply(ItemType type) {
    food_Spawn = true;
    ++food_SpawnCnt;
    if (!IsFoodItem(type)) return;
    const MissionKind kind = FoodKindOf(type);
    for (MissionInfo& goal : List_MsInfo_Food) {
        if (goal.kind == kind) {
            // Stops at zero, so placing more food than the goal asks for does not make the count
            // negative.
            if (goal.count > 0) --goal.count;
            return;
        }
    }
}
