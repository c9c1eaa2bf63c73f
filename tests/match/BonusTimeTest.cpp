/*
 * Checks the score, combo and bonus-time rules by playing a headless stage and reading what
 * reached the recording ports. The fixture registers emptied recorders for banners, HUD, effects
 * and popups before a stage starts, and the tests compare the recorded calls with the manager's
 * state. ClearWith plays a winning swipe and carries the stage through bonus time, sampling the
 * board each frame because the bonus pieces are gone by the end. Timings are counted in frames,
 * sixty to the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardSceneFixture.h"
#include "TestPorts.h"
#include "match/bonus/BonusTime.h"
#include "match/ports/IStageBanners.h"
#include "match/score/ComboCounter.h"
#include "shell/ports/PopupIndex.h"

namespace {

class RecordingBanners : public IStageBanners {
public:
    void ComboText(int combo) override { combos.push_back(combo); }
    void ShufflingText() override {}
    void BonusTime() override { ++bonusTimes; }

    std::vector<int> combos;
    int bonusTimes = 0;
};

class RecordingHud : public test_support::IdleStageHud {
public:
    void MoveLimitSetting(int cnt) override { moves.push_back(cnt); }
    void ScoreText(int score, GoalFlightSource, ColorType) override { scores.push_back(score); }
    std::vector<int> moves;
    std::vector<int> scores;
};

class RecordingEffects : public test_support::IdleMatchEffects {
public:
    // Keeps the frame number and not just a count, so that a test can measure the gap between two
    // changes.
    void BonusItemChangeEffect(const Board&) override {
        bonusChanges.push_back(engine::Time::frameCount());
    }
    std::vector<int> bonusChanges;
};

class RecordingPopups : public test_support::IdlePopups {
public:
    void Popup_Push(int index) override { pushed.push_back(index); }
    std::vector<int> pushed;
};

class ScoreAndBonusTest : public BoardSceneFixture {
protected:
    // Clears the recorders itself because some tests call TearDown and SetUp again for each row of
    // a table; without that, the calls of one row would be counted in the next.
    void SetUp() override {
        BoardSceneFixture::SetUp();
        banners = {};
        hud.moves.clear();
        hud.scores.clear();
        effects.bonusChanges.clear();
        popups.pushed.clear();
        placed = 0;
        bombs = 0;
        test_support::RegisterForTest<IStageBanners>(banners);
        test_support::RegisterForTest<IStageHud>(hud);
        test_support::RegisterForTest<IMatchEffects>(effects);
        test_support::RegisterForTest<PopupPort>(popups);
        // Row 0 reads R R G R: swiping the last red onto the green makes a run of three.
        Paint(0, 0, ColorType::RED);
        Paint(1, 0, ColorType::RED);
        Paint(2, 0, ColorType::GREEN);
        Paint(3, 0, ColorType::RED);
    }
    // The check for a piece comes first because a cell can be empty while pieces burst and drop.
    int BonusPiecesOnBoard(ItemType type) {
        int n = 0;
        for (Board* bd : mgr().m_ListBoard) n += bd->m_Item && bd->m_Item->m_ItemType == type;
        return n;
    }
    // Plays the clearing swipe and runs until the stage has ended (at most a minute).
    void ClearWith(int movesLeft) {
        // The swipe itself costs a move: to have 5 left, the stage starts with 6.
        stage.limit_Move = movesLeft + 1;
        stage.isOrderNMission = true;
        // The goal is three reds, which is just what the swipe's run bursts, so this one move
        // clears the stage. The mission kind carries the colour.
        stage.missionInfo = {{MissionType::OrderN, static_cast<MissionKind>(ColorType::RED), 3}};
        Start();
        Swipe(3, 0, 2, 0);
        for (int i = 0; i < 3600 && mgr().m_MatchState != MatchState::BonusTime; ++i)
            engine::Engine::Step();
        ASSERT_EQ(mgr().m_MatchState, MatchState::BonusTime);
        bonusFrom = engine::Time::frameCount();
        // Drops the counter updates made before bonus time, leaving only its countdown in the
        // record.
        hud.moves.clear();
        for (int i = 0; i < 3600 && mgr().m_MatchState == MatchState::BonusTime; ++i) {
            engine::Engine::Step();
            // Every bonus piece is on the board before the first of them bursts.
            if (!effects.bonusChanges.empty() && mgr().m_Bonus->CreateCnt == 0 && placed == 0)
                placed = BonusPiecesOnBoard(ItemType::BonusBomb) +
                         BonusPiecesOnBoard(ItemType::BonusCross);
            // Keeps the highest count seen, since bombs vanish as they burst.
            bombs = std::max(bombs, BonusPiecesOnBoard(ItemType::BonusBomb));
        }
        clearedAt = engine::Time::frameCount();
    }

    RecordingBanners banners;
    RecordingHud hud;
    RecordingEffects effects;
    RecordingPopups popups;
    int bonusFrom = 0;
    int clearedAt = 0;
    int placed = 0;
    int bombs = 0;
};

TEST_F(ScoreAndBonusTest, ComboWavesPlayTheirVoicesAndFourOrMoreShowTheBanner) {
    struct Case {
        int waves;
        std::vector<int> voices;  // plays of combo1..combo4
        std::vector<int> banner;
    };
    // The counter rests at 1 and each wave adds one: three waves make it 4, which shows the banner
    // with 4, while two waves stop at 3 and show none. From the fourth wave on combo4 repeats, so
    // five waves play it twice.
    const Case cases[] = {
        {1, {1, 0, 0, 0}, {}},
        {2, {1, 1, 0, 0}, {}},
        {3, {1, 1, 1, 0}, {4}},
        {5, {1, 1, 1, 2}, {6}},
    };
    Start();
    ASSERT_TRUE(RunUntilWaiting());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.waves);
        // The audio log runs on through all rows, so each row is measured against the counts
        // before it.
        const int before[4] = {PlaysOf("combo1"), PlaysOf("combo2"), PlaysOf("combo3"),
                               PlaysOf("combo4")};
        banners.combos.clear();
        // A frame for each wave, as the Matching step's waves come.
        for (int i = 0; i < c.waves; ++i) {
            mgr().m_Combo->ComboPlus(true);
            engine::Engine::Step();
        }
        EXPECT_EQ(mgr().ComboCnt, c.waves + 1);
        mgr().m_Combo->ComboText();
        engine::Engine::Step();
        for (int v = 0; v < 4; ++v) {
            EXPECT_EQ(PlaysOf("combo" + std::to_string(v + 1)) - before[v],
                      c.voices[static_cast<std::size_t>(v)]);
        }
        EXPECT_EQ(banners.combos, c.banner);
        EXPECT_EQ(mgr().IsShowComboText, !c.banner.empty());
        // ComboText puts the counter back to 1, which the next row relies on.
        EXPECT_EQ(mgr().ComboCnt, 1);
    }
}

TEST_F(ScoreAndBonusTest, ASwipeOfOneWaveScoresEachPieceWithAFloatingNumber) {
    Start();
    ASSERT_TRUE(RunUntilWaiting());
    Swipe(3, 0, 2, 0);
    ASSERT_TRUE(RunUntilWaiting());
    EXPECT_EQ(PlaysOf("combo1"), 1);
    EXPECT_EQ(PlaysOf("combo2"), 0);
    EXPECT_TRUE(banners.combos.empty());
    EXPECT_EQ(mgr().ComboCnt, 1);
    ASSERT_GE(hud.scores.size(), 3u);
    int total = 0;
    // The HUD gets the points of single gains and not the running total, so their sum has to equal
    // the score.
    for (int score : hud.scores) total += score;
    EXPECT_EQ(total, mgr().GameScore);
}

TEST_F(ScoreAndBonusTest, BonusTimeWavesAddTheMissingColoursInOrder) {
    // The flags follow the order red, yellow, green, blue, purple, orange, so yellow and blue are
    // missing at the start. The first wave appends yellow, the second blue, and the third finds
    // nothing to add.
    stage.appearColor = {true, false, true, false, true, true};
    Start();
    mgr().m_MatchState = MatchState::BonusTime;
    mgr().m_Combo->ComboPlus(false);
    EXPECT_EQ(mgr().m_AppearColor,
              (std::vector<ColorType>{ColorType::RED, ColorType::GREEN, ColorType::PURPLE,
                                      ColorType::ORANGE, ColorType::YELLOW}));
    EXPECT_EQ(mgr().ComboCnt, 1) << "bonus-time waves are no combo";
    mgr().m_Combo->ComboPlus(false);
    mgr().m_Combo->ComboPlus(false);
    EXPECT_EQ(mgr().m_AppearColor.size(), 6u);
    EXPECT_EQ(mgr().m_AppearColor.back(), ColorType::BLUE);
}

TEST_F(ScoreAndBonusTest, MovesLeftBecomeBonusPiecesThatBurstBeforeTheResult) {
    struct Case {
        int movesLeft;
        int minBombs, maxBombs;
    };
    // Seeded: the draws are the same on every run.
    for (const Case& c : {Case{5, 0, 5}, Case{20, 2, 12}}) {
        SCOPED_TRACE(c.movesLeft);
        // A new scene and the seed set in SetUp make each row independent of the one before.
        TearDown();
        SetUp();
        ClearWith(c.movesLeft);
        EXPECT_EQ(mgr().m_MatchState, MatchState::GameClear);
        EXPECT_EQ(banners.bonusTimes, 1);
        EXPECT_EQ(PlaysOf("bonus_time"), 1);
        EXPECT_EQ(PlaysOf("clear_bgm"), 1);
        // One bonus piece per move, 0.1 s apart, the move counter counting down.
        ASSERT_EQ(effects.bonusChanges.size(), static_cast<std::size_t>(c.movesLeft));
        for (std::size_t i = 1; i < effects.bonusChanges.size(); ++i)
            EXPECT_EQ(effects.bonusChanges[i] - effects.bonusChanges[i - 1], 6);
        std::vector<int> countdown;
        // For 5 moves left this gives 4, 3, 2, 1, 0: the first value shown already has one move
        // taken off.
        for (int m = c.movesLeft - 1; m >= 0; --m) countdown.push_back(m);
        EXPECT_EQ(hud.moves, countdown);
        // Each on its own cell: none lost to a cell picked twice.
        EXPECT_EQ(placed, c.movesLeft);
        // The split between bombs and crosses is drawn, so the test bounds the number of bombs
        // instead of fixing it.
        EXPECT_GE(bombs, c.minBombs);
        EXPECT_LE(bombs, c.maxBombs);
        // Nothing special is left when the result opens.
        EXPECT_EQ(mgr().GetSpecialItem(), nullptr);
        EXPECT_EQ(popups.pushed, (std::vector<int>{PopupIndex::GameResult}));
        EXPECT_EQ(mgr().m_CSD->limit_Move, c.movesLeft) << "the stage's moves stay as they were";
    }
}

TEST_F(ScoreAndBonusTest, AClearWithNoMovesLeftSkipsTheBannerAndClearsASecondLater) {
    ClearWith(0);
    EXPECT_EQ(mgr().m_MatchState, MatchState::GameClear);
    EXPECT_EQ(banners.bonusTimes, 0);
    EXPECT_EQ(PlaysOf("bonus_time"), 0);
    EXPECT_TRUE(effects.bonusChanges.empty());
    // Sixty frames are the one-second wait; the ten above it leave room for the frames around the
    // state change.
    EXPECT_GE(clearedAt - bonusFrom, 60);
    EXPECT_LE(clearedAt - bonusFrom, 70);
    EXPECT_EQ(popups.pushed, (std::vector<int>{PopupIndex::GameResult}));
}

TEST_F(ScoreAndBonusTest, ABoardWithoutPlainPiecesEndsBonusTimeWithItsMovesUnplaced) {
    // An empty panel on every cell and no items leave nowhere to put a bonus piece, so bonus time
    // has to end by itself with five moves still open.
    for (auto& cell : stage.panels) cell.listinfo.push_back({PanelType::Default_Empty, 1, 0, ""});
    stage.items.fill(ItemType::None);
    stage.limit_Move = 5;
    Start();
    mgr().SetMatchState(MatchState::BonusTime);
    for (int i = 0; i < 600 && mgr().m_MatchState == MatchState::BonusTime; ++i)
        engine::Engine::Step();
    EXPECT_EQ(mgr().m_MatchState, MatchState::GameClear);
    EXPECT_TRUE(effects.bonusChanges.empty());
}

TEST_F(ScoreAndBonusTest, ContinueDropsABombForTypeOneAndARainbowTooForTypeTwo) {
    struct Case {
        int type;
        int bombs, rainbows;
    };
    // Type 0 drops nothing, yet the callback is expected for it as well.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 1, 0}, Case{2, 1, 1}}) {
        SCOPED_TRACE(c.type);
        TearDown();
        SetUp();
        Start();
        ASSERT_TRUE(RunUntilWaiting());
        bool done = false;
        mgr().m_Bonus->Continue_BonusItem(c.type, [&] { done = true; });
        for (int i = 0; i < 60 && !done; ++i) engine::Engine::Step();
        EXPECT_TRUE(done);
        // Counted right after the callback, without another frame, so the pieces have to be on the
        // board by the time it has run.
        EXPECT_EQ(BonusPiecesOnBoard(ItemType::Bomb), c.bombs);
        EXPECT_EQ(BonusPiecesOnBoard(ItemType::Rainbow), c.rainbows);
    }
}

TEST_F(ScoreAndBonusTest, AdvertGiftPiecesKeepOffTheFocusCellsAndStopWhenNoCellIsLeft) {
    // Every cell but (1,1) is a focus cell: the first gift goes there, the second finds none.
    for (int i = 0; i < 81; ++i) {
        // Index 10 is cell (1,1), as 1 + 9 * 1.
        if (i != 10) stage.focus.push_back(i);
    }
    Start();
    std::vector<engine::Vector3> where;
    mgr().m_Bonus->AD_BonusItem([&](std::vector<engine::Vector3> at) { where = std::move(at); },
                                0.5f, {ItemType::Bomb, ItemType::Rainbow},
                                {ColorType::RED, ColorType::None});
    // No frame has run since the call: the positions are handed over at once, while the pieces
    // follow after the delay. Two gifts were asked for and one position comes back.
    ASSERT_EQ(where.size(), 1u);
    EXPECT_EQ(where[0], At(1, 1)->GetBoardPos());
    // Thirty frames are the 0.5 s delay, at the end of which the piece is still the old one; the
    // twelve frames further down cover the change.
    for (int i = 0; i < 30; ++i) engine::Engine::Step();
    EXPECT_NE(At(1, 1)->m_Item->m_ItemType, ItemType::Bomb) << "made only after the delay";
    for (int i = 0; i < 12; ++i) engine::Engine::Step();
    ASSERT_TRUE(At(1, 1)->m_Item);
    EXPECT_EQ(At(1, 1)->m_Item->m_ItemType, ItemType::Bomb);
    EXPECT_EQ(At(1, 1)->m_Item->m_Color, ColorType::RED);
    EXPECT_EQ(BonusPiecesOnBoard(ItemType::Rainbow), 0);
}

}  // namespace
