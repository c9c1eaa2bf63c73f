/*
 * Covers four separate pieces: typing into a UIInput, events of an Animation clip, scrolling in a
 * UITextList and the fitting of a UIRoot. They share the UITest fixture but no objects. Input and
 * clip time move on only with Step, whereas the text list and the root are checked straight after
 * each call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UITest.h"
#include "engine/core/Behaviour.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITextList.h"
#include "engine/ui/UITools.h"
#include "engine/view/Screen.h"

namespace engine {
namespace {

class InputFieldTest : public test::UITest {
protected:
    // Each press and each release gets a frame of its own, so the field sees every key go down and
    // up separately, and in order.
    void Type(std::initializer_list<SDL_Keycode> keys) {
        for (SDL_Keycode key : keys) {
            input().QueueKey(key, true);
            Step();
            input().QueueKey(key, false);
            Step();
        }
    }
};

TEST_F(InputFieldTest, AClickedFieldTakesDigitsAndSubmitsOnReturn) {
    UISprite* box = Solid(*root_, "StageInput", Color::white(), {0, 0}, {200, 60}, 1);
    UILabel* text = UITools::AddLabel(box->gameObject(), "Text", "", 30, 2);
    auto* field = box->gameObject().AddComponent<UIInput>();
    field->SetLabel(text);
    std::vector<std::string> submitted;
    field->onSubmit = [&](const std::string& value) { submitted.push_back(value); };
    Step();

    Type({SDLK_1});
    EXPECT_EQ(field->value(), "");  // not selected yet
    ASSERT_TRUE(InputDriver::Tap("StageInput"));
    EXPECT_TRUE(field->isSelected());
    // The letter is refused and the backspace removes the keypad 5, which leaves "12.-".
    // Characters are filtered one by one; the text as a whole need not be a valid number.
    Type({SDLK_1, SDLK_2, SDLK_a, SDLK_PERIOD, SDLK_KP_5, SDLK_BACKSPACE, SDLK_MINUS});
    EXPECT_EQ(field->value(), "12.-");
    EXPECT_EQ(text->text(), "12.-");
    Type({SDLK_RETURN});
    EXPECT_EQ(submitted, std::vector<std::string>{"12.-"});
    EXPECT_FALSE(field->isSelected());

    // The limit also holds for values set from code, and the end is cut off.
    field->SetCharacterLimit(3);
    field->SetValue("98765");
    EXPECT_EQ(field->value(), "987");
}

// Records the clip events that reach its object.
class EventLog : public Behaviour {
public:
    // The captured name points at a string literal, which outlives the loop.
    EventLog() {
        for (const char* name : {"Half", "End"})
            RegisterMethod(name, [this, name] { calls.emplace_back(name); });
    }
    std::vector<std::string> calls;
};

using AnimationClipTest = test::UITest;

TEST_F(AnimationClipTest, EventsFireOncePerPassAndAClipStopsAtItsEnd) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 0.5f;
    // Added out of order on purpose: events must fire by time, not in the order they were added.
    clip->AddEvent({0.5f, "End"});
    clip->AddEvent({0.25f, "Half"});
    for (const bool loop : {false, true}) {
        clip->loop = loop;
        GameObject* object = GameObject::Create(loop ? "Looping" : "Once");
        // Kept inactive while it is put together, so the log and the clip are in place when
        // activation starts playback.
        object->SetActive(false);
        auto* log = object->AddComponent<EventLog>();
        auto* animation = object->AddComponent<Animation>();
        animation->SetClip(clip);
        object->SetActive(true);
        EXPECT_TRUE(animation->isPlaying());
        // 55 frames are about 0.92 s. The single pass ends at 0.5 s after Half and End; the loop
        // reaches Half again at 0.75 s, but not its second End at 1 s.
        Step(55);
        const std::vector<std::string> once{"Half", "End"};
        const std::vector<std::string> again{"Half", "End", "Half"};
        EXPECT_EQ(log->calls, loop ? again : once);
        EXPECT_EQ(animation->isPlaying(), loop);
        object->SetActive(false);
        EXPECT_FALSE(animation->isPlaying());
    }
}

TEST_F(AnimationClipTest, ATextListShowsItsParagraphsFromTheScrolledLine) {
    UILabel* label = UITools::AddLabel(*root_, "Notes", "built text", 30, 1);
    auto* list = label->gameObject().AddComponent<UITextList>();
    list->SetTextLabel(label);
    // Attaching the label doesn't clear the text it was built with; the first Add replaces it.
    EXPECT_EQ(label->text(), "built text");
    list->SetParagraphHistory(2);
    // With a history of two, the third Add pushes out "one". A paragraph counts as one entry even
    // when it has two lines.
    for (const char* paragraph : {"one", "two\nthree", "four"}) list->Add(paragraph);
    ASSERT_EQ(list->paragraphCount(), 2u);
    EXPECT_EQ(list->paragraph(0), "two\nthree");
    EXPECT_EQ(label->text(), "two\nthree\nfour");
    list->SetScrollValue(0.5f);
    EXPECT_EQ(label->text(), "three\nfour");
    list->SetScrollValue(7);
    EXPECT_EQ(list->scrollValue(), 1);
    EXPECT_EQ(label->text(), "four");
}

TEST_F(AnimationClipTest, AUIRootFitsTheEdgeItIsToldTo) {
    Screen::SetDesignSize(720, 1280);
    Screen::SetSize(1440, 1280);  // twice as wide as the design shape
    auto* fitted = root_->GetComponent<UIRoot>();
    ASSERT_NE(fitted, nullptr);
    // Fitting the width alone puts the 720 design width on 1440 pixels, a factor of 2, so the
    // height of 1280 spans 640. The other three settings keep the full 1280. The expected scale
    // maps that span to 2 world units.
    const struct {
        bool width, height;
        float spanned;  // screen pixels the root spans vertically
    } cases[] = {{false, false, 1280}, {true, true, 1280}, {false, true, 1280}, {true, false, 640}};
    for (const auto& c : cases) {
        fitted->SetFit(c.width, c.height);
        EXPECT_FLOAT_EQ(fitted->transform().localScale().y, 2 / c.spanned) << c.width << c.height;
    }
    fitted->SetFit(false, false);
    // The screen size is global state, so it is put back for the tests that follow.
    Screen::Reset();
}

}  // namespace
}  // namespace engine
