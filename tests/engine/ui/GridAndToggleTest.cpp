/*
 * Checks cell placement in UIGrid and the switching of UIToggle. The grid test rearranges the same
 * seven children under several settings, calling Reposition after each change and reading local
 * positions. The toggle test taps real sprites through InputDriver, with two toggles in one group
 * and a third on its own.
 */
#include <gtest/gtest.h>

#include "UITest.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UITools.h"

namespace engine {
namespace {

using GridAndToggleTest = test::UITest;

TEST_F(GridAndToggleTest, GridPlacesCellsByArrangementAndPivot) {
    GameObject* board = UITools::AddChild(*root_, "Board");
    auto* grid = board->AddComponent<UIGrid>();
    for (int i = 0; i < 7; ++i) UITools::AddChild(*board, "Cell" + std::to_string(i));
    grid->SetCellSize({10, 20});
    // Three per line makes seven cells two full lines and one with a single cell.
    grid->SetMaxPerLine(3);
    struct Case {
        UIGrid::Arrangement arrangement;
        Vector2 pivot;
        int cell;
        Vector2 expected;
    };
    // Cells fill in child order. Horizontal runs along rows: cell 6 starts the third row, two
    // steps of 20 down, at (0, -40). Vertical runs down columns: cell 6 starts the third column,
    // at (20, 0). Cell 4 is in the middle of the block, so both arrangements give it the same
    // place.
    const Case cases[] = {
        {UIGrid::Arrangement::Horizontal, {0, 1}, 0, {0, 0}},
        {UIGrid::Arrangement::Horizontal, {0, 1}, 4, {10, -20}},
        {UIGrid::Arrangement::Horizontal, {0, 1}, 6, {0, -40}},
        {UIGrid::Arrangement::Vertical, {0, 1}, 4, {10, -20}},
        {UIGrid::Arrangement::Vertical, {0, 1}, 6, {20, 0}},
        // Centred: the block of centres, 20 x 40, around the origin.
        {UIGrid::Arrangement::Horizontal, {0.5f, 0.5f}, 0, {-10, 20}},
        {UIGrid::Arrangement::Horizontal, {0.5f, 0.5f}, 5, {10, 0}},
    };
    for (const Case& c : cases) {
        grid->SetArrangement(c.arrangement);
        grid->SetPivot(c.pivot);
        grid->Reposition();
        const Vector3 at =
            board->GetChild(static_cast<std::size_t>(c.cell))->transform().localPosition();
        // Exact comparison is fine here, as the expected coordinates are small whole numbers.
        EXPECT_EQ(at.xy(), c.expected) << "cell " << c.cell;
    }
    // Inactive children take no cell.
    board->GetChild(0)->SetActive(false);
    grid->SetPivot({0, 1});
    grid->SetArrangement(UIGrid::Arrangement::Horizontal);
    grid->Reposition();
    // GetChild still counts the inactive child, so index 1 is the first active one and takes the
    // first cell.
    EXPECT_EQ(board->GetChild(1)->transform().localPosition().xy(), (Vector2{0, 0}));
}

TEST_F(GridAndToggleTest, TogglesFlipAndGroupsActAsRadioButtons) {
    std::vector<UIToggle*> toggles;
    // Boxes 100 wide at x = -200, 0 and 200, so that each tap meets just one. The first two share
    // group 1; group 0 means no group.
    for (int i = 0; i < 3; ++i) {
        UISprite* box = Solid(*root_, "Lang" + std::to_string(i), {1, 1, 1, 1},
                              {-200.0f + 200 * i, 0}, {100, 100}, 0);
        UISprite* check = Solid(box->gameObject(), "Check", {0, 1, 0, 1}, {}, {50, 50}, 1, false);
        auto* toggle = box->gameObject().AddComponent<UIToggle>();
        toggle->SetGroup(i < 2 ? 1 : 0);
        toggle->SetCheckWidget(check);
        toggles.push_back(toggle);
    }
    std::vector<bool> changes;
    toggles[0]->onChange = [&changes](bool value) { changes.push_back(value); };
    EXPECT_TRUE(InputDriver::Tap("Lang0"));
    EXPECT_TRUE(toggles[0]->value());
    EXPECT_EQ(UIToggle::GetActiveToggle(1), toggles[0]);
    // Clicking the one that is on keeps it on.
    InputDriver::Tap("Lang0");
    EXPECT_TRUE(toggles[0]->value());
    InputDriver::Tap("Lang1");
    EXPECT_FALSE(toggles[0]->value());
    EXPECT_TRUE(toggles[1]->value());
    // Two entries from three taps: the second tap on Lang0 changes nothing and isn't reported,
    // while being switched off by Lang1 is.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    // Off is shown by making the check sprite fully transparent; its object remains.
    EXPECT_FLOAT_EQ(toggles[0]->gameObject().FindChild("Check")->GetComponent<UISprite>()->alpha(),
                    0);
    // Outside a group a toggle flips both ways.
    InputDriver::Tap("Lang2");
    // The second tap undoes the first, and the toggle that is on in group 1 isn't affected.
    InputDriver::Tap("Lang2");
    EXPECT_FALSE(toggles[2]->value());
    EXPECT_TRUE(toggles[1]->value());
}

}  // namespace
}  // namespace engine
