#pragma once

#include "match/ports/IStageHud.h"

// The match engine's view of the stage HUD: forwards to UI_ThreeMatch::Instance. Without a
// HUD object, flights land and added moves arrive at once.
class StageHudPort : public IStageHud {
public:
    void UI_Init(int stageIndex) override;
    void MoveLimitSetting(int cnt) override;
    void CO_ADMoveLimitSetting(int prvTotal, int cnt, std::function<void()> endCallback) override;
    void MoveWarning() override;
    void MoveWarnig_Effect() override;
    void MoveWaring_Effect2() override;
    void ScoreUIInit(std::int64_t star1, std::int64_t star2, std::int64_t star3) override;
    void ScoreUpdate(int score) override;
    void MissionInit(const std::vector<MissionInfo>& listInfo) override;
    void MissionUpdate(int index, const MissionInfo& info) override;
    void GetMissionItemAnim(GoalFlightSource from, int index, MissionKind kind, int sequence,
                            bool scale, std::function<void()> action) override;
    void GetMissionItemAnim_Stele(GoalFlightSource from, int index, MissionKind kind, int sequence,
                                  bool scale, int steletype, std::function<void()> action) override;
    void CancelMissionItemAnims() override;
};
