#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "data/enums/ColorType.h"
#include "data/enums/MissionKind.h"
#include "data/stage/MissionInfo.h"
#include "engine/base/Math.h"

class Board;

// The board cell a collected goal piece flies from, and where on it in board units from its
// centre (a stele stands over several cells, centred on its footprint).
struct GoalFlightSource {
    int x = 0;
    int y = 0;
    engine::Vector3 offset{};
};

// What the match engine shows on the stage HUD. The HUD lives in a higher subsystem and
// implements it itself.
class IStageHud {
public:
    virtual ~IStageHud() = default;

    // Stage start: the title for the 1-based stage number.
    virtual void UI_Init(int stageIndex) = 0;
    virtual void MoveLimitSetting(int cnt) = 0;
    // Counts the moves label up from prvTotal by cnt, then calls endCallback.
    virtual void CO_ADMoveLimitSetting(int prvTotal, int cnt,
                                       std::function<void()> endCallback) = 0;
    virtual void MoveWarning() = 0;
    virtual void MoveWarnig_Effect() = 0;
    virtual void MoveWaring_Effect2() = 0;

    // Empties the gauge and places the star marks by the stage's star scores.
    virtual void ScoreUIInit(std::int64_t star1, std::int64_t star2, std::int64_t star3) = 0;
    virtual void ScoreUpdate(int score) = 0;
    // A floating score over the cell, in the colours of the burst piece's colour.
    virtual void ScoreText(int Score, GoalFlightSource cell, ColorType type) = 0;

    virtual void MissionInit(const std::vector<MissionInfo>& listInfo) = 0;
    virtual void MissionUpdate(int index, const MissionInfo& info) = 0;
    // Flies a goal sprite from the cell to goal icon `index`; `action` runs when it lands.
    virtual void GetMissionItemAnim(GoalFlightSource from, int index, MissionKind kind,
                                    int sequence, bool scale, std::function<void()> action) = 0;
    virtual void GetMissionItemAnim_Stele(GoalFlightSource from, int index, MissionKind kind,
                                          int sequence, bool scale, int steletype,
                                          std::function<void()> action) = 0;
    // Drops every flight still in the air without running its action.
    virtual void CancelMissionItemAnims() = 0;
    // A tap on the cell while a booster is selected: uses the booster there.
    virtual void CashItemUse(Board& board) = 0;
    // Shows or hides the input block and the hint of a selected jelly monster.
    virtual void JellyMon_Select(bool /*var*/) {}
    // Boosters used in the stage so far, all kinds together.
    virtual int CashUseTotal() const = 0;
};
