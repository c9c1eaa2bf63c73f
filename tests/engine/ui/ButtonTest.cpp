/*
 * Taps and presses buttons through InputDriver and checks the clicks, states and looks that
 * follow. The fixture puts two buttons in a popup panel and gives them one shared handler, which
 * logs the name of the clicked button in clicks_. Colours are read from a rendered frame, so the
 * tints are checked as drawn and not just as set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITest.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITools.h"

namespace engine {
namespace {

class ButtonTest : public test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        GameObject& panel = UITools::AddPanel(*root_, "Popup", 5)->gameObject();
        ok_ = UITools::AddButton(panel, "OkButton", "white", {200, 80}, 1, "OK");
        ok_->GetComponent<UISprite>()->SetColor({0, 0, 1, 1});
        cancel_ = UITools::AddButton(panel, "CancelButton", "white", {200, 80}, 1, "Cancel");
        // 200 lower, with buttons 80 high, so the two don't overlap.
        cancel_->transform().SetLocalPosition({0, -200, 0});
        // Runs after both buttons exist, so that the handler reaches both.
        UIButton::SetHandlerInChildren(
            *root_, [this](const std::string& name) { clicks_.push_back(name); });
    }

    UIButton* ok_ = nullptr;
    UIButton* cancel_ = nullptr;
    std::vector<std::string> clicks_;
};

TEST_F(ButtonTest, ClickByNameReachesTheScreenHandler) {
    EXPECT_TRUE(InputDriver::Tap("OkButton"));
    EXPECT_TRUE(InputDriver::Tap("Popup/CancelButton"));
    // The caption has no collider: a tap on it lands on the button.
    GameObject* caption = ok_->gameObject().FindChild("Label");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetComponent<UILabel>()->text(), "OK");
    // Tap reports whether the named object itself was hit. Here it returns false, yet the button
    // under the caption is clicked, which gives the third entry in the log.
    EXPECT_FALSE(InputDriver::Tap(*caption));
    EXPECT_EQ(clicks_, (std::vector<std::string>{"OkButton", "CancelButton", "OkButton"}));
}

TEST_F(ButtonTest, PressedTintShowsWhileHeldAndNotInteractableIgnoresClicks) {
    const Vector2 at = ScreenOf({0, 0});
    InputDriver::Press(at);
    EXPECT_EQ(ok_->state(), UIButton::State::Pressed);
    // 80 pixels right of the centre is still on the button, 100 to each side, but clear of the
    // caption.
    const Rgba pressed = Frame().At(static_cast<int>(at.x) + 80, static_cast<int>(at.y));
    EXPECT_TRUE(test::ColourNear(pressed, {0, 0, 184, 255}));
    InputDriver::Release(at);
    // The pointer is still over the button after the release, so it goes to Hover, which shows the
    // plain colour.
    EXPECT_EQ(ok_->state(), UIButton::State::Hover);
    EXPECT_TRUE(test::ColourNear(Frame().At(static_cast<int>(at.x) + 80, static_cast<int>(at.y)),
                                 {0, 0, 255, 255}));

    ok_->SetInteractable(false);
    // A disabled button is still hit and takes the tap, but no click is logged.
    EXPECT_TRUE(InputDriver::Tap("OkButton"));
    EXPECT_EQ(ok_->state(), UIButton::State::Disabled);
    EXPECT_TRUE(test::ColourNear(Frame().At(static_cast<int>(at.x) + 80, static_cast<int>(at.y)),
                                 {0, 0, 128, 255}));
    ok_->SetInteractable(true);
    // The tints leave the sprite's own colour intact: enabling brings back exactly the blue from
    // SetUp.
    EXPECT_EQ(ok_->GetComponent<UISprite>()->color(), (Color{0, 0, 1, 1}));
    EXPECT_EQ(clicks_, (std::vector<std::string>{"OkButton"}));
}

TEST_F(ButtonTest, StateSpritesReplaceTheNormalOne) {
    ok_->SetPressedSprite("btn_pressed");
    // Setting a state sprite must not change the normal one, which is needed again on release.
    EXPECT_EQ(ok_->normalSprite(), "white");
    InputDriver::Press(ScreenOf({0, 0}));
    EXPECT_EQ(ok_->GetComponent<UISprite>()->spriteName(), "btn_pressed");
    InputDriver::Release(ScreenOf({0, 0}));
    EXPECT_EQ(ok_->GetComponent<UISprite>()->spriteName(), "white");
}

}  // namespace
}  // namespace engine
