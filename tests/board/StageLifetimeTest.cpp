/*
 * Checks that ending a stage outdates the generation taken before it and calls the stop callbacks
 * still subscribed, in order of subscription.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/StageLifetime.h"

namespace {

TEST(StageLifetimeTest, AnEndMovesTheNumberOnAndStopsTheOwnersStillHeld) {
    std::vector<int> stopped;
    StageLifetime::Subscription first = StageLifetime::OnEnd([&] { stopped.push_back(1); });
    StageLifetime::Subscription second = StageLifetime::OnEnd([&] { stopped.push_back(2); });
    const StageLifetime::Generation begun = StageLifetime::Current();

    StageLifetime::End();
    EXPECT_FALSE(StageLifetime::IsCurrent(begun));
    EXPECT_EQ(stopped, (std::vector<int>{1, 2}));

    // A dropped owner is gone; one that drops another while stopping does not break the round.
    second.reset();
    // The first owner's callback has already run when this one drops it, so the round gives 1 and
    // 3, and the next round only 3.
    StageLifetime::Subscription third = StageLifetime::OnEnd([&] {
        stopped.push_back(3);
        first.reset();
    });
    stopped.clear();
    StageLifetime::End();
    EXPECT_EQ(stopped, (std::vector<int>{1, 3}));
    stopped.clear();
    StageLifetime::End();
    EXPECT_EQ(stopped, (std::vector<int>{3}));
}

}  // namespace
