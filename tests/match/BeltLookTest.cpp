#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "BoardSceneFixture.h"
#include "board/Board.h"
#include "board/MatchDefine.h"
#include "board/panels/ConveyerBeltPanel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/view/SpriteRenderer.h"

namespace {

// A belt on a running stage scene: (2,4) to the right, (3,4) down round a corner, (3,5) out
// to the right round another.
class BeltLookTest : public BoardSceneFixture {
protected:
    void SetUp() override {
        BoardSceneFixture::SetUp();
        // A board waiting for its move would shuffle without one.
        stage = TestStages::FourColoursWithAMove();
        stage.defaultSpawnLine.fill(true);
        Belt(2, 4, "Start", "Left", "Right");
        Belt(3, 4, "Mid", "Left", "Bottom");
        Belt(3, 5, "End", "Top", "Right");
    }

    void Belt(int x, int y, const char* type, const char* in, const char* out) {
        stage.panels[static_cast<std::size_t>(x + 9 * y)].listinfo.push_back(
            {PanelType::ConveyerBelt, 1, 0,
             std::string("{\"Type\":\"") + type + "\",\"Dir_In\":\"" + in + "\",\"Dir_Out\":\"" +
                 out + "\",\"WaropIndex\":38}"});
    }

    engine::SpriteRenderer& Sprite(int x, int y, const char* name) {
        return *runner->View()
                    ->CellObject(At(x, y))
                    ->FindChild(name)
                    ->GetComponent<engine::SpriteRenderer>();
    }

    // One frame of the belts' move as the view shows it.
    struct Frame {
        float carried;      // x of the piece carried from the start cell
        bool leavingShown;  // the end cell's own piece, sliding out
        float leavingX;     // its sprite's x from the end cell's centre
        bool copyShown;     // its copy coming in at the start
    };

    // Moves the belts once; the frames until the belt step has ended.
    std::vector<Frame> MoveBelts(Item* carried) {
        std::vector<Frame> frames;
        mgr().SetStep(StepType::ConveyerBelt);
        for (int i = 0; i < 120 && mgr().m_StepType == StepType::ConveyerBelt; ++i) {
            engine::Engine::Step();
            frames.push_back({carried->m_Position.x, Sprite(3, 5, "BeltLeaving").enabled(),
                              Sprite(3, 5, "BeltLeaving").transform().localPosition().x,
                              Sprite(2, 4, "Item").enabled()});
        }
        return frames;
    }
};

TEST_F(BeltLookTest, CarriedPiecesGlideWithTheBeltsEaseAndLandTogether) {
    Start();
    ASSERT_TRUE(RunUntilWaiting());
    Item* carried = At(2, 4)->m_Item.get();
    Item* turning = At(3, 4)->m_Item.get();
    const float from = At(2, 4)->GetBoardPos().x;
    const float to = At(3, 4)->GetBoardPos().x;
    const std::vector<Frame> frames = MoveBelts(carried);
    ASSERT_NE(mgr().m_StepType, StepType::ConveyerBelt) << "the belts never finished";

    // One cell at 1.2 units a second, easing in and out: a quarter of the way through its
    // time a piece has gone an eighth of the way.
    const float seconds = MatchDefine::BoardWidth / ConveyerBeltPanel::ConveyerBeltSpeed;
    EXPECT_NEAR(static_cast<float>(frames.size()), seconds * 60, 2);
    const auto progress = [&](std::size_t i) { return (frames[i].carried - from) / (to - from); };
    EXPECT_NEAR(progress(frames.size() / 4), 0.125f, 0.05f);
    EXPECT_NEAR(progress(frames.size() / 2), 0.5f, 0.06f);

    // Every carried piece stands exactly on its new cell when the step moves on.
    EXPECT_EQ(At(3, 4)->m_Item.get(), carried);
    EXPECT_EQ(At(3, 5)->m_Item.get(), turning);
    for (const auto& [x, y] : {std::pair{2, 4}, std::pair{3, 4}, std::pair{3, 5}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        ASSERT_TRUE(At(x, y)->m_Item);
        EXPECT_FLOAT_EQ(At(x, y)->m_Item->m_Position.x, At(x, y)->GetBoardPos().x);
        EXPECT_FLOAT_EQ(At(x, y)->m_Item->m_Position.y, At(x, y)->GetBoardPos().y);
        EXPECT_FALSE(At(x, y)->CoveyerItem);
    }

    // The end's own piece is seen sliding out to the right until its mask covers it; its
    // copy is seen only once it has come in at the start.
    EXPECT_TRUE(frames.front().leavingShown);
    EXPECT_FALSE(frames.front().copyShown);
    EXPECT_FALSE(frames.back().leavingShown);
    EXPECT_TRUE(frames.back().copyShown);
    float last = -1;
    for (const Frame& f : frames) {
        if (!f.leavingShown) continue;
        EXPECT_GE(f.leavingX, last);
        EXPECT_LT(f.leavingX, MatchDefine::BoardWidth / 2);
        last = f.leavingX;
    }
    EXPECT_GT(last, 0.0f);
}

TEST_F(BeltLookTest, SegmentsDrawTheirCornersAndArrowsOnlyWhileMoving) {
    Start();
    ASSERT_TRUE(RunUntilWaiting());
    struct Case {
        int x, y;
        const char* sprite;
        bool flipped;
        int arrows;
    };
    const Case cases[] = {
        {2, 4, "panel_conveyerbelt", false, 2},
        {3, 4, "panel_conveyerbelt_corner", false, 1},
        {3, 5, "panel_conveyerbelt_corner", true, 1},
    };
    const auto arrowsShown = [this](int x, int y) {
        int n = 0;
        for (const char* name : {"BeltArrow_0", "BeltArrow_1", "BeltArrow_2"})
            n += Sprite(x, y, name).enabled() ? 1 : 0;
        return n;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(Sprite(c.x, c.y, "Floor").spriteName(), c.sprite);
        EXPECT_EQ(Sprite(c.x, c.y, "Floor").flipY(), c.flipped);
        EXPECT_EQ(arrowsShown(c.x, c.y), 0);
    }
    EXPECT_TRUE(Sprite(2, 4, "BeltGate").enabled());
    EXPECT_FALSE(Sprite(3, 4, "BeltGate").enabled());
    EXPECT_TRUE(Sprite(3, 5, "BeltGate").enabled());

    mgr().SetStep(StepType::ConveyerBelt);
    engine::Engine::Step();
    for (const Case& c : cases) EXPECT_EQ(arrowsShown(c.x, c.y), c.arrows);
}

TEST_F(BeltLookTest, RestartMidGlideLeavesNothingMoving) {
    Start();
    ASSERT_TRUE(RunUntilWaiting());
    mgr().SetStep(StepType::ConveyerBelt);
    for (int i = 0; i < 15; ++i) engine::Engine::Step();
    ASSERT_EQ(mgr().m_StepType, StepType::ConveyerBelt);

    Start();
    ASSERT_TRUE(RunUntilWaiting());
    for (int i = 0; i < 60; ++i) engine::Engine::Step();
    for (Board* bd : mgr().m_ListBoard) {
        SCOPED_TRACE(std::to_string(bd->X) + "," + std::to_string(bd->Y));
        EXPECT_FALSE(bd->CoveyerItem);
        if (!bd->m_Item) continue;
        EXPECT_FLOAT_EQ(bd->m_Item->m_Position.x, bd->GetBoardPos().x);
        EXPECT_FLOAT_EQ(bd->m_Item->m_Position.y, bd->GetBoardPos().y);
    }
    EXPECT_FALSE(Sprite(3, 5, "BeltLeaving").enabled());
    EXPECT_EQ(mgr().m_StepType, StepType::Wait);
}

}  // namespace
