#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BoardSceneFixture.h"
#include "board/panels/Panel.h"
#include "data/DataManager.h"
#include "engine/view/SpriteRenderer.h"

namespace {

struct Move {
    int x, y, toX, toY;
};

// Stage 1 (a board of seven columns between two columns of holes) played in the scene.
class RefillTest : public BoardSceneFixture {
protected:
    void SetUp() override {
        BoardSceneFixture::SetUp();
        std::optional<Stage> loaded = DataManager::LoadStage(1, 0);
        ASSERT_TRUE(loaded.has_value());
        stage = *loaded;
        // Neither won nor lost however long it is played.
        stage.limit_Move = 1000;
        stage.missionInfo.clear();
    }

    static bool IsPlayable(const Board& bd) {
        return bd.GetPanel(PanelType::Default_Empty) == nullptr && bd.IsPanelItemExist();
    }

    static bool IsPlain(const Item* item) {
        return item != nullptr && item->m_ItemType == ItemType::Normal;
    }

    // Fixed colours over the playable cells, no run anywhere: rows cycle four colours and
    // each row is shifted by two against the one above.
    void PaintWithoutRuns() {
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 9; ++x) {
                const auto i = static_cast<std::size_t>(x + 9 * y);
                if (stage.items[i] == ItemType::None) continue;
                Paint(x, y, TestStages::BaseColour(x, y));
            }
        }
    }

    // The exchanges of two neighbouring plain pieces that would make a run now (special
    // pieces combine instead, which is not what this sweep is about).
    std::vector<Move> RunMakingSwipes() {
        std::vector<Move> swipes;
        for (Board* a : mgr().m_ListBoard) {
            for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
                Board* b = mgr().GetBoard(a->X + dx, a->Y + dy);
                if (b == nullptr || !IsPlain(a->m_Item.get()) || !IsPlain(b->m_Item.get()) ||
                    !a->IsNowItemSwitch() || !b->IsNowItemSwitch()) {
                    continue;
                }
                std::swap(a->m_Item, b->m_Item);
                const bool run =
                    !a->FindMatchesAround(2).empty() || !b->FindMatchesAround(2).empty();
                std::swap(a->m_Item, b->m_Item);
                if (run) swipes.push_back({a->X, a->Y, b->X, b->Y});
            }
        }
        return swipes;
    }

    // Plays one run-making swipe to its end: the exchange is made and not played back,
    // and the board comes to rest.
    void Play(const Move& s) {
        const int swaps = PlaysOf("blockchange");
        const int playedBack = PlaysOf("popup");
        Swipe(s.x, s.y, s.toX, s.toY);
        ASSERT_TRUE(RunUntilWaiting());
        ASSERT_EQ(PlaysOf("blockchange"), swaps + 1);
        ASSERT_EQ(PlaysOf("popup"), playedBack) << "the swipe made no run";
        EXPECT_EQ(mgr().m_MatchState, MatchState::Playing);
        EXPECT_TRUE(mgr().IsBoardStill());
    }

    static const engine::SpriteRenderer* PieceSprite(const engine::GameObject& cell) {
        for (const auto* sprite : cell.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            if (sprite->gameObject().name() == "Item") return sprite;
        }
        return nullptr;
    }

    // Every playable cell holds a piece that rests on it and is drawn there as itself.
    void ExpectEveryCellFilledAndDrawn() {
        for (Board* bd : mgr().m_ListBoard) {
            if (!IsPlayable(*bd)) continue;
            SCOPED_TRACE("cell " + std::to_string(bd->X) + "," + std::to_string(bd->Y));
            ASSERT_NE(bd->m_Item, nullptr);
            EXPECT_FALSE(bd->IsBusy());
            EXPECT_EQ(bd->m_Item->m_Board, bd);
            EXPECT_EQ(bd->m_Item->m_Position, bd->GetBoardPos());
            const engine::GameObject* cell = runner->View()->CellObject(bd);
            const engine::SpriteRenderer* sprite = PieceSprite(*cell);
            ASSERT_NE(sprite, nullptr);
            EXPECT_TRUE(sprite->enabled());
            EXPECT_EQ(sprite->spriteName(), BoardView::ItemSpriteName(*bd));
            const engine::Vector3 at = sprite->transform().position();
            const engine::Vector3 home = cell->transform().position();
            EXPECT_LT(std::hypot(at.x - home.x, at.y - home.y), 1e-3f);
        }
    }
};

struct RefillCase {
    std::string name;
    std::vector<std::pair<std::pair<int, int>, ColorType>> paint;
    Move swipe;
};

// Pieces above the runs fall more than one cell, stopping on cells they fall on from.
const std::vector<RefillCase>& RefillCases() {
    static const std::vector<RefillCase> cases = {
        {"dragging (1,2) down onto (1,3) makes runs in rows 2 and 3",
         {{{2, 2}, ColorType::RED},
          {{3, 2}, ColorType::RED},
          {{1, 3}, ColorType::RED},
          {{1, 2}, ColorType::GREEN},
          {{2, 3}, ColorType::GREEN},
          {{3, 3}, ColorType::GREEN}},
         {1, 2, 1, 3}},
        {"a run of three at the foot of column 5",
         {{{5, 6}, ColorType::RED}, {{5, 7}, ColorType::RED}, {{4, 8}, ColorType::RED}},
         {4, 8, 5, 8}},
    };
    return cases;
}

TEST_F(RefillTest, AfterACascadeEveryCellHoldsAPieceDrawnOnIt) {
    for (const RefillCase& c : RefillCases()) {
        SCOPED_TRACE(c.name);
        engine::Random::InitState(7);
        PaintWithoutRuns();
        for (const auto& [cell, colour] : c.paint) Paint(cell.first, cell.second, colour);
        Start();
        ASSERT_EQ(mgr().m_StepType, StepType::Wait);

        Play(c.swipe);
        ExpectEveryCellFilledAndDrawn();
    }
}

TEST_F(RefillTest, ManyRunMakingSwipesLeaveNoCellEmpty) {
    for (int seed : {1, 2, 3}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::Random::InitState(seed);
        Start();
        for (int move = 0; move < 30; ++move) {
            SCOPED_TRACE("move " + std::to_string(move));
            const std::vector<Move> swipes = RunMakingSwipes();
            if (swipes.empty()) break;
            const auto pick = engine::Random::Range(0, static_cast<int>(swipes.size()));
            Play(swipes[static_cast<std::size_t>(pick)]);
            if (HasFatalFailure()) return;
            ExpectEveryCellFilledAndDrawn();
            if (HasFailure()) return;
        }
    }
}

// The fixture's full board of plain pieces.
class PlainBoardRefillTest : public BoardSceneFixture {};

// A piece falling past a pair of its colour only passes by: it is moved on before the
// match test looks at the cell it went through.
TEST_F(PlainBoardRefillTest, PieceFallingPastAPairOfItsColourDoesNotBurstIt) {
    // Column 4 loses rows 6 to 8 to a run of greens; the red at (4,2) falls three cells,
    // through (4,3) between the reds at (3,3) and (5,3), onto (4,5).
    Paint(4, 6, ColorType::GREEN);
    Paint(4, 7, ColorType::GREEN);
    Paint(3, 8, ColorType::GREEN);
    Paint(4, 2, ColorType::RED);
    Paint(3, 3, ColorType::RED);
    Paint(5, 3, ColorType::RED);
    Start();
    Item* falling = At(4, 2)->m_Item.get();
    Item* left = At(3, 3)->m_Item.get();
    Item* right = At(5, 3)->m_Item.get();

    Swipe(3, 8, 4, 8);
    ASSERT_TRUE(RunUntilWaiting());

    EXPECT_EQ(At(4, 5)->m_Item.get(), falling);
    EXPECT_EQ(At(3, 3)->m_Item.get(), left);
    EXPECT_EQ(At(5, 3)->m_Item.get(), right);
}

}  // namespace
