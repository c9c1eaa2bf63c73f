/*
 * Checks text labels in two ways: by the size a label reports after a setter, and by the pixels it
 * leaves in a rendered frame. A test builds a label under the shared UI root, changes it, calls
 * Step() and then counts the pixels in the label's screen rectangle that stand out from the
 * fixture's background. Size checks work without a Step(), but pixel checks need one first because
 * they read the frame, not the widget. The last test also watches the text cache, so the order in
 * which it shows its texts matters.
 */
#include <gtest/gtest.h>

#include "UITest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITools.h"

namespace engine {
namespace {

class LabelTest : public test::UITest {
protected:
    // Pixels inside the rectangle that differ from the background.
    int Ink(const Rect& screen) {
        const PixelBuffer frame = Frame();
        const Rgba back = test::ToRgba(kBackground);
        // The rectangle is cut to whole pixels, and the tolerance of 20 keeps pixels that are
        // barely tinted from counting as text.
        int ink = 0;
        for (int y = static_cast<int>(screen.y); y < static_cast<int>(screen.y + screen.height);
             ++y)
            for (int x = static_cast<int>(screen.x); x < static_cast<int>(screen.x + screen.width);
                 ++x)
                if (!test::ColourNear(frame.At(x, y), back, 20)) ++ink;
        return ink;
    }
    // Converts by hand from y-up units around the centre to pixels from the top left. Only the
    // widget's own local position is added, so the result holds for an unscaled, unrotated widget
    // directly under the root. A rect of {-100, -20, 200, 40} at (0, 0) gives {260, 620, 200, 40}.
    static Rect ScreenRect(const UIWidget& widget) {
        const Rect r = widget.rect();
        const Vector3 p = widget.transform().localPosition();
        return {360 + p.x + r.x, 640 - (p.y + r.y + r.height), r.width, r.height};
    }
};

TEST_F(LabelTest, BackslashNAndLineBreaksBothBreakLines) {
    UILabel* one = UITools::AddLabel(*root_, "One", "Stage", 32, 0);
    // This literal holds a backslash and an n as two characters, while the next one holds a real
    // line break; both must end up as the same text.
    UILabel* two = UITools::AddLabel(*root_, "Two", "Stage\\nClear", 32, 0);
    UILabel* real = UITools::AddLabel(*root_, "Real", "Stage\nClear", 32, 0);
    EXPECT_EQ(two->text(), "Stage\nClear");
    EXPECT_EQ(real->text(), two->text());
    EXPECT_GT(one->height(), 20);
    EXPECT_NEAR(two->height(), 2 * one->height(), one->height() * 0.3f);
    EXPECT_EQ(real->size(), two->size());
    // A lone backslash stays.
    one->SetText("a\\b\\");
    EXPECT_EQ(one->text(), "a\\b\\");
}

TEST_F(LabelTest, MaxWidthWrapsAndAlignsWithinIt) {
    UILabel* label = UITools::AddLabel(*root_, "Wrap", "one two three four five six", 30, 0);
    // Kept from before the limit is set, so that the height of one line is the measure for the
    // wrapped text.
    const Vector2 single = label->size();
    label->SetMaxWidth(200);
    EXPECT_FLOAT_EQ(label->width(), 200);
    EXPECT_GE(label->height(), single.y * 2 - 1);
    EXPECT_LE(label->printedSize().x, 200);

    label->SetText("end");
    label->SetMaxWidth(400);
    label->SetAlignment(TextAlign::Right);
    Step();
    const Rect box = ScreenRect(*label);
    // The box is as wide as the limit, 400, so each half is 200. A short word aligned right must
    // leave the left half empty.
    EXPECT_EQ(Ink({box.x, box.y, box.width / 2, box.height}), 0);
    EXPECT_GT(Ink({box.x + box.width / 2, box.y, box.width / 2, box.height}), 50);
}

// A caption wider than its button is drawn scaled down onto it; a short one keeps its size.
TEST_F(LabelTest, ShrinkWidthScalesOnlyTextsTooWide) {
    UILabel* label = UITools::AddLabel(*root_, "Caption", "Keep Playing Longer", 40, 0);
    const Vector2 natural = label->size();
    ASSERT_GT(natural.x, 200);
    label->SetShrinkWidth(200);
    EXPECT_FLOAT_EQ(label->width(), 200);
    // Both sides shrink by the same factor: a natural size of 400 x 48 would become 200 x 24.
    EXPECT_NEAR(label->height(), natural.y * 200 / natural.x, 0.5f);
    Step();
    const Rect box = ScreenRect(*label);
    EXPECT_GT(Ink(box), 100);
    // The strip is 25 wide and stops 5 pixels short of the box, so a soft edge does not count as a
    // spill.
    EXPECT_EQ(Ink({box.x - 30, box.y, 25, box.height}), 0) << "nothing spills out on the left";
    EXPECT_EQ(Ink({box.x + box.width + 5, box.y, 25, box.height}), 0) << "nor on the right";

    label->SetText("Go");
    EXPECT_LT(label->width(), 200);
    EXPECT_NEAR(label->height(), natural.y, 0.5f);
}

TEST_F(LabelTest, ButtonCaptionsStayOnTheirButton) {
    UIButton* button =
        UITools::AddButton(*root_, "Button", "frame_green", {200, 96}, 0, "Keep Playing Longer");
    const UILabel* caption = button->gameObject().FindChild("Label")->GetComponent<UILabel>();
    EXPECT_LE(caption->width(), 200);
}

TEST_F(LabelTest, EveryScriptOfTheGamePrints) {
    const char* texts[] = {"스테이지 클리어", "ステージクリア", "Уровень пройден", "关卡"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        UILabel* label = UITools::AddLabel(*root_, "Text", text, 36, 0);
        label->SetEffect(TextEffect::Outline, {0, 0, 0, 1});
        Step();
        EXPECT_GT(label->width(), 60);
        EXPECT_GT(Ink(ScreenRect(*label)), 200);
        // Each label is drawn at the same spot, so the old one must be gone before the next count,
        // or its pixels would be added.
        GameObject::Destroy(&label->gameObject());
        Step();
    }
}

TEST_F(LabelTest, AlphaFadesTheTextWithoutRemeasuring) {
    UILabel* label = UITools::AddLabel(*root_, "Fade", "Fade me", 40, 0);
    const Vector2 size = label->size();
    Step();
    // Counted while opaque, because a count of 0 later proves nothing unless the text was visible
    // before.
    const int full = Ink(ScreenRect(*label));
    label->SetAlpha(0);
    Step();
    EXPECT_GT(full, 100);
    EXPECT_EQ(Ink(ScreenRect(*label)), 0);
    EXPECT_EQ(label->size(), size);
}

// A list cell relabelled as it scrolls: each number it shows is its own, and one it
// showed before comes back from the text cache, size and all, with no picture made.
TEST_F(LabelTest, ARelabelledNumberShowsItsOwnTextAndReusesItsEarlierPicture) {
    UILabel* label = UITools::AddLabel(*root_, "Number", "12", 46, 0);
    label->SetEffect(TextEffect::Outline, {0, 0, 0, 1});
    Step();
    const Vector2 twelve = label->size();
    const Rect box = ScreenRect(*label);
    const PixelBuffer first = Frame();
    // Compares pixels exactly, but only inside the box "12" had, even while another number is
    // showing.
    const auto sameAsFirst = [&] {
        const PixelBuffer now = Frame();
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y)
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x)
                if (!(now.At(x, y) == first.At(x, y))) return false;
        return true;
    };
    label->SetText("18");
    Step();
    EXPECT_FALSE(sameAsFirst());
    // Read once "12" and "18" have both been drawn, so going back to "12" must leave the count as
    // it is.
    const std::size_t pictures = text().CacheSize();
    label->SetText("12");
    EXPECT_EQ(label->size(), twelve);
    Step();
    EXPECT_TRUE(sameAsFirst());
    EXPECT_EQ(text().CacheSize(), pictures);
    label->SetText("123");
    EXPECT_GT(label->width(), twelve.x);
}

}  // namespace
}  // namespace engine
