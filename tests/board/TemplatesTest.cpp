/*
 * Checks that the piece and panel template tables cover their enums and that a bad table is logged
 * without losing what was loaded before. The plain tests call LoadTemplates with no path and walk
 * the enums, so a kind added without a table entry fails here. The fixture tests move the resource
 * root to a temporary folder, write a small table there and compare both the log and the resulting
 * templates. LoadTemplates has to succeed before a template is looked up, hence the ASSERT at each
 * first load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "TempFolder.h"
#include "board/items/ItemManager.h"
#include "board/panels/PanelManager.h"
#include "data/enums/EnumTable.h"
#include "engine/base/Log.h"
#include "engine/io/Resources.h"

namespace {

TEST(TemplatesTest, EveryPieceKindHasATemplate) {
    ItemManager items;
    ASSERT_TRUE(items.LoadTemplates());
    for (const EnumEntry& entry : EnumTable::Entries<ItemType>()) {
        const auto type = static_cast<ItemType>(entry.value);
        // These two enum entries are exempt from the template rule. Any other value added to
        // ItemType must get a table entry with at least one sprite.
        if (type == ItemType::None || type == ItemType::CondItem_Last) continue;
        SCOPED_TRACE(std::string(entry.name));
        const ItemObj* obj = items.GetTemplate(type);
        // A missing kind ends the test here, since the next line dereferences the pointer. The
        // trace above names the kind.
        ASSERT_NE(obj, nullptr);
        EXPECT_FALSE(obj->sprites.empty());
        EXPECT_NE(items.CreateItem(type), nullptr);
    }
}

TEST(TemplatesTest, PieceFlagsKeepTheBoardRules) {
    ItemManager items;
    ASSERT_TRUE(items.LoadTemplates());
    EXPECT_FALSE(items.GetTemplate(ItemType::JellyMon)->brust);
    // The six kinds are reached by number, 100 to 105, so renumbering ItemType would silently make
    // this loop check other kinds.
    for (int food = 100; food <= 105; ++food) {
        EXPECT_FALSE(items.GetTemplate(static_cast<ItemType>(food))->brust) << food;
    }
    // A colour of None must never form runs.
    for (ItemType colourless :
         {ItemType::Rainbow, ItemType::Ghost, ItemType::Donut, ItemType::Spiral,
          ItemType::BonusBomb, ItemType::BonusCross, ItemType::Misson_Food1}) {
        EXPECT_FALSE(items.GetTemplate(colourless)->match) << static_cast<int>(colourless);
    }
    for (ItemType coloured :
         {ItemType::Normal, ItemType::Butterfly, ItemType::Line_X, ItemType::Line_Y,
          ItemType::Line_C, ItemType::Bomb, ItemType::JellyBear, ItemType::TimeBomb,
          ItemType::Mystery, ItemType::Chameleon, ItemType::JellyMon, ItemType::Key}) {
        // The size must be exactly six: a sprite too few or too many fails even when the kind may
        // match.
        EXPECT_EQ(items.GetTemplate(coloured)->sprites.size(), 6u) << static_cast<int>(coloured);
        EXPECT_TRUE(items.GetTemplate(coloured)->match) << static_cast<int>(coloured);
    }
}

TEST(TemplatesTest, EveryPanelKindHasATemplateInTheInfoTable) {
    PanelManager panels;
    ASSERT_TRUE(panels.LoadTemplates());
    EXPECT_EQ(PanelManager::Instance, &panels);
    for (const EnumEntry& entry : EnumTable::Entries<PanelType>()) {
        const auto type = static_cast<PanelType>(entry.value);
        SCOPED_TRACE(std::string(entry.name));
        ASSERT_NE(panels.GetPanelInfo(type), nullptr);
        EXPECT_NE(panels.CreatePanel(type), nullptr);
    }
    // The loop proves that no kind is missing. The equal size then proves that the table holds no
    // key beyond the enum. No panel kind is skipped, unlike the pieces above.
    EXPECT_EQ(panels.Dic_PanelInfo.size(), EnumTable::Count<PanelType>());
}

TEST(TemplatesTest, PanelsWhoseHitNeverCompletesTakeNoHits) {
    PanelManager panels;
    ASSERT_TRUE(panels.LoadTemplates());
    for (PanelType type :
         {PanelType::Bottle_Cage, PanelType::Ring, PanelType::EnemyJam, PanelType::Stele}) {
        EXPECT_FALSE(panels.GetPanelInfo(type)->PanelBrust) << static_cast<int>(type);
    }
}

TEST(TemplatesTest, MissingTableIsLoggedAndKeepsTheLoadedTemplates) {
    ItemManager items;
    ASSERT_TRUE(items.LoadTemplates());
    std::string logged;
    // The listener writes to a local string by reference, so it is removed before the string goes
    // out of scope. The ASSERT that could leave the test early comes before the registration.
    const auto id = engine::Log::AddListener(
        [&](engine::LogLevel, std::string_view msg) { logged += std::string(msg); });
    EXPECT_FALSE(items.LoadTemplates("Data/Templates/NoSuchTable"));
    engine::Log::RemoveListener(id);
    EXPECT_NE(logged.find("ItemManager"), std::string::npos);
    // The failed load must not have emptied the set: the piece from the first load is still found.
    EXPECT_NE(items.GetTemplate(ItemType::Normal), nullptr);
}

// Template tables written for one test into a resource root of its own.
class TemplateFileTest : public ::testing::Test {
protected:
    // The old root is saved before SetRoot replaces it. The folders are created here because
    // opening an output file does not create missing directories.
    void SetUp() override {
        previousRoot_ = engine::Resources::Root();
        root_ = test_support::MakeTempFolder();
        std::filesystem::create_directories(root_ / "Data/Templates");
        engine::Resources::SetRoot(root_);
    }
    // The root is shared by the whole process, so without this step later tests would read their
    // tables from the temporary folder.
    void TearDown() override { engine::Resources::SetRoot(previousRoot_); }

    // Copies from the saved root, not the current one. Overwriting is allowed so that the call
    // also works after Write has made a file of the same name; copy_file would otherwise report an
    // error.
    void CopyShipped(const std::string& name) {
        const std::string file = "Data/Templates/" + name + ".json";
        std::filesystem::copy_file(previousRoot_ / file, root_ / file,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the path is returned and a load can follow at once. The returned text is the path the
    // log messages are expected to contain.
    std::string Write(const std::string& name, const std::string& text) {
        const std::filesystem::path path = root_ / "Data/Templates" / (name + ".json");
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

private:
    std::filesystem::path previousRoot_;
    std::filesystem::path root_;
};

TEST_F(TemplateFileTest, WrongTypesAndMissingMembersAreLoggedAndKeepTheirDefaults) {
    // Five entries, each broken in its own way: [0] has two members of the wrong type and lacks
    // Match, [1] has a number as type, [2] has no type, [3] has a text for sprites and two scores
    // out of range, and [4] is no object at all.
    const std::string file = Write("Items", R"({"items": [
        {"type": "Normal", "sprites": ["a", "b"], "CreateScore": "20", "DestoryScore": 20,
         "Switch": true, "Drop": 1, "m_Brust": true, "ArountBrust": false, "HaveNextItem": false},
        {"type": 5, "sprites": []},
        {"sprites": []},
        {"type": "Bomb", "sprites": "Item_Bomb", "CreateScore": 2147483647, "DestoryScore": -4,
         "Match": true, "Switch": true, "Drop": true, "m_Brust": false, "ArountBrust": true,
         "HaveNextItem": false},
        "Rainbow"
    ]})");
    ItemManager items;
    test_support::LogCapture log;
    ASSERT_TRUE(items.LoadTemplates("Data/Templates/Items"));
    const std::string at = "ItemManager: " + file + " items";
    // The whole list is compared, so order, wording and number of messages all count. Messages
    // follow the table order. Those about a wrong or missing member add the kind in brackets after
    // the index, while the range messages give the index alone.
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{
                  at + "[0] (Normal): CreateScore: \"20\" is not an integer; the default is used",
                  at + "[0] (Normal): Match is missing; the default is used",
                  at + "[0] (Normal): Drop: 1 is not a boolean; the default is used",
                  at + "[1]: type 5 is not a text",
                  at + "[2]: the entry names no piece kind",
                  at + "[3] (Bomb): sprites: \"Item_Bomb\" is not an array; the default is used",
                  at + "[3]: CreateScore = 2147483647 is out of range 0..10000; 0 is used",
                  at + "[3]: DestoryScore = -4 is out of range 0..10000; 0 is used",
                  at + "[4]: the entry names no piece kind",
              }));
    // An entry without a usable kind is dropped, but a bad member does not cost the entry: of the
    // five, [0] and [3] remain and the load still succeeds.
    ASSERT_EQ(items.Templates().size(), 2u);
    const ItemObj* normal = items.GetTemplate(ItemType::Normal);
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->sprites, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(normal->createScore, 0);
    EXPECT_EQ(normal->destoryScore, 20);
    // Match was missing and Drop was the number 1, so both show the default, which is true. The
    // number is not converted to a boolean.
    EXPECT_TRUE(normal->match);
    EXPECT_TRUE(normal->drop);
    const ItemObj* bomb = items.GetTemplate(ItemType::Bomb);
    ASSERT_NE(bomb, nullptr);
    EXPECT_TRUE(bomb->sprites.empty());
    // A score out of range falls back to 0 and is not clamped: 2147483647 becomes 0, not 10000,
    // and -4 becomes 0 as well.
    EXPECT_EQ(bomb->createScore, 0);
    EXPECT_EQ(bomb->destoryScore, 0);
    EXPECT_FALSE(bomb->brust);
    EXPECT_TRUE(bomb->arountBrust);
}

TEST_F(TemplateFileTest, APanelTableOfTheWrongShapeKeepsTheLoadedTemplates) {
    // The root already points to the temporary folder, so the full table has to be copied there
    // for the first load. The Write calls below then replace that same file.
    CopyShipped("Panels");
    PanelManager panels;
    ASSERT_TRUE(panels.LoadTemplates());
    // Three shapes that fail as a whole: panels is an object and not an array, the top level is an
    // array, and the text breaks off in mid-JSON.
    for (const char* text : {R"({"panels": {"type": "Jam"}})", R"([1, 2])", R"({"panels": )"}) {
        SCOPED_TRACE(text);
        const std::string file = Write("Panels", text);
        // A fresh capture in each round keeps the expected list at one message.
        test_support::LogCapture log;
        EXPECT_FALSE(panels.LoadTemplates("Data/Templates/Panels"));
        EXPECT_EQ(log.Errors(),
                  std::vector<std::string>{"PanelManager: broken panel template table " + file});
        EXPECT_NE(panels.GetPanelInfo(PanelType::Jam), nullptr);
    }
    const std::string file =
        Write("Panels", R"({"panels": [{"type": "Jam", "ItemExist": "yes"}]})");
    test_support::LogCapture log;
    ASSERT_TRUE(panels.LoadTemplates("Data/Templates/Panels"));
    // One of the twelve messages is for the wrong type of ItemExist, the other eleven are for
    // members the entry leaves out. A new member in the panel table changes this number.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "PanelManager: " + file + " panels[0] (Jam): "),
              12);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "ItemExist: \"yes\" is not a boolean"), 1);
    ASSERT_NE(panels.GetPanelInfo(PanelType::Jam), nullptr);
    EXPECT_TRUE(panels.GetPanelInfo(PanelType::Jam)->ItemExist);
    // A load that succeeds replaces the whole set: Ring came from the full table and is gone,
    // because the new table lists Jam alone.
    EXPECT_EQ(panels.GetPanelInfo(PanelType::Ring), nullptr);
}

}  // namespace
