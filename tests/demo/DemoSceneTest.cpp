/*
 * Builds the demo scene, renders it to PNG files and then drives it as a player would. A single
 * test runs in sequence: piece colours are sampled from the first frame, the stage list is
 * scrolled and read back, and two buttons are tapped last, with their names collected by a handler
 * installed at the start.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "SceneTest.h"
#include "board/view/BoardArt.h"
#include "demo/DemoScene.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWrapContent.h"

namespace engine {
namespace {

class DemoSceneTest : public test::SceneTest {
protected:
    static void SetUpTestSuite() { BoardArt::Register(sprites().placeholderArt()); }

    // Uses the folder named by PELORIN_DATA_DIR, or the system's temporary folder if that is
    // unset, and creates it where needed so that saving can't fail for lack of it.
    static std::filesystem::path OutputFolder() {
        const char* data = std::getenv("PELORIN_DATA_DIR");
        std::filesystem::path folder =
            data != nullptr ? data : std::filesystem::temp_directory_path();
        std::filesystem::create_directories(folder);
        return folder;
    }
};

TEST_F(DemoSceneTest, RendersAndAnswersTaps) {
    GameObject* root = demo::DemoScene::Build();
    std::vector<std::string> clicks;
    UIButton::SetHandlerInChildren(*root,
                                   [&clicks](const std::string& name) { clicks.push_back(name); });
    Step(2);
    const std::filesystem::path png = OutputFolder() / "ui-demo.png";
    ASSERT_TRUE(renderer().SavePng(png));
    std::printf("demo frame: %s\n", png.string().c_str());

    // The six pieces differ in colour from one another.
    const PixelBuffer frame = Frame();
    std::set<std::tuple<int, int, int>> colours;
    for (int i = 1; i <= 6; ++i) {
        const GameObject* piece = GameObject::Find("Pieces/Piece" + std::to_string(i));
        ASSERT_NE(piece, nullptr);
        const std::optional<Vector2> at = InputDriver::ScreenPointOf(*piece);
        ASSERT_TRUE(at.has_value());
        const Rgba c = frame.At(static_cast<int>(at->x), static_cast<int>(at->y));
        // Dividing by 32 leaves eight steps per channel, so 200 and 210 both become 6.
        // Near-identical shades therefore fall together in most cases, and six set entries mean
        // visibly different pieces.
        colours.insert({c.r / 32, c.g / 32, c.b / 32});
    }
    EXPECT_EQ(colours.size(), 6u);
    EXPECT_EQ(GameObject::Find("Row_0/Number")->GetComponent<UILabel>()->text(), "Stage 1");

    // The stage list scrolled far down still shows the right stages.
    auto* list = GameObject::Find("StageList/Content")->GetComponent<UIWrapContent>();
    // Indices fall as the list goes down: index 0 is Stage 1, so -20 brings up Stage 21.
    list->JumpToIndex(-20);
    Step();
    ASSERT_TRUE(renderer().SavePng(OutputFolder() / "ui-demo-scrolled.png"));
    std::set<std::string> shown;
    // Collected into a set because the rows are reused while scrolling, so child order says
    // nothing about stage order.
    for (std::size_t i = 0; i < list->gameObject().childCount(); ++i)
        shown.insert(
            list->gameObject().GetChild(i)->FindChild("Number")->GetComponent<UILabel>()->text());
    for (int stage = 21; stage <= 24; ++stage)
        EXPECT_TRUE(shown.contains("Stage " + std::to_string(stage)));

    EXPECT_TRUE(InputDriver::Tap("OkButton"));
    EXPECT_TRUE(InputDriver::Tap("ShopButton"));
    // Compares the whole list, so a missing, doubled or swapped click fails.
    EXPECT_EQ(clicks, (std::vector<std::string>{"OkButton", "ShopButton"}));
}

}  // namespace
}  // namespace engine
