#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../board/ColorRows.h"
#include "TestPorts.h"
#include "TestStages.h"
#include "board/Board.h"
#include "board/items/Item.h"
#include "data/stage/Stage.h"
#include "engine/base/Random.h"
#include "match/MatchManager.h"

// A started stage with an empty 9x9 floor; pieces are placed from a picture of letters:
// R Y G B P O ordinary pieces, '.' empty.
class MatchFixture {
public:
    MatchFixture() : moves(mgr) {
        test_support::RegisterForTest<IMissionSink>(moves);
        engine::Random::InitState(42);
        Stage stage = TestStages::EmptyFloor();
        mgr.StartGame(stage);
    }

    void Fill(const std::vector<std::string>& rows) {
        ForEachColorLetter(
            rows, [this](int x, int y, ColorType color) { Put(x, y, ItemType::Normal, color); });
    }

    Item* Put(int x, int y, ItemType type, ColorType color) {
        return At(x, y)->GenItem(type, color, 0, false, false, false);
    }

    Board* At(int x, int y) const { return mgr.GetBoard(x, y); }
    Item* ItemAt(int x, int y) const { return At(x, y)->m_Item.get(); }

    // Uses up the stage's moves as the goal keeper would; no goals are kept.
    struct MoveCountingSink : test_support::IdleMissionSink {
        explicit MoveCountingSink(MatchManager& owner) : mgr(owner) {}
        void MoveCount() override {
            if (mgr.m_CSD) mgr.m_CSD->limit_Move -= 1;
        }
        MatchManager& mgr;
    };

    // Before the manager: it reaches its neighbours from the stage start on.
    test_support::IdleMatchNeighbours neighbours;
    MatchManager mgr;
    MoveCountingSink moves;
};
