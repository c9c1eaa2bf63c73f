#pragma once

class MissionManager;
class Stage;

// The stage has a bear goal and every bear it asks for is home.
bool BearGoalDone(const Stage* stage, const MissionManager* mission);
