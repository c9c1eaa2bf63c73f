/*
 * Checks how a frame list is stepped by the clock, first on a bare PieceFrames and then through
 * butterflies generated on a board. The first two tests pass explicit times, so no engine frame is
 * needed. The board tests read the static idle and flight lists that butterflies share, and the
 * list picked depends on the piece's colour. A colour with no list gives a null frame and a logged
 * error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardFixture.h"
#include "board/items/ButterFlyItem.h"
#include "board/items/PieceFrames.h"
#include "engine/base/Log.h"

namespace {

const std::vector<std::string> kFrames = {"a", "b", "c", "d"};

TEST(PieceFramesTest, FramesFollowTheClockByLoopAndReplay) {
    struct Case {
        const char* name;
        bool loop;
        float replayEvery;
        float at;
        const char* frame;
    };
    // Four frames at 20 a second last 0.05 s each, 0.2 s for a full play. So 0.11 s is frame index
    // 2, "c", and 0.21 s in a loop wraps to index 0, "a". With a replay every 4 s, 4.06 s is 0.06
    // s into the second play, which gives "b".
    const Case cases[] = {
        {"first frame at the start", false, 0, 0.0f, "a"},
        {"third frame after 0.1 s at 20 a second", false, 0, 0.11f, "c"},
        {"a single play holds its last frame", false, 0, 3.0f, "d"},
        {"a loop starts over", true, 0, 0.21f, "a"},
        {"a replayed play starts over after its pause", false, 4, 4.06f, "b"},
        {"and holds its last frame until then", false, 4, 3.9f, "d"},
    };
    for (const Case& c : cases) {
        PieceFrames frames;
        frames.SetFrames(&kFrames);
        frames.SetFrameRate(20);
        frames.SetLoop(c.loop);
        // Starting at 10 rather than 0 proves that frames are counted from the start of the play,
        // not from the clock's zero.
        frames.Play(10.0f, c.replayEvery);
        const std::string* shown = frames.Frame(10.0f + c.at);
        ASSERT_NE(shown, nullptr) << c.name;
        EXPECT_EQ(*shown, c.frame) << c.name;
    }
}

TEST(PieceFramesTest, PauseHoldsTheFrameShown) {
    PieceFrames frames;
    frames.SetFrames(&kFrames);
    frames.SetLoop(true);
    frames.Play(0);
    frames.Pause(0.1f);
    EXPECT_EQ(*frames.Frame(5.0f), "c");
    frames.SetFrames(nullptr);
    EXPECT_EQ(frames.Frame(5.0f), nullptr);
}

class ButterflyFramesTest : public ::testing::Test, public BoardFixture {};

TEST_F(ButterflyFramesTest, ShowsTheIdleFramesOfItsColourThenFliesOnTheFlightFrames) {
    auto* butterfly = dynamic_cast<ButterFlyItem*>(
        At(0, 0)->GenItem(ItemType::Butterfly, ColorType::BLUE, 0, false, false, false));
    ASSERT_NE(butterfly, nullptr);
    ASSERT_EQ(ButterFlyItem::List_IdleFrameInfo.size(), 6u);
    ASSERT_NE(butterfly->CurrentFrame(), nullptr);
    EXPECT_EQ(*butterfly->CurrentFrame(), butterfly->List_IdleAnimSprite_4.front());
    EXPECT_TRUE(butterfly->SpriteAnim.playing());

    butterfly->Animation_Fly();
    EXPECT_EQ(*butterfly->CurrentFrame(), butterfly->List_FlyAnimSprite_4.front());
    butterfly->Animation_Stop();
    EXPECT_FALSE(butterfly->SpriteAnim.playing());
}

TEST_F(ButterflyFramesTest, LaterButterfliesShareTheFirstOnesLists) {
    At(0, 0)->GenItem(ItemType::Butterfly, ColorType::RED, 0, false, false, false);
    // The address is kept because a rebuilt or reallocated table would move its first entry, even
    // if the size stayed at 6.
    const std::vector<std::string>* first = &ButterFlyItem::List_FlyFrameInfo[0];
    At(1, 0)->GenItem(ItemType::Butterfly, ColorType::RED, 0, false, false, false);
    EXPECT_EQ(ButterFlyItem::List_FlyFrameInfo.size(), 6u);
    EXPECT_EQ(&ButterFlyItem::List_FlyFrameInfo[0], first);
}

TEST_F(ButterflyFramesTest, AColourWithoutFramesIsLoggedAndShowsThePlainSprite) {
    std::vector<std::string> errors;
    const int listener = engine::Log::AddListener([&](engine::LogLevel level, std::string_view m) {
        if (level == engine::LogLevel::Error) errors.emplace_back(m);
    });
    Item* item = At(0, 0)->GenItem(ItemType::Butterfly, ColorType::None, 0, false, false, false);
    // The listener writes to the local errors list, so it is removed before the assertions, which
    // may leave the test early.
    engine::Log::RemoveListener(listener);
    auto* butterfly = dynamic_cast<ButterFlyItem*>(item);
    ASSERT_NE(butterfly, nullptr);
    EXPECT_EQ(butterfly->CurrentFrame(), nullptr);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find(" m_color = "), std::string::npos);
}

}  // namespace
