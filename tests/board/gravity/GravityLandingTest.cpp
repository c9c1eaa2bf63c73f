#include <gtest/gtest.h>

#include <map>

#include "../BoardSound.h"
#include "GravityFixture.h"

namespace {

class GravityLandingTest : public ::testing::Test, public GravityFixture {
protected:
    GravityLandingTest() {
        gravity.OnLanded = [this](Board& bd) { landings[bd.m_Item.get()].push_back(&bd); };
    }

    std::vector<Board*> Row(int y) const {
        std::vector<Board*> row;
        for (int x = 0; x < 9; ++x) row.push_back(At(x, y));
        return row;
    }

    std::size_t CountLandings() const {
        std::size_t n = 0;
        for (const auto& [piece, cells] : landings) n += cells.size();
        return n;
    }

    BoardSound sound{"drop"};
    std::map<const Item*, std::vector<Board*>> landings;
};

TEST_F(GravityLandingTest, PiecesFallingBehindOneAnotherLandOnceOnTheirFinalCell) {
    Build();
    FillAll();
    for (int y = 6; y < 9; ++y) At(4, y)->ItemDestroy();

    const std::vector<Board*> starts = Row(8);
    int landingFrames = 0;
    int frame = 0;
    for (; frame < 2000; ++frame) {
        for (Board* start : starts) gravity.GravityDropItemRow(*start);
        if (!gravity.AnyMoving()) break;
        const std::size_t before = CountLandings();
        const int dropsBefore = sound.PlaysOf("drop");
        gravity.Update(kFrame);
        const bool landedNow = CountLandings() > before;
        landingFrames += landedNow ? 1 : 0;
        // A clip plays once a frame: one "drop" for every frame in which something landed.
        EXPECT_EQ(sound.PlaysOf("drop") - dropsBefore, landedNow ? 1 : 0) << frame;
        BoardSound::NextFrame();
    }
    ASSERT_LT(frame, 2000);

    // The six pieces that moved down and the three new ones each landed once, where they
    // rest now; the pieces of the other columns never moved.
    ASSERT_EQ(landings.size(), 9u);
    for (int y = 0; y < 9; ++y) {
        const Item* piece = At(4, y)->m_Item.get();
        ASSERT_TRUE(landings.contains(piece)) << y;
        EXPECT_EQ(landings[piece], std::vector<Board*>{At(4, y)}) << y;
    }
    EXPECT_GT(landingFrames, 0);
    EXPECT_EQ(sound.PlaysOf("drop"), landingFrames);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
