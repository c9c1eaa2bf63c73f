/*
 * A missing stage or goal keeper answers false, as does a stage without a bear goal.
 */
#include "match/steps/BearGoal.h"

#include "data/stage/Stage.h"
#include "match/mission/MissionManager.h"

bool BearGoalDone(const Stage* stage, const MissionManager* mission) {
    return stage != nullptr && stage->isBearMission && mission != nullptr &&
           mission->GetMissionLeftCnt(MissionType::Bear, MissionKind::Bear) <= 0;
}
