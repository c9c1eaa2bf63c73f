/*
 * Renders small panel and sprite scenes and probes single pixels to check clipping, fading,
 * filling and transforms. Each test sets up its widgets, steps a frame so the changes are drawn,
 * and compares the colour at chosen UI points with a plain or blended colour. The probes lie on
 * both sides of an expected edge, so a rectangle that is too large fails as surely as one that is
 * too small.
 */
#include <gtest/gtest.h>

#include "UITest.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITools.h"

namespace engine {
namespace {

using test::ColourNear;
using test::ToRgba;

class WidgetRenderTest : public test::UITest {
protected:
    // Takes a UI point, not a pixel: (90, 90) reads the pixel at (450, 550).
    Rgba At(Vector2 ui) {
        const Vector2 s = ScreenOf(ui);
        return Frame().At(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    // The colour expected when `over` covers `under` with the given total opacity.
    static Rgba Mix(Color under, Color over, float alpha) {
        return ToRgba(Color::Lerp(under, over, alpha));
    }

    static constexpr Color kRed{1, 0, 0, 1};
    static constexpr Color kWhite{1, 1, 1, 1};
};

TEST_F(WidgetRenderTest, ClippingPanelCutsItsWidgetsToTheClipRectangle) {
    UIPanel* panel = UITools::AddPanel(*root_, "Clip", 1);
    panel->SetClipping(UIClipping::Clip);
    panel->SetClipRegion({0, 0}, {200, 200});
    // Moving the panel and the offset the other way keeps the rectangle on screen.
    panel->transform().SetLocalPosition({0, 30, 0});
    panel->SetClipOffset({0, -30});
    // Its centre at -30 cancels the panel's 30, so the sprite covers -200 to 200 on screen. At 110
    // it would still be red if the clip did not cut it at 100.
    Solid(panel->gameObject(), "Big", kRed, {0, -30}, {400, 400}, 0);
    Step();
    EXPECT_TRUE(ColourNear(At({90, 90}), ToRgba(kRed)));
    EXPECT_TRUE(ColourNear(At({-90, -90}), ToRgba(kRed)));
    EXPECT_TRUE(ColourNear(At({110, 0}), ToRgba(kBackground)));
    EXPECT_TRUE(ColourNear(At({0, -110}), ToRgba(kBackground)));
    // In panel space the clip runs from y -130 to 70, because the offset moves its centre to -30.
    // So -120 is inside and 120 is outside.
    EXPECT_TRUE(panel->IsVisible(panel->transform().TransformPoint({0, -120, 0})));
    EXPECT_FALSE(panel->IsVisible(panel->transform().TransformPoint({0, 120, 0})));
}

TEST_F(WidgetRenderTest, PanelAndWidgetAlphaFadeEverythingBelow) {
    UIPanel* panel = UITools::AddPanel(*root_, "Fade", 1);
    panel->SetAlpha(0.5f);
    UISprite* parent = Solid(panel->gameObject(), "Parent", kWhite, {-100, 0}, {100, 100}, 0);
    parent->SetAlpha(0.5f);
    // Placed 200 to the right of its parent, the child lands at x 100, clear of the parent's own
    // square.
    Solid(parent->gameObject(), "Child", kWhite, {200, 0}, {100, 100}, 0);
    Step();
    EXPECT_TRUE(ColourNear(At({-100, 0}), Mix(kBackground, kWhite, 0.25f)));
    // The child sets no alpha of its own, so its 0.25 is inherited: 0.5 from the panel times 0.5
    // from the parent.
    EXPECT_TRUE(ColourNear(At({100, 0}), Mix(kBackground, kWhite, 0.25f)));
    panel->SetAlpha(1);
    parent->SetAlpha(1);
    Step();
    EXPECT_TRUE(ColourNear(At({100, 0}), ToRgba(kWhite)));
}

TEST_F(WidgetRenderTest, FilledSpritesShowTheFilledPart) {
    struct Case {
        const char* name;
        FillMethod method;
        FillOrigin origin;
        float amount;
        Vector2 filled, empty;
    };
    // The gauge spans -100 to 100 both ways. A quarter from the right therefore fills x 50 to 100,
    // with 85 inside and 40 outside; a radial quarter from the top runs clockwise and fills the
    // upper right.
    const Case cases[] = {
        {"left half", FillMethod::Horizontal, FillOrigin::Left, 0.5f, {-50, 0}, {50, 0}},
        {"right quarter", FillMethod::Horizontal, FillOrigin::Right, 0.25f, {85, 0}, {40, 0}},
        {"bottom half", FillMethod::Vertical, FillOrigin::Bottom, 0.5f, {0, -50}, {0, 50}},
        {"radial quarter", FillMethod::Radial360, FillOrigin::Top, 0.25f, {40, 40}, {-40, 40}},
    };
    UISprite* sprite = Solid(*root_, "Gauge", kRed, {}, {200, 200}, 1);
    sprite->SetType(UISpriteType::Filled);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same sprite serves all the cases, so each one sets method, origin and amount afresh.
        sprite->SetFillMethod(c.method);
        sprite->SetFillOrigin(c.origin);
        sprite->SetFillAmount(c.amount);
        Step();
        EXPECT_TRUE(ColourNear(At(c.filled), ToRgba(kRed)));
        EXPECT_TRUE(ColourNear(At(c.empty), ToRgba(kBackground)));
    }
}

TEST_F(WidgetRenderTest, PivotRotationAndScaleMoveTheRectangle) {
    UISprite* bar = Solid(*root_, "Bar", kRed, {}, {300, 40}, 1);
    bar->SetPivot(Pivot::Left);
    Step();
    EXPECT_TRUE(ColourNear(At({250, 0}), ToRgba(kRed)));
    // With a left pivot the bar covers x 0 to 300. Around a centred pivot it would cover -150 to
    // 150, and this point would be red.
    EXPECT_TRUE(ColourNear(At({-50, 0}), ToRgba(kBackground)));
    bar->transform().SetLocalRotation(90);
    Step();
    // Turning by 90 is counter-clockwise, so the bar now points up from its pivot.
    EXPECT_TRUE(ColourNear(At({0, 250}), ToRgba(kRed)));
    EXPECT_TRUE(ColourNear(At({250, 0}), ToRgba(kBackground)));
    // The rotation is undone first, so that the mirrored scale is tested alone and flips the bar
    // to x -300 to 0.
    bar->transform().SetLocalRotation(0);
    bar->transform().SetLocalScale({-1, 1, 1});
    Step();
    EXPECT_TRUE(ColourNear(At({-250, 0}), ToRgba(kRed)));
    EXPECT_TRUE(ColourNear(At({250, 0}), ToRgba(kBackground)));
}

}  // namespace
}  // namespace engine
