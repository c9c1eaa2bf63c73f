/*
 * Checks that anchored widgets follow the screen and each other. The tests set anchors on sprites,
 * change the output with Screen::FitOutput and then call Step, after which the new layout is read.
 * BoxOf turns a widget's world corners into pixels, so edges can be compared directly with
 * Screen::width and Screen::height. The first test also samples a rendered frame, to tie the
 * computed layout to what is drawn.
 */
#include <gtest/gtest.h>

#include "UITest.h"
#include "engine/ui/UITools.h"
#include "engine/view/Camera.h"
#include "engine/view/Screen.h"

namespace engine {
namespace {

using AnchorTest = test::UITest;

// Screen rectangle of a widget: left, top, right, bottom in screen pixels.
struct ScreenBox {
    float left, top, right, bottom;
};

// Uses the camera of the widget's own layer. Corners 0 and 2 are opposite ones, bottom left and
// top right, which is enough for an upright box. Screen y grows downwards, so top is the smaller
// number.
ScreenBox BoxOf(const UIWidget& widget) {
    const Camera* camera = Camera::ForLayer(widget.gameObject().layer());
    const auto corners = widget.worldCorners();
    const Vector3 bottomLeft = camera->WorldToScreenPoint(corners[0]);
    const Vector3 topRight = camera->WorldToScreenPoint(corners[2]);
    return {bottomLeft.x, topRight.y, topRight.x, bottomLeft.y};
}

TEST_F(AnchorTest, EdgesFollowTheScreenAndOtherWidgetsAfterAResize) {
    // A close button 20 px in from the top-right corner, a bar across the bottom with 10 px
    // margins, and a badge on the button's left edge.
    UISprite* close = Solid(*root_, "Close", {1, 0, 0, 1}, {}, {80, 80}, 1);
    close->SetPivot(Pivot::TopRight);
    close->SetRightAnchor(UIAnchor::ToScreen(1, -20));
    close->SetTopAnchor(UIAnchor::ToScreen(1, -20));
    UISprite* bar = Solid(*root_, "Bar", {0, 1, 0, 1}, {}, {100, 60}, 1);
    bar->SetPivot(Pivot::Bottom);
    // The empty fourth anchor leaves the top edge free, so the bar keeps its height of 60 while
    // the left and right anchors stretch its width.
    bar->SetAnchors(UIAnchor::ToScreen(0, 10), UIAnchor::ToScreen(0, 0), UIAnchor::ToScreen(1, -10),
                    {});
    UISprite* badge = Solid(*root_, "Badge", {0, 0, 1, 1}, {}, {30, 30}, 2);
    badge->SetLeftAnchor(UIAnchor::ToWidget(*close, 0, -5));
    // Halfway up the button. With one edge anchored on each axis, the badge is moved and not
    // stretched.
    badge->SetBottomAnchor(UIAnchor::ToWidget(*close, 0.5f));

    struct Case {
        int outputWidth, outputHeight;
    };
    for (const Case c : {Case{720, 1280}, Case{1125, 1280}, Case{720, 1600}, Case{360, 640}}) {
        SCOPED_TRACE(std::to_string(c.outputWidth) + "x" + std::to_string(c.outputHeight));
        Screen::FitOutput(c.outputWidth, c.outputHeight);
        Step();
        // Expected values come from the size Screen reports, not from the output size passed in.
        const float w = static_cast<float>(Screen::width());
        const float h = static_cast<float>(Screen::height());
        const ScreenBox closeBox = BoxOf(*close);
        EXPECT_NEAR(closeBox.right, w - 20, 0.01f);
        EXPECT_NEAR(closeBox.top, 20, 0.01f);
        // The 20 px margin plus the unchanged width of 80.
        EXPECT_NEAR(closeBox.left, w - 100, 0.01f);
        const ScreenBox barBox = BoxOf(*bar);
        EXPECT_NEAR(barBox.left, 10, 0.01f);
        EXPECT_NEAR(barBox.right, w - 10, 0.01f);
        EXPECT_NEAR(barBox.bottom, h, 0.01f);
        EXPECT_NEAR(barBox.top, h - 60, 0.01f);
        const ScreenBox badgeBox = BoxOf(*badge);
        EXPECT_NEAR(badgeBox.left, closeBox.left - 5, 0.01f);
        EXPECT_NEAR(badgeBox.bottom, (closeBox.top + closeBox.bottom) / 2, 0.01f);
        // The frame shows them where the layout says.
        const PixelBuffer frame = Frame();
        EXPECT_EQ(frame.width, Screen::width());
        // 30 px from the right and from the top is inside the button, which covers 20 to 100 on
        // both axes. 15 px from the right falls in its margin, where the background must show.
        EXPECT_TRUE(test::ColourNear(frame.At(static_cast<int>(w) - 30, 30), {255, 0, 0, 255}));
        EXPECT_TRUE(
            test::ColourNear(frame.At(static_cast<int>(w) - 15, 30), test::ToRgba(kBackground)));
        EXPECT_TRUE(test::ColourNear(frame.At(12, static_cast<int>(h) - 2), {0, 255, 0, 255}));
    }
}

TEST_F(AnchorTest, ClearedAnchorsLeaveTheWidgetWhereItIs) {
    UISprite* sprite = Solid(*root_, "S", {1, 1, 1, 1}, {}, {50, 50}, 0);
    sprite->SetLeftAnchor(UIAnchor::ToScreen(0, 25));
    Step();
    // The root's left edge is at -360, then come the 25 px margin and half the width of 50, as the
    // position is the sprite's centre: -310.
    EXPECT_NEAR(sprite->transform().localPosition().x, -360 + 25 + 25, 0.01f);
    sprite->ClearAnchors();
    // A new width after the anchors are gone: the sprite must still be at -310.
    Screen::FitOutput(1000, 1280);
    Step();
    EXPECT_NEAR(sprite->transform().localPosition().x, -360 + 25 + 25, 0.01f);
    EXPECT_FALSE(sprite->isAnchored());
}

}  // namespace
}  // namespace engine
