/*
 * Sends presses, drags and releases to pieces and panels and checks what they hand to the board's
 * runner. TouchBoard stands in for that runner: its fields answer what the touch code asks, and
 * its overrides record the requests. The drag state is static in Item and so shared by all pieces,
 * which is why it is reset before and after each test. The last test covers how PlayerInputManager
 * deals with several instances of itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "BoardFixture.h"
#include "BoardSound.h"
#include "board/PlayerInputManager.h"
#include "board/panels/Panel.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

namespace {

// A board whose runner waits for a move in the given touch mode and records what the
// touches hand to it.
class TouchBoard : public BoardFixture {
public:
    bool TouchOpen() const override { return open; }
    TouchState TouchMode() const override { return mode; }
    bool SwipeAllowed() const override { return swipe; }
    // The swap is noted but not carried out, so the pieces stay on their cells and a test can
    // still look them up by position after the drag.
    void RequestSwitching(Item* A, Item* B) override { swaps.emplace_back(A, B); }
    void CashItemUse(Board& board) override { boosted.push_back(&board); }
    void SelectFeverBoomTarget(Board& board) override { feverTargets.push_back(&board); }

    bool open = true;
    TouchState mode = TouchState::Switching;
    bool swipe = true;
    std::vector<std::pair<Item*, Item*>> swaps;
    std::vector<Board*> boosted;
    std::vector<Board*> feverTargets;
};

class TouchTest : public ::testing::Test, public TouchBoard {
protected:
    // Members are constructed before this body runs, so engineScene already exists when Instance()
    // is asked for the manager.
    TouchTest() {
        Fill({"RGB", "GBR", "BRG"});
        clickId = PlayerInputManager::Instance()->AddOnClickItem([this] { ++clicks; });
        Item::ResetSwapState();
    }
    // Swap_A is static and would otherwise still point at a piece of this board after the board is
    // gone.
    ~TouchTest() override { Item::ResetSwapState(); }

    Item* Piece(int x, int y) const { return At(x, y)->m_Item.get(); }

    BoardSound engineScene{};
    int clicks = 0;
    int clickId = 0;
};

TEST_F(TouchTest, PressGoesWhereTheTouchModeSays) {
    struct Case {
        TouchState mode;
        bool swapStart;
        int boosted, fever;
    };
    // JellyMonDrop is the mixed case: the press is remembered in Swap_A, yet no swap is started.
    const Case cases[] = {{TouchState::Switching, true, 0, 0},
                          {TouchState::CashItemUse, false, 1, 0},
                          {TouchState::JellyMonDrop, false, 0, 0},
                          {TouchState::FeverBoom, false, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        mode = c.mode;
        boosted.clear();
        feverTargets.clear();
        Item::ResetSwapState();
        const int before = clicks;
        Piece(1, 1)->OnPress();
        EXPECT_EQ(clicks, before + 1);
        EXPECT_EQ(Item::SwitchStart, c.swapStart);
        EXPECT_EQ(Item::Swap_A,
                  c.mode == TouchState::Switching || c.mode == TouchState::JellyMonDrop
                      ? Piece(1, 1)
                      : nullptr);
        // The vector is built from a count and a value: a count of 0 gives an empty list, a count
        // of 1 a list holding just the pressed cell.
        EXPECT_EQ(boosted, std::vector<Board*>(c.boosted, At(1, 1)));
        EXPECT_EQ(feverTargets, std::vector<Board*>(c.fever, At(1, 1)));
    }
}

TEST_F(TouchTest, DragSwapsOnceWithTheFirstNeighbourEntered) {
    Piece(1, 1)->OnPress();
    Piece(2, 2)->OnEnter();
    EXPECT_TRUE(swaps.empty()) << "a diagonal piece is no neighbour";
    Piece(2, 1)->OnEnter();
    // This piece is a direct neighbour too, but the first one has used up the drag, so no second
    // swap is requested.
    Piece(1, 2)->OnEnter();
    ASSERT_EQ(swaps.size(), 1u);
    EXPECT_EQ(swaps[0], std::make_pair(Piece(1, 1), Piece(2, 1)));
    EXPECT_TRUE(Item::SwitchingTouch);
    EXPECT_FALSE(Item::SwitchStart);
}

TEST_F(TouchTest, ClosedBoardAndHeldSwipesIgnoreTheDrag) {
    open = false;
    Piece(1, 1)->OnPress();
    EXPECT_EQ(clicks, 0) << "no click while the board is busy";
    open = true;
    // With swipes held, the press still counts as a click and marks the piece. It is the entry
    // into the neighbour that must not lead to a swap.
    swipe = false;
    Piece(1, 1)->OnPress();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Item::Swap_A, Piece(1, 1));
    Piece(2, 1)->OnEnter();
    EXPECT_TRUE(swaps.empty());
    // A release ends the gesture even when no swap came of it, so a later entry cannot continue
    // the old drag.
    Piece(1, 1)->OnRelease();
    EXPECT_FALSE(Item::SwitchStart);
}

TEST_F(TouchTest, PressOnAPanelUsesTheChosenBoosterThere) {
    At(5, 5)->GenPanel(PanelType::Fixed_Block, 1, 0, "");
    // In Switching mode a press on a panel requests no booster. The same press in CashItemUse mode
    // hands over the panel's cell.
    At(5, 5)->m_ListPanel.back()->OnPress();
    EXPECT_TRUE(boosted.empty());
    mode = TouchState::CashItemUse;
    At(5, 5)->m_ListPanel.back()->OnPress();
    EXPECT_EQ(boosted, std::vector<Board*>{At(5, 5)});
}

TEST(PlayerInputManagerTest, SeveralManagersAreReplacedByOneWithALoggedError) {
    BoardSound engineScene{};
    std::vector<std::string> errors;
    const int listener = engine::Log::AddListener([&](engine::LogLevel level, std::string_view m) {
        if (level == engine::LogLevel::Error) errors.emplace_back(m);
    });
    // Both components are added by hand before Instance() is asked, so the lookup meets two
    // managers at once. It must keep neither and create a new one under its own name.
    auto* first = engine::GameObject::Create("A")->AddComponent<PlayerInputManager>();
    auto* second = engine::GameObject::Create("B")->AddComponent<PlayerInputManager>();
    PlayerInputManager* manager = PlayerInputManager::Instance();
    EXPECT_NE(manager, first);
    EXPECT_NE(manager, second);
    EXPECT_EQ(manager->gameObject().name(), "PlayerInputManager");
    EXPECT_EQ(errors, std::vector<std::string>{"Multiple Manager Found. Destory All."});
    BoardSound::NextFrame();
    // Asking again after a frame must return the same replacement and not create another.
    EXPECT_EQ(PlayerInputManager::Instance(), manager);
    engine::Log::RemoveListener(listener);
}

}  // namespace
