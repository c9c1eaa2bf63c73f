/*
 * Checks the help given after repeated failures on a stage: extra moves, a colour taken away, or a
 * colour moved to the end of the list with a probability set beside it. Two tests feed tables
 * straight to CrazyLevel::Choose, and the last saves a failure count and starts a stage, so the
 * same rules are seen through the runner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardSceneFixture.h"
#include "data/GameData.h"
#include "data/PrefsSecrets.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/io/PlayerPrefs.h"
#include "match/CrazyLevel.h"

namespace {

constexpr ColorType R = ColorType::RED;
constexpr ColorType Y = ColorType::YELLOW;
constexpr ColorType G = ColorType::GREEN;
constexpr ColorType B = ColorType::BLUE;
constexpr ColorType P = ColorType::PURPLE;
constexpr ColorType O = ColorType::ORANGE;

// The order matters: colours are demoted and removed from the end, so orange goes first and purple
// next.
const std::vector<ColorType> kAll = {R, Y, G, B, P, O};

Stage WithColourGoals(std::vector<ColorType> goals) {
    Stage stage;
    stage.isOrderNMission = !goals.empty();
    for (ColorType c : goals) {
        stage.missionInfo.push_back({MissionType::OrderN, static_cast<MissionKind>(c), 10});
    }
    return stage;
}

TEST(CrazyLevelTest, EachFailureCountGetsTheHelpOfItsRow) {
    struct Case {
        int failCount;
        int moves;
        std::vector<ColorType> colours;
        int prob;
    };
    // Moves come in steps: 3 from the third failure and 5 from the eighth. In between, the last
    // colour is demoted with 7, 5 and then 3, and after that removed, which sets the probability
    // back to 0. Orange is gone at 7 failures and purple at 11.
    const std::vector<Case> cases = {
        {0, 0, kAll, 0},
        {2, 0, kAll, 0},
        {3, 3, kAll, 0},
        // ORANGE is already last, so demoting it leaves the order as it was.
        {4, 3, kAll, 7},
        {5, 3, kAll, 5},
        {6, 3, kAll, 3},
        {7, 3, {R, Y, G, B, P}, 0},
        {8, 5, {R, Y, G, B, P}, 7},
        {9, 5, {R, Y, G, B, P}, 5},
        {10, 5, {R, Y, G, B, P}, 3},
        {11, 5, {R, Y, G, B}, 0},
        {25, 5, {R, Y, G, B}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failCount);
        // Choose edits this list in place, so each row needs a fresh copy.
        std::vector<ColorType> colours = kAll;
        const CrazyLevel::Help help = CrazyLevel::Choose(12, c.failCount, Stage{}, colours);
        EXPECT_EQ(help.addMoves, c.moves);
        EXPECT_EQ(colours, c.colours);
        EXPECT_EQ(help.crazyColorProb, c.prob);
    }
}

TEST(CrazyLevelTest, ColoursAreKeptForGoalsAndSmallPalettes) {
    struct Case {
        std::string name;
        int stageIndex;
        int failCount;
        std::vector<ColorType> start;
        std::vector<ColorType> goals;
        int moves;
        std::vector<ColorType> colours;
        int prob;
    };
    // Goal colours are neither removed nor demoted, and no palette drops below four. With 8
    // failures and purple as a goal, orange is removed and blue, the last colour that is no goal,
    // moves behind purple: R Y G P B.
    const std::vector<Case> cases = {
        {"FourColoursGetOnlyMoves", 12, 11, {R, G, B, O}, {}, 5, {R, G, B, O}, 0},
        {"FiveColoursLoseOneAndDemoteNone", 12, 8, {R, Y, G, B, O}, {}, 5, {R, Y, G, B}, 0},
        {"GoalColourIsPassedOver", 12, 4, kAll, {O}, 3, {R, Y, G, B, O, P}, 7},
        {"SecondChoiceSkipsGoalsToo", 12, 8, kAll, {P}, 5, {R, Y, G, P, B}, 7},
        {"GoalsCoveringEveryColourGetOnlyMoves", 12, 11, kAll, kAll, 5, kAll, 0},
        {"SpecialMissionGetsNothing", 10023, 11, kAll, {}, 0, kAll, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ColorType> colours = c.start;
        const CrazyLevel::Help help =
            CrazyLevel::Choose(c.stageIndex, c.failCount, WithColourGoals(c.goals), colours);
        EXPECT_EQ(help.addMoves, c.moves);
        EXPECT_EQ(colours, c.colours);
        EXPECT_EQ(help.crazyColorProb, c.prob);
    }
}

// The runner applies the saved failure count at each start: moves go onto the live limit
// before play, and a clear (the count back at 0) takes the help away again.
class CrazyLevelStartTest : public BoardSceneFixture {
protected:
    void SetUp() override {
        BoardSceneFixture::SetUp();
        engine::PlayerPrefs::OpenInMemory();
        SecurityPlayerPrefs::Configure(PrefsSecrets::BuiltIn());
        // The manager only points at this member, so TearDown has to reset the scene before the
        // fixture is destroyed.
        mgr().m_GameData = &progress;
        mgr().m_StageIndex = 15;
        stage.limit_Move = 20;
    }
    void TearDown() override {
        engine::PlayerPrefs::OpenInMemory();
        BoardSceneFixture::TearDown();
    }
    void SetFailCount(int count) {
        // Loads the record first so that saving changes the failure count alone. The index has to
        // equal the m_StageIndex set in SetUp.
        SSD record = progress.SSD_GetData(15);
        record.FailCount = count;
        progress.SSD_Save(15, record);
    }

    GameData progress;
};

TEST_F(CrazyLevelStartTest, StartAfterFailuresAddsMovesAndDemotesAColour) {
    SetFailCount(4);
    Start();
    EXPECT_EQ(mgr().m_CSD->limit_Move, 23);
    // Orange was already last, so the order does not show the demotion; the probability does.
    EXPECT_EQ(mgr().m_AppearColor, kAll);
    EXPECT_EQ(mgr().m_CrazyColorProb, 7);

    SetFailCount(0);
    Start();
    // Back to 20 and not 23: the earlier help was not written into the stage.
    EXPECT_EQ(mgr().m_CSD->limit_Move, 20);
    EXPECT_EQ(mgr().m_CrazyColorProb, 0);
}

}  // namespace
