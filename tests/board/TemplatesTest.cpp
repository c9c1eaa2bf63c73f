#include <gtest/gtest.h>

#include <string>

#include "board/items/ItemManager.h"
#include "board/panels/PanelManager.h"
#include "data/enums/EnumTable.h"
#include "engine/base/Log.h"

namespace {

TEST(TemplatesTest, EveryPieceKindHasATemplate) {
    ItemManager items;
    ASSERT_TRUE(items.LoadTemplates());
    for (const EnumEntry& entry : EnumTable::Entries<ItemType>()) {
        const auto type = static_cast<ItemType>(entry.value);
        if (type == ItemType::None || type == ItemType::CondItem_Last) continue;
        SCOPED_TRACE(std::string(entry.name));
        const ItemObj* obj = items.GetTemplate(type);
        ASSERT_NE(obj, nullptr);
        EXPECT_FALSE(obj->sprites.empty());
        EXPECT_NE(items.CreateItem(type), nullptr);
    }
}

TEST(TemplatesTest, PieceFlagsKeepTheBoardRules) {
    ItemManager items;
    ASSERT_TRUE(items.LoadTemplates());
    EXPECT_FALSE(items.GetTemplate(ItemType::JellyMon)->brust);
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
    const auto id = engine::Log::AddListener(
        [&](engine::LogLevel, std::string_view msg) { logged += std::string(msg); });
    EXPECT_FALSE(items.LoadTemplates("Data/Templates/NoSuchTable"));
    engine::Log::RemoveListener(id);
    EXPECT_NE(logged.find("ItemManager"), std::string::npos);
    EXPECT_NE(items.GetTemplate(ItemType::Normal), nullptr);
}

}  // namespace
