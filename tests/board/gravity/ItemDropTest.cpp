/*
 * Checks how a falling piece gains speed frame by frame, what its two resets keep, and when it
 * counts as arrived. The first two tests drive one ItemDrop through successive NextSpeed calls,
 * and each call advances the speed it returns, so the number and order of calls matter. Arrive is
 * static and needs only a direction and two positions.
 */
#include <gtest/gtest.h>

#include "board/gravity/ItemDrop.h"

namespace {

TEST(ItemDropTest, SpeedsGainPerFrameUpToTheCap) {
    struct Case {
        const char* name;
        bool create;
        bool firstBoardDrop;
        std::vector<float> speeds;  // the first frames
    };
    const Case cases[] = {
        {"spawned", true, true, {8.83f, 8.89f, 8.98f}},
        {"first cell", false, true, {0.58f, 0.74f, 0.98f}},
        {"later cell", false, false, {0.58f, 0.66f, 0.74f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemDrop drop;
        drop.CreateDrop = c.create;
        drop.FirstBoardDrop = c.firstBoardDrop;
        // The gain differs by case: a later cell gains a steady 0.08, while a first cell's gain
        // grows from 0.16 to 0.24.
        for (float expected : c.speeds) EXPECT_NEAR(drop.NextSpeed(), expected, 1e-4f);
        for (int frame = 0; frame < 2000; ++frame) drop.NextSpeed();
        EXPECT_FLOAT_EQ(drop.NextSpeed(), ItemDrop::MaxSpeed);
    }
}

TEST(ItemDropTest, LandingResetsTheMotionAndSideSlideKeepsTheSpeed) {
    ItemDrop drop;
    drop.CreateDrop = true;
    drop.consecutively = 2;
    for (int i = 0; i < 5; ++i) drop.NextSpeed();
    drop.Init_Side();
    EXPECT_FALSE(drop.CreateDrop);
    EXPECT_FALSE(drop.FirstBoardDrop);
    EXPECT_GT(drop.C_Speed, ItemDrop::C_StartSpeed);
    drop.Init();
    EXPECT_EQ(drop.Accel, 0.0f);
    EXPECT_TRUE(drop.FirstBoardDrop);
    EXPECT_EQ(drop.C_Speed, ItemDrop::C_StartSpeed);
    EXPECT_EQ(drop.E_Speed, ItemDrop::E_StartSpeed);
    // The count set to 2 at the start survives both resets.
    EXPECT_EQ(drop.consecutively, 2);
}

TEST(ItemDropTest, ArrivalIsTestedAlongTheDropAxis) {
    struct Case {
        DROP_DIR dir;
        engine::Vector3 pos;
        bool arrived;
    };
    const engine::Vector3 des{1.0f, -1.0f, 0.0f};
    // U travels towards smaller y, so with the target at -1.0 a piece at -0.9 is still short and
    // one at -1.1 has arrived. List reports no arrival even on the target itself.
    const Case cases[] = {
        {DROP_DIR::U, {1.0f, -0.9f, 0.0f}, false},
        {DROP_DIR::U, {1.0f, -1.1f, 0.0f}, true},
        {DROP_DIR::D, {1.0f, -1.1f, 0.0f}, false},
        {DROP_DIR::D, {1.0f, -0.9f, 0.0f}, true},
        {DROP_DIR::L, {0.9f, -1.0f, 0.0f}, false},
        {DROP_DIR::L, {1.1f, -1.0f, 0.0f}, true},
        {DROP_DIR::R, {1.1f, -1.0f, 0.0f}, false},
        {DROP_DIR::R, {0.9f, -1.0f, 0.0f}, true},
        {DROP_DIR::List, des, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ItemDrop::Arrive(c.dir, c.pos, des), c.arrived) << static_cast<int>(c.dir);
    }
}

}  // namespace
