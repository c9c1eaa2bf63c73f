/*
 * Checks that drawing and hit testing agree on which widget is in front. Sprites overlap across
 * panels and depths; at each probe point the colour in the rendered frame must be that of the
 * object a raycast returns. A second test covers the same rule for a dimming overlay, which must
 * both darken a button and keep taps from it.
 */
#include <gtest/gtest.h>

#include <string>

#include "UITest.h"
#include "engine/input/HitTest.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITools.h"

namespace engine {
namespace {

class DrawAndHitOrderTest : public test::UITest {
protected:
    // The object whose colour the frame shows at the point must be the one hit there.
    void ExpectAgreement(Vector2 ui) {
        SCOPED_TRACE(std::to_string(ui.x) + "," + std::to_string(ui.y));
        const Vector2 screen = ScreenOf(ui);
        const Rgba shown = Frame().At(static_cast<int>(screen.x), static_cast<int>(screen.y));
        HitTest hits;
        const std::optional<PointerHit> hit = hits.Raycast(screen);
        // A failed ASSERT leaves only this helper, so the caller goes on with its next point.
        ASSERT_TRUE(hit.has_value());
        const auto* sprite = hit->object->GetComponent<UISprite>();
        ASSERT_NE(sprite, nullptr);
        // Works only where the front sprite is opaque and its colour is unlike that of its
        // neighbours.
        EXPECT_TRUE(test::ColourNear(shown, test::ToRgba(sprite->color()))) << hit->object->name();
    }
};

TEST_F(DrawAndHitOrderTest, FrontMostWidgetIsDrawnAndTapped) {
    UIPanel* low = UITools::AddPanel(*root_, "Low", 1);
    UIPanel* high = UITools::AddPanel(*root_, "High", 2);
    // Created in an order that differs from the draw order on purpose.
    Solid(high->gameObject(), "HighBack", {0, 0, 1, 1}, {0, 0}, {200, 200}, 0);
    // The panel's depth counts before the widget's: at 50 this sprite is still behind HighBack,
    // which has 0 in the higher panel. The point (5, 5) lies on both.
    Solid(low->gameObject(), "LowTop", {1, 0, 0, 1}, {100, 0}, {200, 200}, 50);
    Solid(high->gameObject(), "HighFront", {0, 1, 0, 1}, {-100, 0}, {200, 200}, 5);
    // Same depth as its child LowChild. Where they overlap, as at (50, 150), drawing and hit
    // testing must settle the tie in the same way.
    UISprite* nested = Solid(low->gameObject(), "LowBase", {1, 1, 0, 1}, {0, 150}, {400, 200}, 10);
    Solid(nested->gameObject(), "LowChild", {1, 0, 1, 1}, {50, 0}, {100, 100}, 10);
    Step();
    for (Vector2 point : {Vector2{5, 5}, Vector2{-150, 5}, Vector2{150, 5}, Vector2{-50, 40},
                          Vector2{50, 60}, Vector2{-150, 170}, Vector2{50, 150}, Vector2{160, 200}})
        ExpectAgreement(point);
}

TEST_F(DrawAndHitOrderTest, BlockingOverlayTakesTheTapsBehindIt) {
    UIButton* button = UITools::AddButton(*root_, "PlayButton", "white", {200, 100}, 1);
    std::string clicked;
    button->SetHandler([&clicked](const std::string& name) { clicked = name; });
    UIPanel* popup = UITools::AddPanel(*root_, "Popup", 10);
    // Covers the whole 720 x 1280 screen. Half-transparent black turns the white button into 128
    // grey, and transparency doesn't let taps through.
    Solid(popup->gameObject(), "Dim", {0, 0, 0, 0.5f}, {}, {720, 1280}, 0);
    Step();
    EXPECT_FALSE(InputDriver::Tap("PlayButton"));
    EXPECT_TRUE(clicked.empty());
    // The dim sprite draws over the button, as it is hit over it.
    EXPECT_TRUE(test::ColourNear(Frame().At(360, 640), {128, 128, 128, 255}));
    // Once the popup is inactive the tap gets through at once, with no Step between.
    popup->gameObject().SetActive(false);
    EXPECT_TRUE(InputDriver::Tap("PlayButton"));
    EXPECT_EQ(clicked, "PlayButton");
}

}  // namespace
}  // namespace engine
