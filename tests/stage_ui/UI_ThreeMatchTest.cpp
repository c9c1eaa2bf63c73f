/*
 * Runs the stage HUD in a headless engine and reads the results back from its labels, sprites,
 * gauge and pooled objects. The fixture builds a fresh UI_ThreeMatch for each test and registers
 * it as the IStageHud port, through which the goal keeper and the match runner reach it. The first
 * tests call the HUD directly and check what it shows; later ones add an ObjectPool and follow
 * goal pieces in flight, then a real match or keeper drives the same HUD. Time moves only when a
 * test steps frames, so the frame counts are part of what is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "TestPorts.h"
#include "abilities/effects/ParticleOnUIPanel.h"
#include "board/MatchDefine.h"
#include "data/stage/Stage.h"
#include "engine/base/Port.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputDriver.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "engine/view/Camera.h"
#include "engine/view/ParticleSystem.h"
#include "match/MatchManager.h"
#include "match/MatchRunner.h"
#include "match/MatchShell.h"
#include "match/mission/MissionManager.h"
#include "match/ports/IStageHud.h"
#include "match/view/BoardView.h"
#include "stage_ui/GoalItem.h"
#include "stage_ui/UIBlock.h"
#include "stage_ui/UI_ThreeMatch.h"

namespace {

// Gives each test a started HUD under a new UI root. Tests that launch flights or floating scores
// must create the ObjectPool themselves, because the fixture does not.
class HudTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Engine state is global, so it is cleared before Init as well as after the test; objects
        // left by an earlier test would otherwise still be found.
        engine::Engine::Reset();
        engine::Engine::Init({.headless = true});
        engine::GameObject* root = engine::UITools::CreateRoot();
        hud = engine::UITools::AddChild(*root, "UI_ThreeMatch")->AddComponent<UI_ThreeMatch>();
        // The port is registered before StartUI and before any keeper or runner exists, so their
        // calls already have a HUD to go to.
        hud->m_HudPort = engine::Port<IStageHud>::Register(*hud);
        hud->StartUI();
    }
    void TearDown() override { engine::Engine::Reset(); }

    // One step is one frame. The tests treat 150 frames as 2.5 s, which is 60 frames a second.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Engine::Step();
    }
    // A wrong path fails the test but returns an empty string, so the remaining checks still run.
    // The object found must carry a UILabel, as the component is used without a check.
    std::string Text(const std::string& path) const {
        engine::GameObject* object = hud->gameObject().FindChild(path);
        EXPECT_NE(object, nullptr) << path;
        return object != nullptr ? object->GetComponent<engine::UILabel>()->text() : "";
    }
    // The checked at() turns a bad slot number into an exception; a negative number becomes a huge
    // index and throws too.
    GoalItem& Goal(int i) const { return *hud->m_ListGoalItem.at(static_cast<std::size_t>(i)); }
    // Flights in the air; landed ones lie hidden in their pool.
    static std::size_t Shown(const engine::GameObject& layer) {
        // Hidden children are still children, so childCount would include landed flights; adding
        // the active flag counts 1 for a visible child and 0 for a hidden one.
        std::size_t shown = 0;
        for (std::size_t i = 0; i < layer.childCount(); ++i)
            shown += layer.GetChild(i)->activeSelf();
        return shown;
    }

    // As a member this is built before SetUp and destroyed after TearDown, so it outlasts the HUD.
    test_support::IdleMatchNeighbours neighbours;
    // Not owned: it points into the engine's object tree and is dead once TearDown resets the
    // engine.
    UI_ThreeMatch* hud = nullptr;
};

TEST_F(HudTest, LabelsShowTitleMovesAndScore) {
    hud->UI_Init(12);
    EXPECT_EQ(Text("ThreeMatch_Obj/Stage"), "LEVEL 12");
    // Stage 10003 is titled S3, while 12 is shown by its plain number.
    hud->UI_Init(10003);
    EXPECT_EQ(Text("ThreeMatch_Obj/Stage"), "LEVEL S3");
    hud->MoveLimitSetting(17);
    EXPECT_EQ(Text("ThreeMatch_Obj/MoveLabel"), "17");
    hud->ScoreUIInit(100, 200, 400);
    EXPECT_EQ(Text("ThreeMatch_Obj/ScoreLabel"), "0");
    hud->ScoreUpdate(1234);
    // The score label gets ten frames to arrive at 1234, and the move label's pulse has to be over
    // by then too.
    Frames(10);
    EXPECT_EQ(Text("ThreeMatch_Obj/ScoreLabel"), "1234");
    EXPECT_FLOAT_EQ(hud->MoveLabel->transform().localScale().x, 1.0f) << "pulse ends at scale 1";
}

TEST_F(HudTest, GoalsShowIconsCountsAndACheckWhenDone) {
    const std::vector<MissionInfo> goals = {{MissionType::OrderN, MissionKind::Red, 12},
                                            {MissionType::OrderS, MissionKind::TimeBomb, 3},
                                            {MissionType::Food, MissionKind::Parfait, 4}};
    hud->MissionInit(goals);
    const std::vector<std::string> sprites = {"item_01", "Mission_TimeBomb", "Food_04"};
    // Three goals stand 60 apart with the middle one at 0, so the row is centred.
    const float xs[] = {-60, 0, 60};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Goal(i).gameObject().activeSelf());
        EXPECT_EQ(Goal(i).Icon->spriteName(), sprites[static_cast<std::size_t>(i)]);
        EXPECT_FLOAT_EQ(Goal(i).transform().localPosition().x, xs[i]);
    }
    EXPECT_FALSE(Goal(3).gameObject().activeSelf());
    EXPECT_EQ(Text("ThreeMatch_Obj/GoalRoot/Goal0/Count"), "12");

    // A count of 0 swaps the number for the check mark, and only on the goal with the given index.
    hud->MissionUpdate(1, {MissionType::OrderS, MissionKind::TimeBomb, 0});
    EXPECT_FALSE(Goal(1).CountLabel->gameObject().activeSelf());
    EXPECT_TRUE(Goal(1).Check->gameObject().activeSelf());

    // Going from three goals to one has to hide the slots no longer used and move the first slot
    // from -60 back to the centre.
    hud->MissionInit({goals[0]});
    EXPECT_FLOAT_EQ(Goal(0).transform().localPosition().x, 0);
    EXPECT_FALSE(Goal(1).gameObject().activeSelf());
}

TEST_F(HudTest, GoalsAreLaidOutForOneToFourAndStayInTheirSlotsFromFive) {
    const MissionInfo goal{MissionType::OrderN, MissionKind::Green, 7};
    // Row n - 1 holds the x positions for n goals. The gap is 60 for two and three goals, 50 for
    // four and 40 for five, each row centred on 0.
    const std::vector<std::vector<float>> layouts = {
        {0}, {-30, 30}, {-60, 0, 60}, {-75, -25, 25, 75}, {-80, -40, 0, 40, 80}};
    // A layout of four first, so the five-goal slots have to be put back where they stand.
    hud->MissionInit(std::vector<MissionInfo>(4, goal));
    // Counting down makes each pass hide a slot that the pass before had shown. The unsigned
    // counter stops at 0 without wrapping, since the condition fails there.
    for (std::size_t n = 5; n >= 1; --n) {
        SCOPED_TRACE(n);
        hud->MissionInit(std::vector<MissionInfo>(n, goal));
        // All slots are visited, not just the first n, so that a leftover goal from the previous
        // layout is noticed.
        for (std::size_t i = 0; i < UI_ThreeMatch::GoalSlots; ++i) {
            EXPECT_EQ(Goal(static_cast<int>(i)).gameObject().activeSelf(), i < n);
            if (i < n) {
                EXPECT_FLOAT_EQ(Goal(static_cast<int>(i)).transform().localPosition().x,
                                layouts[n - 1][i]);
            }
        }
    }
}

TEST_F(HudTest, GoalCountsShowPercentagesAndChecks) {
    struct Case {
        int num;
        bool per;
        std::string text;
        bool check;
    };
    // A plain count of 0 or below means done and shows the check, but a percentage of 0 is still
    // progress to show, as "0%". That row comes last so the label must also return after being
    // hidden by the rows before it.
    const Case cases[] = {{12, false, "12", false},
                          {0, false, "", true},
                          {-3, false, "", true},
                          {0, true, "0%", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num);
        Goal(0).SetLabel(c.num, c.per);
        EXPECT_EQ(Goal(0).CountLabel->gameObject().activeSelf(), !c.check);
        EXPECT_EQ(Goal(0).Check->gameObject().activeSelf(), c.check);
        if (!c.check) {
            EXPECT_EQ(Goal(0).CountLabel->text(), c.text);
        }
    }
}

TEST_F(HudTest, StageWithoutAThirdStarScoreKeepsASoundGauge) {
    // The marks' resting places are read before any stage is set up, because ScoreUIInit moves
    // them.
    const float restFirst = hud->Score_trm[0]->transform().localPosition().x;
    const float restSecond = hud->Score_trm[1]->transform().localPosition().x;
    EXPECT_LT(restFirst, restSecond);
    // A normal stage comes first to move the marks and, with 300 points against 100 and 200, to
    // pass two stars. The assertion below makes sure there is something to undo.
    hud->ScoreUIInit(100, 200, 400);
    hud->ScoreUpdate(300);
    ASSERT_NE(hud->Score_trm[0]->transform().localPosition().x, restFirst);

    // Zero and negative third star scores give no scale to divide by, so the gauge must stay empty
    // and not turn infinite or run backwards.
    for (std::int64_t star3 : {std::int64_t{0}, std::int64_t{-5}}) {
        SCOPED_TRACE(star3);
        hud->ScoreUIInit(0, 0, star3);
        // Not where the last stage's star scores put them.
        EXPECT_FLOAT_EQ(hud->Score_trm[0]->transform().localPosition().x, restFirst);
        EXPECT_FLOAT_EQ(hud->Score_trm[1]->transform().localPosition().x, restSecond);
        // The first two star scores are 0 here, so a bare "score reached" comparison would light
        // stars even at 0 points; none may light.
        for (int score : {0, 250, 100000}) {
            hud->ScoreUpdate(score);
            EXPECT_FLOAT_EQ(hud->ScoreGauge->fillAmount(), 0);
            for (engine::GameObject* star : hud->Stars) EXPECT_FALSE(star->activeSelf());
        }
    }
}

// Kinds without a picture give an empty name. The gaps at 40 and 42 lie on both sides of a valid
// 41, so a range check alone is not enough.
TEST_F(HudTest, GoalSpriteNamesCoverEveryKind) {
    EXPECT_EQ(GoalItem::GetMissionSpriteName(0), "");
    EXPECT_EQ(GoalItem::GetMissionSpriteName(6), "item_06");
    EXPECT_EQ(GoalItem::GetMissionSpriteName(21), "Mission_LB");
    EXPECT_EQ(GoalItem::GetMissionSpriteName(40), "");
    EXPECT_EQ(GoalItem::GetMissionSpriteName(41), "panel_Stele");
    EXPECT_EQ(GoalItem::GetMissionSpriteName(42), "");
    EXPECT_EQ(GoalItem::GetNormalSpriteName(3), "item_03");
    EXPECT_EQ(GoalItem::GetNormalSpriteName(7), "");
}

TEST_F(HudTest, StarsLightAndTheGaugeFillsByTheStarScores) {
    hud->ScoreUIInit(100, 200, 400);
    // Gauge length from the first to the third mark: (103 - 3) + 103.
    const float length = 203;
    // A mark stands at its share of the third star's score: 100 / 400 * 203 - 100 = -49.25 for the
    // first, and 200 / 400 * 203 - 100 = 1.5 for the second.
    EXPECT_FLOAT_EQ(hud->Score_trm[0]->transform().localPosition().x, length * 0.25f - 100);
    EXPECT_FLOAT_EQ(hud->Score_trm[1]->transform().localPosition().x, length * 0.5f - 100);
    struct Case {
        int score;
        bool star1, star2, star3;
    };
    // Star scores are inclusive: 100 lights the first star and 400 the third, while 399 is one
    // point short.
    const Case table[] = {{50, false, false, false},
                          {100, true, false, false},
                          {399, true, true, false},
                          {400, true, true, true},
                          {900, true, true, true}};
    for (const Case& c : table) {
        // Setting up again before each row keeps stars lit by one score from carrying over to the
        // next.
        hud->ScoreUIInit(100, 200, 400);
        hud->ScoreUpdate(c.score);
        EXPECT_EQ(hud->Stars[0]->activeSelf(), c.star1) << c.score;
        EXPECT_EQ(hud->Stars[1]->activeSelf(), c.star2) << c.score;
        EXPECT_EQ(hud->Stars[2]->activeSelf(), c.star3) << c.score;
        // For 50 points the fill is 0.125 * 203 / 206, about 0.123. At 400 it is about 0.985, so
        // the gauge is not quite full at the third star, and 900 is capped at 1. No frame is
        // stepped before reading, so ScoreUpdate must set stars and gauge at once.
        const float fill = std::min(1.0f, c.score / 400.0f * length / 206.0f);
        EXPECT_NEAR(hud->ScoreGauge->fillAmount(), fill, 1e-5f) << c.score;
    }
    hud->ScoreUIInit(0, 0, 0);
    hud->ScoreUpdate(500);
    EXPECT_FALSE(hud->Stars[0]->activeSelf());
    EXPECT_FLOAT_EQ(hud->ScoreGauge->fillAmount(), 0);
}

TEST_F(HudTest, FloatingScoresShowInTheirPieceColourAndGoBackToThePool) {
    using C = engine::Color;
    struct Case {
        ColorType type;
        C ink;
        C outline;
    };
    // Each coloured outline is about half as bright as its ink, for example green 228 against 114.
    // A piece without a colour gets white on dark grey.
    const Case cases[] = {
        {ColorType::RED, C::FromBytes(255, 40, 40), C::FromBytes(125, 20, 20)},
        {ColorType::YELLOW, C::FromBytes(255, 255, 0), C::FromBytes(125, 125, 0)},
        {ColorType::GREEN, C::FromBytes(16, 228, 16), C::FromBytes(8, 114, 8)},
        {ColorType::BLUE, C::FromBytes(0, 160, 255), C::FromBytes(0, 80, 125)},
        {ColorType::PURPLE, C::FromBytes(255, 0, 255), C::FromBytes(125, 0, 125)},
        {ColorType::ORANGE, C::FromBytes(255, 125, 0), C::FromBytes(125, 60, 0)},
        {ColorType::None, C::FromBytes(255, 255, 255), C::FromBytes(56, 58, 58)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const auto [ink, outline] = UI_ThreeMatch::ScoreTextColors(c.type);
        EXPECT_EQ(ink, c.ink);
        EXPECT_EQ(outline, c.outline);
    }

    // The tweens and the pool have to exist before ScoreText, which takes its text from the pool
    // and then animates it.
    engine::Tweens::Install();
    engine::GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
    hud->ScoreText(120, {4, 4}, ColorType::BLUE);
    const ObjectPool::Pool* texts = ObjectPool::Instance->Find("PF_ScoreText");
    ASSERT_NE(texts, nullptr);
    // Copies stay in the pool's list when hidden, so only active ones count; empty entries are
    // skipped before being read.
    auto shown = [texts] {
        return std::count_if(texts->begin(), texts->end(),
                             [](const auto& copy) { return copy && copy->activeSelf(); });
    };
    ASSERT_EQ(shown(), 1);
    // Once grown, it draws with the HUD's camera at the scale of the HUD's own labels.
    Frames(50);
    const engine::GameObject& label = *texts->front()->FindChild("Label");
    EXPECT_EQ(label.layer(), hud->MoveLabel->gameObject().layer());
    // The text may hang under a different parent from the HUD's labels, so the total scales are
    // compared, not the local ones.
    EXPECT_NEAR(label.transform().lossyScale().x / hud->MoveLabel->transform().lossyScale().x, 1.0f,
                0.01f);
    // 50 + 98 = 148 frames is just short of the 150 that make 2.5 s, and four more go just past
    // it. The two checks pin the lifetime to within a few frames.
    Frames(98);
    EXPECT_EQ(shown(), 1);
    Frames(4);
    EXPECT_EQ(shown(), 0) << "back in the pool after 2.5 s";
}

TEST_F(HudTest, AdvertMovesCountUpOneByOneThenCallBack) {
    hud->MoveLimitSetting(4);
    int called = 0;
    // The label keeps the old 4 at first, then climbs by one at a time: 5 after 35 frames and 7
    // after 105. The callback may run only once the last move has been counted.
    hud->CO_ADMoveLimitSetting(4, 3, [&] { ++called; });
    EXPECT_EQ(Text("ThreeMatch_Obj/MoveLabel"), "4");
    Frames(35);
    EXPECT_EQ(Text("ThreeMatch_Obj/MoveLabel"), "5");
    EXPECT_EQ(called, 0);
    Frames(70);
    EXPECT_EQ(Text("ThreeMatch_Obj/MoveLabel"), "7");
    EXPECT_EQ(called, 1);
}

TEST_F(HudTest, FlightLandsOnItsGoalAndACancelledOneNever) {
    engine::GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
    hud->MissionInit({{MissionType::OrderN, MissionKind::Blue, 5}});
    int landed = 0;
    hud->GetMissionItemAnim({0, 8}, 0, MissionKind::Blue, 0, false, [&] { ++landed; });
    engine::GameObject* flights = hud->gameObject().FindChild("GoalFlights");
    ASSERT_NE(flights, nullptr);
    EXPECT_EQ(Shown(*flights), 1u);
    // Landing is reported through the callback, which must neither run early nor run twice in the
    // long wait that follows.
    Frames(5);
    EXPECT_EQ(landed, 0);
    Frames(120);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(Shown(*flights), 0u);

    // Three flights are launched in this test but the pool ends with two sprites: one of these two
    // reuses the landed one, and the other needs a new copy because both are in the air together.
    hud->GetMissionItemAnim({0, 8}, 0, MissionKind::Blue, 0, true, [&] { ++landed; });
    hud->GetMissionItemAnim_Stele({3, 3}, 0, MissionKind::Stele, 1, true, 3, [&] { ++landed; });
    EXPECT_EQ(ObjectPool::Instance->Find("PF_GetMissionItem")->size(), 2u)
        << "the landed flight's sprite flies again";
    Frames(3);
    // Cancelling drops the callbacks as well as hiding the sprites. 200 frames is far longer than
    // the first flight took, so a callback still waiting would raise the count above 1.
    hud->CancelMissionItemAnims();
    Frames(200);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(Shown(*flights), 0u);
}

// A stele leaving the board falls apart into crumbs from a box of its own size, drawn among the
// HUD's widgets; the crumbs are gone before the stele lands.
TEST_F(HudTest, SteleFlightFallsApartIntoCrumbsOnTheHud) {
    engine::GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
    hud->MissionInit({{MissionType::OrderN, MissionKind::Stele, 5}});
    engine::GameObject* flights = hud->gameObject().FindChild("GoalFlights");
    ASSERT_NE(flights, nullptr);
    struct Case {
        int type;
        float w, h;
    };
    // The box sizes are whole multiples of 0.126: 2 by 1, 1 by 2, 2 by 2, 3 by 2 and 2 by 3 for
    // types 1 to 5.
    for (const Case& c : std::vector<Case>{{1, 0.252f, 0.126f},
                                           {2, 0.126f, 0.252f},
                                           {3, 0.252f, 0.252f},
                                           {4, 0.378f, 0.252f},
                                           {5, 0.252f, 0.378f}}) {
        hud->GetMissionItemAnim_Stele({3, 3}, 0, MissionKind::Stele, 1, false, c.type, {});
        const ObjectPool::Pool* pool = ObjectPool::Instance->Find("PF_StelePiece");
        ASSERT_NE(pool, nullptr) << c.type;
        // The size stays 1 through all five types, so the same burst is used again and its box has
        // to be set on every launch, or it would keep the size of the previous type.
        ASSERT_EQ(pool->size(), 1u) << c.type;
        engine::GameObject* burst = pool->front().get();
        ASSERT_TRUE(burst->activeSelf()) << c.type;
        EXPECT_EQ(burst->transform().parent(), &flights->transform()) << c.type;
        auto* crumbs = burst->GetComponentInChildren<engine::ParticleSystem>();
        ASSERT_NE(crumbs, nullptr);
        EXPECT_FLOAT_EQ(crumbs->shape().scale.x, c.w) << c.type;
        EXPECT_FLOAT_EQ(crumbs->shape().scale.y, c.h) << c.type;
        EXPECT_EQ(crumbs->textureSheet().startFrameMin, 3) << c.type;
        // The burst's panel and layer are read only after a frame has run, while its parent and
        // box are already right at the call.
        Frames(1);
        EXPECT_EQ(burst->GetComponent<ParticleOnUIPanel>()->m_UIPanel,
                  engine::UIPanel::Find(hud->gameObject()))
            << c.type;
        EXPECT_EQ(crumbs->gameObject().layer(), hud->gameObject().layer()) << c.type;
        // By now 61 frames have passed and the burst is back in the pool, ready for the next type.
        // The flight itself is then cancelled so that it cannot overlap the next one.
        Frames(60);
        EXPECT_FALSE(burst->activeSelf()) << c.type;
        hud->CancelMissionItemAnims();
    }
}

// The flight's parameter grows by a per-frame step that starts lower for later pieces of a
// goal, so each sequence number lands after a fixed number of frames.
TEST_F(HudTest, FlightsLandAfterTheFramesOfTheirSequence) {
    engine::GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
    hud->MissionInit({{MissionType::OrderN, MissionKind::Blue, 5}});
    struct Case {
        int sequence;
        int steps;  // the first taken at the call
    };
    // Later pieces take longer, 43, 62 and 84 steps, so pieces launched together arrive one after
    // another.
    const Case cases[] = {{0, 43}, {3, 62}, {5, 84}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sequence);
        bool landed = false;
        hud->GetMissionItemAnim({4, 4}, 0, MissionKind::Blue, c.sequence, false,
                                [&] { landed = true; });
        // The call takes step 1, so for sequence 0 these 41 frames bring it to step 42, still in
        // the air, and the next frame is step 43, the landing. A change of one frame in either
        // direction fails.
        Frames(c.steps - 2);
        EXPECT_FALSE(landed);
        Frames(1);
        EXPECT_TRUE(landed);
    }
}

TEST_F(HudTest, FlightsStartOverTheirCellOnTheScreen) {
    engine::GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
    // A real match is needed here because the expected positions come from the cells of its board
    // view.
    MatchRunner* runner = CreateMatchObject();
    Stage stage;
    stage.appearColor.fill(true);
    for (auto& cell : stage.panels) cell.listinfo.push_back({PanelType::Default_Full, 1, 0, ""});
    runner->StartGame(stage);
    engine::GameObject* flights = hud->gameObject().FindChild("GoalFlights");
    ASSERT_NE(flights, nullptr);
    const engine::Camera* ui = engine::UITools::CameraOf(*hud->gameObject().parent());
    // Two opposite corners show errors in scale and offset. The cell (6, 2) is there because
    // swapping x and y would go unnoticed in the corners.
    for (GoalFlightSource cell :
         {GoalFlightSource{0, 0}, GoalFlightSource{8, 8}, GoalFlightSource{6, 2}}) {
        SCOPED_TRACE(std::to_string(cell.x) + "," + std::to_string(cell.y));
        // The HUD and the board have separate cameras, so world positions cannot be compared
        // directly. The start is taken from the flight layer's local space to world and then to
        // the screen, and must meet the cell's own screen point to within a pixel.
        const engine::Vector2 at = hud->CellToHud(cell);
        const engine::Vector3 start =
            ui->WorldToScreenPoint(flights->transform().TransformPoint({at.x, at.y, 0}));
        const auto board = engine::InputDriver::ScreenPointOf(
            *runner->View()->CellObject(runner->Match().GetBoard(cell.x, cell.y)));
        ASSERT_TRUE(board);
        EXPECT_NEAR(start.x, board->x, 1.0f);
        EXPECT_NEAR(start.y, board->y, 1.0f);
    }
    // A 2 x 2 stele headed at (3, 3) flies from the middle of its four cells.
    const GoalFlightSource stele{
        3, 3, {MatchDefine::BoardWidth * 0.5f, -MatchDefine::BoardHeight * 0.5f, 0}};
    // The offset is half a cell right and half a cell down, y being negative downwards, so the
    // start must be the midpoint between the cells (3, 3) and (4, 4).
    const engine::Vector2 at = hud->CellToHud(stele);
    const engine::Vector3 start =
        ui->WorldToScreenPoint(flights->transform().TransformPoint({at.x, at.y, 0}));
    const auto head = engine::InputDriver::ScreenPointOf(
        *runner->View()->CellObject(runner->Match().GetBoard(3, 3)));
    const auto corner = engine::InputDriver::ScreenPointOf(
        *runner->View()->CellObject(runner->Match().GetBoard(4, 4)));
    ASSERT_TRUE(head && corner);
    EXPECT_NEAR(start.x, (head->x + corner->x) / 2, 1.0f);
    EXPECT_NEAR(start.y, (head->y + corner->y) / 2, 1.0f);
}

// Two empty rows at the top, none at the bottom: the top mask ends on the top edge of the
// first used row and the bottom mask starts on the board's bottom edge.
TEST_F(HudTest, BoardMasksCoverTheEmptyRowsAndBeyond) {
    engine::GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
    MatchRunner* runner = CreateMatchObject();
    Stage stage;
    stage.appearColor.fill(true);
    // Cells are stored row by row, nine to a row, so the indexes below 18 are rows 0 and 1.
    for (std::size_t i = 0; i < stage.panels.size(); ++i) {
        stage.panels[i].listinfo.push_back(
            {i < 18 ? PanelType::Default_Empty : PanelType::Default_Full, 1, 0, ""});
    }
    runner->StartGame(stage);
    Frames(2);
    // The masks are placed from these counts, so a wrong count stops the test here and is not
    // mistaken for a layout error.
    ASSERT_EQ(runner->Match().TopEmptyCnt, 2);
    ASSERT_EQ(runner->Match().BottomEmptyCnt, 0);
    const UIBlock* block =
        hud->gameObject().FindChild("ThreeMatch_Obj/UIBlock")->GetComponent<UIBlock>();
    ASSERT_NE(block, nullptr);
    const engine::Camera* ui = engine::UITools::CameraOf(*hud->gameObject().parent());
    const engine::Camera* board = runner->BoardCamera();
    // Side 1 gives the sprite's top edge and -1 its bottom edge, half the height away from its
    // centre, as seen by the UI camera.
    auto edgeOnScreen = [ui](const engine::UISprite& sprite, float side) {
        return ui
            ->WorldToScreenPoint(
                sprite.transform().TransformPoint({0, side * sprite.size().y / 2, 0}))
            .y;
    };
    // Gives the screen height of a row's top (1) or bottom (-1) edge, 0.36 from the cell's centre,
    // seen by the board's camera. Only y is returned, so the column and the x of 0 do not matter.
    auto rowEdgeOnScreen = [&](int y, float side) {
        const engine::Vector3 centre =
            runner->View()->CellObject(runner->Match().GetBoard(4, y))->transform().position();
        return board->WorldToScreenPoint({0, centre.y + side * 0.36f, 0}).y;
    };
    // With two empty rows, row 2 is the first used one. The top mask's lower edge meets its upper
    // edge, and the bottom mask's upper edge meets the lower edge of row 8, the last.
    EXPECT_NEAR(edgeOnScreen(*block->Top_spr, -1), rowEdgeOnScreen(2, 1), 1.0f);
    EXPECT_NEAR(edgeOnScreen(*block->Bottom_spr, 1), rowEdgeOnScreen(8, -1), 1.0f);
}

// The goal keeper drives the HUD through the match engine's port.
TEST_F(HudTest, GoalCountsFollowTheKeeperAndARestartDropsOldFlights) {
    engine::GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
    MissionManager keeper;
    Stage stage;
    stage.limit_Move = 6;
    stage.isOrderNMission = true;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 2}};
    // The keeper gets a copy, so the stage still holds its goal of 2 when it is needed again for
    // the restart.
    Stage played = stage;
    keeper.MissionSetting(played);
    EXPECT_EQ(Text("ThreeMatch_Obj/MoveLabel"), "6");
    EXPECT_EQ(Text("ThreeMatch_Obj/GoalRoot/Goal0/Count"), "2");

    // The first move takes the limit from 6 to 5, and with five left the warning is already
    // showing.
    keeper.MoveLimitApply();
    EXPECT_EQ(Text("ThreeMatch_Obj/MoveLabel"), "5");
    EXPECT_TRUE(hud->MoveWarningObj->activeSelf());

    keeper.MissionApply({4, 4}, MissionType::OrderN, MissionKind::Red);
    EXPECT_EQ(Text("ThreeMatch_Obj/GoalRoot/Goal0/Count"), "2") << "until the piece arrives";
    Frames(150);
    EXPECT_EQ(Text("ThreeMatch_Obj/GoalRoot/Goal0/Count"), "1");

    // This second piece is still flying when the session restarts. If it landed afterwards, it
    // would take the new session's count from 2 to 1.
    keeper.MissionApply({4, 4}, MissionType::OrderN, MissionKind::Red);
    keeper.RestartSession();
    played = stage;
    keeper.MissionSetting(played);
    Frames(150);
    EXPECT_EQ(Text("ThreeMatch_Obj/GoalRoot/Goal0/Count"), "2");
    // The keeper's own count is checked as well as the label, since either could be changed by a
    // late landing.
    EXPECT_EQ(keeper.List_MsInfo_UI[0].count, 2);
}

// The ways a stage's generation ends while one of its goal pieces is in the air.
struct StageEnd {
    // Also used as the test's name suffix, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Receives the stage as it was first started, which the restart case needs to start it again.
    std::function<void(MatchRunner&, const Stage&)> end;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of StageEnd;
// without it a failure would print the raw bytes of the struct.
void PrintTo(const StageEnd& end, std::ostream* os) {
    *os << end.name;
}

// Adds the parameter through WithParamInterface because HudTest already derives from
// ::testing::Test, and TestWithParam would bring in that base a second time.
class FlightAtStageEndTest : public HudTest, public ::testing::WithParamInterface<StageEnd> {};

TEST_P(FlightAtStageEndTest, TheFlightIsDroppedWithoutLanding) {
    engine::GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
    MatchRunner* runner = CreateMatchObject();
    Stage stage;
    stage.appearColor.fill(true);
    for (auto& cell : stage.panels) cell.listinfo.push_back({PanelType::Default_Full, 1, 0, ""});
    stage.isOrderNMission = true;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 2}};
    runner->StartGame(stage);
    // The goal is reported to the runner's own keeper, so the flight belongs to the running stage
    // and not to a direct call on the HUD.
    runner->Mission().MissionApply({4, 4}, MissionType::OrderN, MissionKind::Red);
    engine::GameObject* flights = hud->gameObject().FindChild("GoalFlights");
    ASSERT_EQ(Shown(*flights), 1u);
    // Ten frames leave the piece in mid-air, as even the shortest flight timed above takes 43
    // steps.
    Frames(10);

    GetParam().end(*runner, stage);
    Frames(1);
    EXPECT_EQ(Shown(*flights), 0u);
    Frames(150);
    // A late landing would lower the count to 1 in all three cases. After a restart the 2 is the
    // new stage's count; after leaving or clearing it is the old one, left untouched.
    EXPECT_EQ(runner->Mission().List_MsInfo_UI[0].count, 2);
    EXPECT_EQ(Text("ThreeMatch_Obj/GoalRoot/Goal0/Count"), "2");
}

INSTANTIATE_TEST_SUITE_P(
    EveryEnd, FlightAtStageEndTest,
    ::testing::Values(StageEnd{"Restart", [](MatchRunner& r, const Stage& s) { r.StartGame(s); }},
                      StageEnd{"Leave", [](MatchRunner& r, const Stage&) { r.Match().EndGame(); }},
                      StageEnd{"Clear",
                               [](MatchRunner& r, const Stage&) {
                                   // The state is set directly, with the goal still open, so the
                                   // flight has to be dropped by the change of state and not by
                                   // the goal being met.
                                   r.Match().SetMatchState(MatchState::GameClear);
                               }}),
    [](const ::testing::TestParamInfo<StageEnd>& info) { return std::string(info.param.name); });

}  // namespace
