#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../BoardSceneFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/PointerHandlers.h"
#include "engine/view/BoxCollider2D.h"
#include "match/ai/AutoPlayer.h"
#include "match/mission/MissionManager.h"
#include "match/view/BoardView.h"

namespace {

// The goals popup's start button as the player meets it: a pressable object that starts play
// and goes away.
class StartButton : public engine::Behaviour, public engine::IPointerHandler {
public:
    MatchManager* mgr = nullptr;
    int presses = 0;

    void OnPointerUp(const engine::PointerEvent& /*event*/) override {
        ++presses;
        mgr->SetMatchState(MatchState::Playing);
        gameObject().SetActive(false);
    }
};

// The automatic player on the headless stage scene, swiping through the pointer input.
class AutoPlayerTest : public BoardSceneFixture {
protected:
    void SetUp() override {
        BoardSceneFixture::SetUp();
        // A board and refills of three colours drawn at random keep offering swaps (the
        // scene has no shuffle).
        stage.colors.fill(ColorType::Rnd);
        stage.appearColor.fill(false);
        for (ColorType colour : {ColorType::RED, ColorType::YELLOW, ColorType::BLUE})
            stage.appearColor[static_cast<std::size_t>(colour) - 1] = true;
        stage.isOrderNMission = true;
        stage.limit_Move = 25;
        stage.scoreStar1 = 100;
        stage.scoreStar2 = 1000000;
        stage.scoreStar3 = 2000000;
        stage.missionInfo = {{MissionType::OrderN, static_cast<MissionKind>(ColorType::RED), 12}};
    }

    std::optional<AutoPlayResult> Play(int maxFrames = 30000) {
        engine::Random::InitState(7);
        Start();
        return PlayStarted(maxFrames);
    }

    std::optional<AutoPlayResult> PlayStarted(int maxFrames = 30000) {
        NewPlayer();
        return RunPlayer(maxFrames);
    }

    AutoPlayer* NewPlayer() {
        player = engine::GameObject::Create("AutoPlayer")->AddComponent<AutoPlayer>();
        player->m_ThinkFrames = 0;
        player->OnStageEnd = [this](const AutoPlayResult& r) { result = r; };
        return player;
    }

    std::optional<AutoPlayResult> RunPlayer(int maxFrames) {
        result.reset();
        for (int i = 0; i < maxFrames && !result; ++i) engine::Engine::Step();
        engine::GameObject::Destroy(&player->gameObject());
        engine::Engine::Step();
        return result;
    }

    AutoPlayer* player = nullptr;
    std::optional<AutoPlayResult> result;
};

TEST_F(AutoPlayerTest, ClearsAStageThroughSwipes) {
    const auto result = Play();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->outcome, AutoPlayResult::Outcome::Clear);
    EXPECT_GT(result->moves, 0);
    EXPECT_EQ(result->movesLeft, 25 - result->moves);
    EXPECT_EQ(mgr().m_MatchState, MatchState::GameClear);
    EXPECT_GT(result->score, 0);
    EXPECT_EQ(result->stars, 1);
}

// Same seed, same moves, same game: the player draws nothing from the gameplay generator.
TEST_F(AutoPlayerTest, SameSeedPlaysTheSameGame) {
    const auto first = Play();
    const auto second = Play();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->moves, second->moves);
    EXPECT_EQ(first->score, second->score);
    EXPECT_EQ(first->movesLeft, second->movesLeft);
}

TEST_F(AutoPlayerTest, PressesTheStartButtonOfAPopupBeforePlay) {
    engine::Random::InitState(7);
    Start();
    mgr().SetMatchState(MatchState::PrepareGame);
    // Above the board, where the goals popup stands.
    engine::GameObject* button =
        engine::GameObject::Create("Click_MissionPop", runner->GameField());
    button->SetLayer(runner->View()->CellObject(At(0, 0))->layer());
    button->transform().SetLocalPosition({2.88f, 1.2f, 0.0f});
    button->AddComponent<engine::BoxCollider2D>()->SetSize({1.0f, 0.5f});
    auto* start = button->AddComponent<StartButton>();
    start->mgr = &mgr();
    const auto result = PlayStarted();
    EXPECT_EQ(start->presses, 1);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->outcome, AutoPlayResult::Outcome::Clear);
}

TEST_F(AutoPlayerTest, ReportsALostStage) {
    stage.limit_Move = 2;
    stage.missionInfo = {{MissionType::OrderN, static_cast<MissionKind>(ColorType::RED), 80}};
    const auto result = Play();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->outcome, AutoPlayResult::Outcome::OutOfMoves);
    EXPECT_EQ(result->moves, 2);
    EXPECT_EQ(result->movesLeft, 0);
    EXPECT_EQ(result->Line().rfind("autoplay stage=", 0), 0u);
}

// The player meets the stage before its fill, as the game's developer start does.
TEST_F(AutoPlayerTest, ReportsWhetherTheFirstFillLeftAReadyRun) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> fixedReds;
        bool run;
    };
    const std::vector<Case> cases = {
        {"random colours only", {}, false},
        {"three fixed reds in a row", {{0, 8}, {1, 8}, {2, 8}}, true},
        {"three fixed reds in a column", {{4, 2}, {4, 3}, {4, 4}}, true},
        {"two fixed reds apart", {{0, 8}, {2, 8}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene and stage for each case.
        TearDown();
        SetUp();
        for (const auto& [x, y] : c.fixedReds) Paint(x, y, ColorType::RED);
        engine::Random::InitState(7);
        NewPlayer();
        Start();
        const auto played = RunPlayer(30000);
        ASSERT_TRUE(played.has_value());
        ASSERT_TRUE(played->firstFillRun.has_value());
        EXPECT_EQ(*played->firstFillRun, c.run);
        EXPECT_NE(played->Line().find(c.run ? "first_fill_run=yes" : "first_fill_run=no"),
                  std::string::npos);
    }
}

// A play that cannot go on ends as a soft-lock that says what the player saw, well before
// the frame limit of the checker.
TEST_F(AutoPlayerTest, EndsAPlayThatMakesNoProgressAsASoftLock) {
    struct Case {
        const char* name;
        std::function<void(MatchManager&)> stall;
        const char* detail;
    };
    const std::vector<Case> cases = {
        // A touch mode left on after its piece went: every swipe is ignored.
        {"swipes refused", [](MatchManager& m) { m.SetTouchMode(TouchState::JellyMonDrop); },
         "the same board came back 21 times with no move accepted (25 moves left; last try: "
         "swap "},
        // A pause left on: the swap's animation never ends and touch stays closed.
        {"game clock stopped", [](MatchManager&) { engine::Time::SetTimeScale(0); },
         "no move accepted in 600 frames (state Playing, "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene and stage for each case.
        TearDown();
        SetUp();
        engine::Random::InitState(7);
        Start();
        c.stall(mgr());
        NewPlayer()->m_SoftLockFrames = 600;
        const auto played = RunPlayer(2000);
        ASSERT_TRUE(played.has_value());
        EXPECT_EQ(played->outcome, AutoPlayResult::Outcome::SoftLock);
        EXPECT_EQ(played->detail.rfind(c.detail, 0), 0u) << played->detail;
        EXPECT_NE(played->Line().find(" detail=" + played->detail), std::string::npos);
    }
}

}  // namespace
