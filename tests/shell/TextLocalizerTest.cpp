/*
 * Checks that text from the localizing table reaches labels in the current language and follows a
 * change of it. A fixture row with three languages feeds TextLocalizer, which picks an override or
 * the formatted row text and passes it to its LabelText and to a UILabel on the same object. A
 * language change reaches the localizers through a subscriber list, so their lifetime matters too.
 * The last tests cover LabelText's line breaks and the text list that is filled each time it is
 * shown.
 */
#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITextList.h"
#include "shell/text/AddUITextList.h"
#include "shell/text/TextLocalizer.h"

namespace {

using Language = TableDataManager::Language;

class TextLocalizerTest : public shell_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TableDataManager& t = *TableDataManager::Instance();
        // The table is one shared instance, so its rows are kept here and put back in TearDown;
        // otherwise other tests would see only row 37.
        saved = t.m_LocalizingData;
        t.m_LocalizingData.clear();
        LocalizingT row;
        row.index = 37;
        row.kor = "안녕";
        row.eng = "Hello";
        // The row holds a backslash followed by n, two characters, which the label must show as
        // one line break.
        row.ja = "A\\nB";
        t.m_LocalizingData.push_back(row);
        t.currentLanguage = Language::EN;
    }
    void TearDown() override {
        TableDataManager::Instance()->m_LocalizingData = saved;
        TableDataManager::Instance()->currentLanguage = Language::EN;
        EngineTest::TearDown();
    }

    TextLocalizer* Make(const std::string& format, std::vector<TextLocalizer::OverrideTextPair> o,
                        bool active = true) {
        auto* object = engine::GameObject::Create("Label");
        // The localizer writes its text when the object is shown, so the index, format and
        // overrides are set first. With active false the object is never shown and its label stays
        // empty.
        object->SetActive(false);
        auto* localizer = object->AddComponent<TextLocalizer>();
        localizer->TextIndex = 37;
        localizer->format = format;
        localizer->OverrideText = std::move(o);
        object->SetActive(active);
        return localizer;
    }

    std::vector<LocalizingT> saved;
};

TEST_F(TextLocalizerTest, LabelsRefreshOnALanguageChangeEvenWhenInactive) {
    TextLocalizer* plain = Make("", {});
    // The row text replaces {0}, so English gives "Hello!". The Korean override is shown as it is,
    // without the format: "override", not "override!".
    TextLocalizer* shout = Make("{0}!", {{Language::KO, "override"}});
    TextLocalizer* hidden = Make("", {}, false);
    EXPECT_EQ(plain->label.text(), "Hello");
    EXPECT_EQ(shout->label.text(), "Hello!");
    EXPECT_EQ(hidden->label.text(), "");

    TableDataManager::Instance()->LocalTextSetting("ko");
    EXPECT_EQ(plain->label.text(), "안녕");
    EXPECT_EQ(shout->label.text(), "override");
    // This object was never active, so the text can only have come from the language change.
    EXPECT_EQ(hidden->label.text(), "안녕");

    TableDataManager::Instance()->LocalTextSetting("ja");
    EXPECT_EQ(shout->label.text(), "A\nB!");
    EXPECT_EQ(plain->label.text(), "A\nB");
}

TEST_F(TextLocalizerTest, TheWidgetLabelBesideItShowsTheTextInEveryLanguage) {
    auto* object = engine::GameObject::Create("Title");
    object->SetActive(false);
    auto* shown = object->AddComponent<engine::UILabel>();
    auto* localizer = object->AddComponent<TextLocalizer>();
    localizer->TextIndex = 37;
    localizer->OverrideText = {{Language::KO, "override"}};
    object->SetActive(true);
    EXPECT_EQ(shown->text(), "Hello");

    TableDataManager::Instance()->LocalTextSetting("ko");
    EXPECT_EQ(shown->text(), "override");
    TableDataManager::Instance()->LocalTextSetting("ja");
    EXPECT_EQ(shown->text(), "A\nB");
}

TEST_F(TextLocalizerTest, AMissingRowShowsThePlaceholderAndDestroyedLabelsUnsubscribe) {
    TextLocalizer* missing = Make("", {});
    missing->TextIndex = 99;
    // Setting TextIndex alone doesn't refresh the label; SetText has to run again.
    missing->SetText();
    EXPECT_EQ(missing->label.text(), "NULL Data");
    const std::size_t before = TextLocalizer::SubscriberCount();
    engine::GameObject::Destroy(&missing->gameObject());
    Frames(1);
    EXPECT_EQ(TextLocalizer::SubscriberCount(), before - 1);
    // Walks the remaining subscribers once more; a destroyed localizer still on the list would be
    // used here.
    TextLocalizer::LocalSet();
}

TEST(LabelTextTest, TurnsBackslashNIntoLineBreaks) {
    struct Case {
        const char* given;
        const char* shown;
    };
    // Only backslash n is turned. A lone backslash at the end and backslash t stay as given.
    const Case cases[] = {
        {"A\\nB", "A\nB"}, {"\\n\\n", "\n\n"}, {"end\\", "end\\"}, {"a\\tb", "a\\tb"}, {"", ""}};
    for (const Case& c : cases) {
        LabelText label;
        // Starting from "x" makes the empty case prove that an empty text replaces an old one.
        label.Set("x");
        label.Set(c.given);
        EXPECT_EQ(label.text(), c.shown) << c.given;
    }
    LabelText label;
    EXPECT_TRUE(label.Set("A\\nB"));
    EXPECT_TRUE(label.Set("A\\nB"));  // stored text differs from the one given
    // Given in its stored form, the text equals what the label holds, so Set reports no change.
    EXPECT_FALSE(label.Set("A\nB"));
}

TEST_F(TextLocalizerTest, ATextListGetsItsBuiltTextOnEveryShowAndScrollsToTheTop) {
    engine::GameObject* object = engine::GameObject::Create("Notes");
    object->SetActive(false);
    auto* label = object->AddComponent<engine::UILabel>();
    label->SetText("Line one\\nLine two");
    auto* list = object->AddComponent<engine::UITextList>();
    list->SetTextLabel(label);
    auto* adder = object->AddComponent<AddUITextList>();
    object->SetActive(true);
    EXPECT_EQ(adder->m_UITextList, list);
    EXPECT_EQ(adder->m_Text, "Line one\nLine two");
    ASSERT_EQ(list->paragraphCount(), 1u);

    list->SetScrollValue(1);
    EXPECT_EQ(label->text(), "Line two");
    object->SetActive(false);
    object->SetActive(true);
    // Showing the object again appends the text once more, so two paragraphs of two lines make the
    // four lines below.
    ASSERT_EQ(list->paragraphCount(), 2u);
    // The scroll was at 1 before the object was hidden; each show takes it back to the top.
    EXPECT_EQ(list->scrollValue(), 0);
    EXPECT_EQ(label->text(), "Line one\nLine two\nLine one\nLine two");
}

}  // namespace
