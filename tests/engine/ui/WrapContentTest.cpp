/*
 * Checks a list that reuses seven row objects for a hundred entries while its panel scrolls. Real
 * indices run downwards from 0, and a bind callback records which index each row object holds and
 * writes its positive number into the row's label. Jumps, scroll moves and drags all end in the
 * same check, which compares index, label and tap result for the rows. A jump or move needs a
 * Step() before that check.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "UITest.h"
#include "engine/input/InputDriver.h"
#include "engine/input/PointerListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UIWrapContent.h"

namespace engine {
namespace {

// Seven rows of 100 over a list of 100 (real indices 0 to -99) in a 400-high view whose
// top row sits at y 150.
class WrapContentTest : public test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        panel_ = UITools::AddPanel(*root_, "Stages", 1);
        panel_->SetClipping(UIClipping::Clip);
        panel_->SetClipRegion({0, 0}, {400, 400});
        scroll_ = panel_->gameObject().AddComponent<UIScrollView>();
        GameObject* content = UITools::AddChild(panel_->gameObject(), "Content");
        content->transform().SetLocalPosition({0, 150, 0});
        wrap_ = content->AddComponent<UIWrapContent>();
        wrap_->SetItemSize(100);
        wrap_->SetRange(-99, 0);
        for (int i = 0; i < 7; ++i) {
            UISprite* row = Solid(*content, "Row_" + std::to_string(i), {1, 1, 1, 1},
                                  {0, -100.0f * static_cast<float>(i)}, {380, 90}, 0);
            UITools::AddLabel(row->gameObject(), "Number", "", 30, 1);
            // The click looks the index up when it happens, because the row object will have been
            // bound to other entries by then.
            PointerListener::Get(row->gameObject()).onClick =
                [this, r = &row->gameObject()](const PointerEvent&) { tapped_ = bound_[r]; };
        }
        // Set before the first Step(), so the initial binding is recorded too.
        wrap_->SetInitializeItem([this](GameObject& row, int, int realIndex) {
            bound_[&row] = realIndex;
            ++binds_;
            row.FindChild("Number")->GetComponent<UILabel>()->SetText(std::to_string(-realIndex));
        });
        Step();
    }

    // Every row shows the index its position gives, and the view's top row is `top`.
    void ExpectRowsShow(int top) {
        std::set<int> shown;
        for (const auto& [row, index] : bound_) {
            EXPECT_EQ(index, wrap_->RealIndexOf(*row)) << row->name();
            EXPECT_EQ(row->FindChild("Number")->GetComponent<UILabel>()->text(),
                      std::to_string(-index));
            shown.insert(index);
        }
        // Seven different indices mean that no two row objects show the same entry.
        EXPECT_EQ(shown.size(), 7u);
        // The view is 400 high and a row takes 100, so four rows fill it: for a top of -70 these
        // are -70 to -73.
        for (int i = top; i > top - 4; --i) EXPECT_TRUE(shown.contains(i)) << i;
        InputDriver::Tap(*RowAt(top));
        EXPECT_EQ(tapped_, top);
    }

    // Finds the active row object bound to an index, or returns null when there is none.
    GameObject* RowAt(int realIndex) {
        for (const auto& [row, index] : bound_)
            if (index == realIndex && row->activeInHierarchy()) return row;
        return nullptr;
    }

    UIPanel* panel_ = nullptr;
    UIScrollView* scroll_ = nullptr;
    UIWrapContent* wrap_ = nullptr;
    std::map<GameObject*, int> bound_;
    int binds_ = 0;
    // Starts outside the range of -99 to 0, so a tap that never arrives cannot pass for row 0.
    int tapped_ = 1;
};

TEST_F(WrapContentTest, RowsAreBoundFromTheTopAtStart) {
    ExpectRowsShow(0);
    for (const auto& [row, index] : bound_) EXPECT_LE(index, 0);
}

TEST_F(WrapContentTest, JumpOfSeventyRowsBindsTheRightRealIndex) {
    wrap_->JumpToIndex(-70);
    Step();
    ExpectRowsShow(-70);
    ASSERT_NE(RowAt(-70), nullptr);
    const Vector3 top =
        panel_->transform().InverseTransformPoint(RowAt(-70)->transform().position());
    // The top row's centre lies 50 below the upper edge of the 400-high clip, which is 350 above
    // its lower edge.
    EXPECT_NEAR(top.y - panel_->finalClipRect().y, 350, 0.01f);

    // The same jump made by moving the scroll view, as a list does on its own.
    wrap_->JumpToIndex(0);
    Step();
    // Seventy rows of 100 make 7000.
    scroll_->MoveToLocalPosition({0, 7000, 0});
    Step();
    ExpectRowsShow(-70);
}

TEST_F(WrapContentTest, JumpsStayInsideTheRange) {
    // Past the end the jump stops with -99 as the lowest of four visible rows, which puts -96 at
    // the top.
    wrap_->JumpToIndex(-200);
    Step();
    // The last row at the bottom of the view.
    ExpectRowsShow(-96);
    EXPECT_NE(RowAt(-99), nullptr);
    wrap_->JumpToIndex(5);
    Step();
    ExpectRowsShow(0);
}

TEST_F(WrapContentTest, DraggingWrapsRowsAndRebindRepeatsTheCallback) {
    InputDriver::Drag(ScreenOf({0, -150}), ScreenOf({0, 100}), 10);
    // The release leaves the list coasting, so the test waits for it to stop, for at most 300
    // frames.
    for (int i = 0; i < 300 && scroll_->velocity().magnitude() > 0; ++i) Step();
    Step(20);
    const float moved = panel_->transform().localPosition().y;
    EXPECT_GT(moved, 250);
    // Gives the highest row whose centre is still inside the view. For a move of 270, (270 + 50) /
    // 100 rounds down to 3, so the top is -3: its centre is at 120, while row -2 is at 220, above
    // the edge at 200.
    const int top = -static_cast<int>(std::floor((moved + 50) / 100));
    ExpectRowsShow(top);
    const int before = binds_;
    wrap_->RebindAll();
    EXPECT_EQ(binds_, before + 7);
}

TEST_F(WrapContentTest, RowsPastTheEndOfAShortListAreHidden) {
    wrap_->SetRange(-2, 0);
    wrap_->SortBasedOnScrollMovement();
    int active = 0;
    for (std::size_t i = 0; i < wrap_->gameObject().childCount(); ++i)
        if (wrap_->gameObject().GetChild(i)->activeSelf()) ++active;
    // The range -2 to 0 has three entries, so four of the seven row objects must be switched off.
    EXPECT_EQ(active, 3);
}

}  // namespace
}  // namespace engine
