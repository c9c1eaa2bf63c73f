#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../MatchFixture.h"
#include "match/ai/AutoPlayManager.h"
#include "match/mission/MissionManager.h"

// A logic-only stage with the board AI looking at it; goals are set on a goal keeper that
// does nothing else.
class AutoPlayFixture : public ::testing::Test, public MatchFixture {
protected:
    AutoPlayFixture() { mgr.m_Mission = &mission; }
    ~AutoPlayFixture() override { mgr.m_Mission = nullptr; }

    void Goals(std::vector<MissionInfo> goals) { mission.List_MsInfo_PC = std::move(goals); }

    // The plain-run candidate that presses (x, y) and swipes it onto (fromX, fromY), whose
    // piece moves onto (x, y).
    const AutoMatchData* Plain(int x, int y, int fromX, int fromY) const {
        for (const AutoMatchData& d : ai.Candidates()) {
            if (d.CombinType == CombinType::None && d.SwapA == ItemAt(x, y) &&
                d.SwapB == ItemAt(fromX, fromY)) {
                return &d;
            }
        }
        return nullptr;
    }

    MissionManager mission;
    AutoPlayManager ai{mgr};
};
