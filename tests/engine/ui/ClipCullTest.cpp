#include <gtest/gtest.h>

#include <string>

#include "UITest.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITools.h"

namespace engine {
namespace {

using test::ColourNear;
using test::ToRgba;

// Widgets wholly outside the clip of their panel are skipped before their pictures are
// made; a widget with any part inside still draws.
class ClipCullTest : public test::UITest {
protected:
    static constexpr Color kRed{1, 0, 0, 1};

    void SetUp() override {
        UITest::SetUp();
        // A 200 x 200 clip at the centre of the screen, the panel and its offset moved the
        // way a scroll view moves them.
        panel_ = UITools::AddPanel(*root_, "Clip", 1);
        panel_->SetClipping(UIClipping::Clip);
        panel_->SetClipRegion({0, 0}, {200, 200});
        panel_->transform().SetLocalPosition({0, 300, 0});
        panel_->SetClipOffset({0, -300});
    }
    // `ui` in root space, placed under the panel.
    void Place(UIWidget& widget, Vector2 ui) {
        widget.transform().SetLocalPosition({ui.x, ui.y - 300, 0});
    }
    Rgba At(Vector2 ui) {
        const Vector2 s = ScreenOf(ui);
        return Frame().At(static_cast<int>(s.x), static_cast<int>(s.y));
    }

    UIPanel* panel_ = nullptr;
};

TEST_F(ClipCullTest, OnlyWidgetsWhollyOutsideTheClipAreSkipped) {
    const struct {
        const char* what;
        Vector2 at;  // centre of a 40 x 40 sprite and of a label
        bool drawn;
    } cases[] = {
        {"inside", {0, 0}, true},
        {"across the top edge", {0, 105}, true},
        {"across a corner", {-110, -100}, true},
        {"just above", {0, 125}, false},
        {"beside", {-150, 0}, false},
        {"a screen below", {0, -1300}, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "cull_probe_" + std::to_string(n++);
        UISprite* sprite = UITools::AddSprite(panel_->gameObject(), name, name, {40, 40}, 0);
        Place(*sprite, c.at);
        UILabel* label = UITools::AddLabel(panel_->gameObject(), name, name, 12, 1);
        Place(*label, c.at);
        const std::size_t sprites = SceneTest::sprites().CachedCount();
        const std::size_t texts = text().CacheSize();
        Step();
        EXPECT_EQ(SceneTest::sprites().CachedCount(), sprites + (c.drawn ? 1 : 0));
        EXPECT_EQ(text().CacheSize(), texts + (c.drawn ? 1 : 0));
        GameObject::Destroy(&sprite->gameObject());
        GameObject::Destroy(&label->gameObject());
        Step();
    }
}

TEST_F(ClipCullTest, ASkippedWidgetDrawsOnceItComesIntoTheClip) {
    UISprite* sprite = Solid(panel_->gameObject(), "Red", kRed, {}, {40, 40}, 0, false);
    Place(*sprite, {0, 160});
    Step();
    EXPECT_TRUE(ColourNear(At({0, 90}), ToRgba(kBackground)));
    // Scrolled by 70: it now reaches 30 pixels into the clip.
    panel_->transform().SetLocalPosition({0, 230, 0});
    panel_->SetClipOffset({0, -230});
    Step();
    EXPECT_TRUE(ColourNear(At({0, 95}), ToRgba(kRed)));
    EXPECT_TRUE(ColourNear(At({0, 105}), ToRgba(kBackground)));
}

}  // namespace
}  // namespace engine
