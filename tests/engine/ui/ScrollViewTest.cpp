/*
 * Drives a clipped scroll view through simulated pointer input, springs and direct moves.
 * Scrolling shifts the panel's local position while the clip offset goes the opposite way, so the
 * tests check the two as a pair. The fixture's callbacks count the stops and add up the vertical
 * distance covered by momentum, which tells a plain drag from a fling. Movement after a release or
 * a spring start is spread over frames, so the tests step before checking where it ends.
 */
#include <gtest/gtest.h>

#include "UITest.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITools.h"
#include "engine/view/BoxCollider2D.h"

namespace engine {
namespace {

// A 400 x 400 clip in the middle of the screen over a column of ten 100-high items, the
// first one at the top of the view.
class ScrollViewTest : public test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        panel_ = UITools::AddPanel(*root_, "List", 1);
        panel_->SetClipping(UIClipping::Clip);
        panel_->SetClipRegion({0, 0}, {400, 400});
        panel_->gameObject().AddComponent<BoxCollider2D>()->SetSize({400, 400});
        scroll_ = panel_->gameObject().AddComponent<UIScrollView>();
        scroll_->onStoppedMoving = [this] { ++stops_; };
        scroll_->onMomentumMove = [this](Vector3 step) { coasted_ += step.y; };
        // Item centres run from y 150 down to -750, so the content spans 200 to -800. With a view
        // from 200 to -200, the panel can scroll from 0 to 600.
        for (int i = 0; i < 10; ++i)
            Solid(panel_->gameObject(), "Item" + std::to_string(i), {1, 1, 1, 1},
                  {0, 150.0f - 100.0f * static_cast<float>(i)}, {380, 100}, 0, false);
        Step();
    }

    float y() const { return panel_->transform().localPosition().y; }
    void SettleFor(int frames) {
        for (int i = 0; i < frames; ++i) Step();
    }

    UIPanel* panel_ = nullptr;
    UIScrollView* scroll_ = nullptr;
    int stops_ = 0;
    float coasted_ = 0;
};

TEST_F(ScrollViewTest, DraggingMovesContentWhileTheClipStaysOnScreen) {
    const Vector2 from = ScreenOf({0, -100});
    InputDriver::Press(from);
    // Screen y grows downwards, so subtracting from it drags up: six moves of 50 bring the content
    // 300 higher.
    for (int i = 1; i <= 6; ++i)
        InputDriver::MoveTo(from - Vector2{0, 50.0f * static_cast<float>(i)});
    // Held still before release: no fling.
    SettleFor(20);
    InputDriver::Release(from - Vector2{0, 300});
    SettleFor(5);
    EXPECT_NEAR(y(), 300, 0.01f);
    EXPECT_NEAR(panel_->clipOffset().y, -300, 0.01f);
    // Zero here shows that the drag alone moved the content and momentum added nothing.
    EXPECT_NEAR(coasted_, 0, 0.01f);
    EXPECT_EQ(stops_, 1);
    // The clip rectangle is where it was: item 3 (y -150 in the content) now shows at the top.
    EXPECT_TRUE(panel_->IsVisible(GameObject::Find("Item4")->transform().position()));
    EXPECT_FALSE(panel_->IsVisible(GameObject::Find("Item0")->transform().position()));
}

TEST_F(ScrollViewTest, FlingCoastsAndSlowsToAStop) {
    InputDriver::Drag(ScreenOf({0, -150}), ScreenOf({0, 0}), 3);
    const float released = y();
    EXPECT_GT(scroll_->velocity().y, 1000);
    SettleFor(10);
    EXPECT_GT(y(), released + 50);
    EXPECT_GT(coasted_, 50);
    // Still coasting after ten frames, so the stop must not have been reported yet.
    EXPECT_EQ(stops_, 0);
    SettleFor(600);
    EXPECT_EQ(scroll_->velocity(), Vector3{});
    EXPECT_EQ(stops_, 1);
    // Never further than the last item allows: content bottom -350 meets the view's -200.
    EXPECT_LE(y(), 600.01f);
}

TEST_F(ScrollViewTest, ContentPulledPastItsEdgeSettlesOnTheSpring) {
    bool finished = false;
    InputDriver::Press(ScreenOf({0, 100}));
    for (int i = 1; i <= 8; ++i)
        InputDriver::MoveTo(ScreenOf({0, 100 - 25.0f * static_cast<float>(i)}));
    // Past the top edge the content follows the pointer only half way.
    EXPECT_LT(y(), -80);
    // The pointer travels 200 down, so following at half the way puts the panel near -100, between
    // the two limits.
    EXPECT_GT(y(), -150);
    SettleFor(10);
    InputDriver::Release(ScreenOf({0, -100}));
    // The spring is looked up after the release, and its callback is attached before any further
    // frame runs, so the finish cannot be missed.
    auto* spring = panel_->gameObject().GetComponent<SpringPanel>();
    ASSERT_NE(spring, nullptr);
    spring->onFinished = [&finished] { finished = true; };
    EXPECT_TRUE(spring->enabled());
    SettleFor(180);
    EXPECT_FALSE(spring->enabled());
    EXPECT_TRUE(finished);
    EXPECT_NEAR(y(), 0, 0.01f);
    EXPECT_NEAR(panel_->clipOffset().y, 0, 0.01f);
    EXPECT_EQ(stops_, 1);
}

TEST_F(ScrollViewTest, SpringMovesToATargetAndReportsOnce) {
    int finished = 0;
    SpringPanel* spring = SpringPanel::Begin(panel_->gameObject(), {0, 250, 0}, 8);
    spring->onFinished = [&finished] { ++finished; };
    int frames = 0;
    // The cap of 600 frames ends the loop even if the spring never switches itself off.
    while (spring->enabled() && frames < 600) {
        Step();
        ++frames;
    }
    EXPECT_FLOAT_EQ(y(), 250);
    EXPECT_NEAR(panel_->clipOffset().y, -250, 0.01f);
    EXPECT_EQ(finished, 1);
    EXPECT_GT(frames, 30);
    SettleFor(30);
    // Thirty more frames must not report the finish again.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(stops_, 1);
}

TEST_F(ScrollViewTest, RestrictWithinBoundsAtOnce) {
    scroll_->MoveToLocalPosition({0, 2000, 0});
    // With true the correction happens within the call: 2000 is pulled back to the limit of 600.
    // The second call returns false because nothing is left to correct.
    EXPECT_TRUE(scroll_->RestrictWithinBounds(true));
    EXPECT_NEAR(y(), 600, 0.01f);
    EXPECT_FALSE(scroll_->RestrictWithinBounds(true));
}

}  // namespace
}  // namespace engine
