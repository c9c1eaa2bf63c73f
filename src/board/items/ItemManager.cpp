#include "board/items/ItemManager.h"

#include <string>

#include "board/TemplateTable.h"
#include "board/items/BombItem.h"
#include "board/items/BonusBombItem.h"
#include "board/items/BonusCrossItem.h"
#include "board/items/ButterFlyItem.h"
#include "board/items/ChameleonItem.h"
#include "board/items/DonutItem.h"
#include "board/items/FoodItem.h"
#include "board/items/GhostItem.h"
#include "board/items/JellyBearItem.h"
#include "board/items/JellyMon.h"
#include "board/items/KeyItem.h"
#include "board/items/LineCItem.h"
#include "board/items/LineXItem.h"
#include "board/items/LineYItem.h"
#include "board/items/MysteryItem.h"
#include "board/items/NormalItem.h"
#include "board/items/RainbowItem.h"
#include "board/items/SpiralItem.h"
#include "board/items/TimeBombItem.h"

namespace {

std::unique_ptr<Item> MakeOfKind(ItemType type) {
    switch (type) {
        case ItemType::Normal:
            return std::make_unique<NormalItem>();
        case ItemType::Butterfly:
            return std::make_unique<ButterFlyItem>();
        case ItemType::Line_X:
            return std::make_unique<LineXItem>();
        case ItemType::Line_Y:
            return std::make_unique<LineYItem>();
        case ItemType::Line_C:
            return std::make_unique<LineCItem>();
        case ItemType::Bomb:
            return std::make_unique<BombItem>();
        case ItemType::Rainbow:
            return std::make_unique<RainbowItem>();
        case ItemType::Donut:
            return std::make_unique<DonutItem>();
        case ItemType::Spiral:
            return std::make_unique<SpiralItem>();
        case ItemType::JellyBear:
            return std::make_unique<JellyBearItem>();
        case ItemType::TimeBomb:
            return std::make_unique<TimeBombItem>();
        case ItemType::Mystery:
            return std::make_unique<MysteryItem>();
        case ItemType::Chameleon:
            return std::make_unique<ChameleonItem>();
        case ItemType::JellyMon:
            return std::make_unique<JellyMon>();
        case ItemType::Ghost:
            return std::make_unique<GhostItem>();
        case ItemType::Key:
            return std::make_unique<KeyItem>();
        case ItemType::BonusCross:
            return std::make_unique<BonusCrossItem>();
        case ItemType::BonusBomb:
            return std::make_unique<BonusBombItem>();
        case ItemType::Misson_Food1:
        case ItemType::Misson_Food2:
        case ItemType::Misson_Food3:
        case ItemType::Misson_Food4:
        case ItemType::Misson_Food5:
        case ItemType::Misson_Food6:
            return std::make_unique<FoodItem>();
        case ItemType::None:
        case ItemType::CondItem_Last:
            return nullptr;
    }
    return nullptr;
}

void AdvanceOne(bool& created, int& spawnCnt, int& interval) {
    if (created) {
        created = false;
        spawnCnt = 0;
        interval = 1;
    } else {
        interval += 1;
    }
}

}  // namespace

ItemManager::ItemManager() {
    Instance = this;
}

ItemManager::~ItemManager() {
    if (Instance == this) Instance = nullptr;
}

bool ItemManager::LoadTemplates(std::string_view resourceName) {
    auto loaded = TemplateTable::Read<ItemType, ItemObj>(
        {resourceName, "items", "ItemManager", "piece"},
        [](ItemType type) { return MakeOfKind(type) != nullptr; });
    if (!loaded) return false;
    for (auto& [type, obj] : *loaded) obj.m_ItemType = type;
    m_Templates = std::move(*loaded);
    return true;
}

const ItemObj* ItemManager::GetTemplate(ItemType type) const {
    auto it = m_Templates.find(type);
    return it == m_Templates.end() ? nullptr : &it->second;
}

std::unique_ptr<Item> ItemManager::CreateItem(ItemType type) const {
    const ItemObj* obj = GetTemplate(type);
    if (obj == nullptr) return nullptr;
    std::unique_ptr<Item> item = MakeOfKind(type);
    if (item) item->ApplyTemplate(*obj);
    return item;
}

void ItemManager::AdvanceSpawnPacing() {
    AdvanceOne(Donut_Create, Donut_SpawnCnt, Donut_Interval);
    AdvanceOne(Spiral_Create, Spiral_SpawnCnt, Spiral_Interval);
    AdvanceOne(TimeBomb_Create, TimeBomb_SpawnCnt, TimeBomb_Interval);
    AdvanceOne(Mystery_Create, Mystery_SpawnCnt, Mystery_Interval);
    AdvanceOne(Chameleon_Create, Chameleon_SpawnCnt, Chameleon_Interval);
    AdvanceOne(Key_Create, Key_SpawnCnt, Key_Interval);
}
