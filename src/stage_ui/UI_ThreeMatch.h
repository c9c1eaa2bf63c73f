#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "board/StageLifetime.h"
#include "data/enums/MissionKind.h"
#include "data/stage/MissionInfo.h"
#include "engine/base/Math.h"
#include "engine/base/Port.h"
#include "engine/core/Routine.h"
#include "match/ports/IStageHud.h"
#include "shell/UI_Base.h"
#include "stage_ui/CashItem.h"

namespace engine {
class Camera;
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

class Board;
class GameData;
class GoalItem;

// The in-stage HUD of the 720 x 1280 screen: over the top the stage title, moves left, the
// goals with their counts, the score with its gauge and three stars; below the board the
// three booster buttons and the pause button. Its widgets are built under its own object,
// which must sit under a UI root.
class UI_ThreeMatch : public UI_Base, public IStageHud {
public:
    // The HUD of the loaded scene; none before its object exists.
    static UI_ThreeMatch* Instance;
    // Set by the title screen on tall screens.
    static bool isFixScale;
    // Set by the scene that builds the HUD; goes with it.
    engine::PortRegistration m_HudPort;

    // Five slots: one more than the laid-out counts, placed where the HUD builds them.
    static constexpr std::size_t GoalSlots = 5;
    static constexpr std::size_t CashItemCount = 3;
    // Star marks and gauge in gauge units; the score row is drawn scaled up.
    static constexpr float GaugeHalf = 103.0f;

    UI_ThreeMatch();
    ~UI_ThreeMatch() override;

    void StartUI() override;
    void EndUI() override;

    void UI_Init(int stageIndex);
    void MoveLimitSetting(int cnt);
    void CO_ADMoveLimitSetting(int _prvTotalcnt, int cnt, std::function<void()> _EndCallback);
    void MoveWarning();
    void MoveWarnig_Effect();
    void MoveWaring_Effect2();
    void ScoreUIInit(std::int64_t star1, std::int64_t star2, std::int64_t star3);
    void ScoreUpdate(int score);
    void ScoreText(int Score, GoalFlightSource cell, ColorType type) override;
    // Text and outline colours of a floating score by the burst piece's colour.
    static std::pair<engine::Color, engine::Color> ScoreTextColors(ColorType type);
    void MissionInit(const std::vector<MissionInfo>& listInfo);
    void MissionUpdate(int index, const MissionInfo& info);
    void GetMissionItemAnim(GoalFlightSource from, int index, MissionKind kind, int sequence,
                            bool scale, std::function<void()> action);
    void GetMissionItemAnim_Stele(GoalFlightSource from, int index, MissionKind kind, int sequence,
                                  bool scale, int steletype, std::function<void()> action);
    void CancelMissionItemAnims();

    // Where a board cell shows on the HUD's flight layer: a goal flight starts there.
    engine::Vector2 CellToHud(GoalFlightSource cell) const;

    // Boosters: counts and covers from the player's save data.
    void CashItemInit();
    void CashItemUpdate(int index);
    void TutorialCashItemInit(int index);
    // Selects a booster (only in the Wait step); None deselects. A booster without any left
    // opens the booster shop instead.
    void CashItemSelect(CashItem c_item);
    void CashItemUse(Board& board) override;
    // A full jelly monster waits for its cell: the blocker and the hint show together.
    void JellyMon_Select(bool var) override;
    int CashUseTotal() const override;
    // Every HUD button lands here by its object's name.
    void ButtonClick(const std::string& name);
    // The pause button: in the Wait step, or during the clear while no popup is open; never
    // while a booster waits for its cell.
    void PauseClick();

    CashItem SelectCashItem = CashItem::None;
    engine::GameObject* SelectCashItemObject = nullptr;
    std::array<int, CashItemCount> CashUseCnt{};
    std::array<engine::UILabel*, CashItemCount> List_CashItemLabel{};
    std::array<engine::GameObject*, CashItemCount> List_CashItemPlus{};
    std::array<engine::GameObject*, CashItemCount> CashItemCovers{};
    std::array<engine::GameObject*, CashItemCount> CashItemEffect{};
    std::array<engine::GameObject*, CashItemCount> List_CashItemButton{};
    engine::GameObject* UI_Block = nullptr;
    engine::UILabel* UI_JellyMonText = nullptr;
    // The save data the booster counts come from; the game root's when not set.
    GameData* m_GameData = nullptr;

    engine::GameObject* ThreeMatch_Obj = nullptr;
    engine::UILabel* Stage = nullptr;
    engine::UILabel* MoveLabel = nullptr;
    engine::UILabel* ScoreLabel = nullptr;
    engine::UISprite* ScoreGauge = nullptr;
    engine::GameObject* MoveWarningObj = nullptr;
    std::array<engine::GameObject*, 3> Score_trm{};
    std::array<engine::GameObject*, 3> Stars{};
    std::vector<GoalItem*> m_ListGoalItem;
    float Start1_Score_Percent = 0;
    float Start2_Score_Percent = 0;
    float Start3_Gauge_Percent = 0;
    std::int64_t m_ScoreStar3 = 0;

protected:
    void Awake() override;
    void Start() override;

private:
    void Build();
    // The camera of the UI root the HUD sits under; none outside one.
    engine::Camera* UiCamera() const;
    engine::Vector2 GoalSlotPosition(int index) const;
    engine::GameObject* NewFlightSprite(const std::string& sprite, engine::Vector2 at,
                                        engine::Vector2 size);
    void StartOrRun(engine::Routine routine, const std::function<void()>& fallback);
    engine::Routine Co_Pulse(engine::GameObject* target, float peak, float up, float down);
    engine::Routine Co_CountMoves(int shown, int cnt, std::function<void()> endCallback);
    engine::Routine Co_HideWarning();
    engine::Routine Co_Flight(engine::GameObject* sprite, int index, int sequence, bool scale,
                              std::function<void()> action);
    engine::Routine Co_SteleFlight(engine::GameObject* sprite, int index, int sequence, bool scale,
                                   std::function<void()> action);
    engine::Routine Co_FlyToGoal(engine::GameObject* sprite, int index, int sequence,
                                 std::function<void()> action);
    void KeepFlight(engine::RoutineHandle flight);

    void BuildBoosterBar(engine::GameObject& self);
    GameData* Progress() const;
    // Moves every widget under `button` above (or back below) the blocker.
    static void RaiseWidgets(engine::GameObject* button, bool raise);
    void CashItemUseApply(CashItem kind);
    void CancelCashItemUses();
    engine::Routine C0_CashItemUse(Board* board, CashItem kind);
    engine::Routine Co_CashScene(Board* board, CashItem kind);

    engine::GameObject* m_FlightLayer = nullptr;
    // The flights in the air; each flies a pooled sprite under m_FlightLayer.
    std::vector<engine::RoutineHandle> m_Flights;
    // The booster uses running: cut-scenes and abilities, stopped with their stage.
    std::vector<engine::RoutineHandle> m_CashUses;
    // The booster button drawn above the blocker, if any.
    engine::GameObject* m_RaisedButton = nullptr;
    engine::GameObject* m_SceneLayer = nullptr;
    engine::GameObject* m_ScoreLayer = nullptr;
    // Goal flights are stage work: they are dropped when the stage's generation ends.
    StageLifetime::Subscription m_StageEnd;
};
