/*
 * Makes pieces by kind and tracks how many moves ago the gimmick kinds were last created.
 * LoadTemplates fills the template map; CreateItem then takes the class from the kind table and
 * the values from the template, so a kind needs both. The pacing fields are public state: a
 * creation flag raised elsewhere is consumed by AdvanceSpawnPacing after a move, and Init prepares
 * the gates and weight tables at stage start. The manager in use is reached through Instance.
 */
#include "board/items/ItemManager.h"

#include <string>

#include "board/KindClasses.h"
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
#include "board/spawn/SpawnGates.h"

namespace {

using Row = KindClass<ItemType, Item>;

// The class of each piece kind.
constexpr Row kKindClasses[] = {
    {ItemType::Normal, Row::Make<NormalItem>},
    {ItemType::Butterfly, Row::Make<ButterFlyItem>},
    {ItemType::Line_X, Row::Make<LineXItem>},
    {ItemType::Line_Y, Row::Make<LineYItem>},
    {ItemType::Line_C, Row::Make<LineCItem>},
    {ItemType::Bomb, Row::Make<BombItem>},
    {ItemType::Rainbow, Row::Make<RainbowItem>},
    {ItemType::Donut, Row::Make<DonutItem>},
    {ItemType::Spiral, Row::Make<SpiralItem>},
    {ItemType::JellyBear, Row::Make<JellyBearItem>},
    {ItemType::TimeBomb, Row::Make<TimeBombItem>},
    {ItemType::Mystery, Row::Make<MysteryItem>},
    {ItemType::Chameleon, Row::Make<ChameleonItem>},
    {ItemType::JellyMon, Row::Make<JellyMon>},
    {ItemType::Ghost, Row::Make<GhostItem>},
    {ItemType::Key, Row::Make<KeyItem>},
    {ItemType::BonusCross, Row::Make<BonusCrossItem>},
    {ItemType::BonusBomb, Row::Make<BonusBombItem>},
    {ItemType::Misson_Food1, Row::Make<FoodItem>},
    {ItemType::Misson_Food2, Row::Make<FoodItem>},
    {ItemType::Misson_Food3, Row::Make<FoodItem>},
    {ItemType::Misson_Food4, Row::Make<FoodItem>},
    {ItemType::Misson_Food5, Row::Make<FoodItem>},
    {ItemType::Misson_Food6, Row::Make<FoodItem>},
};

std::unique_ptr<Item> MakeOfKind(ItemType type) {
    return MakeKind<ItemType, Item>(kKindClasses, type);
}

void AdvanceOne(bool& created, int& spawnCnt, int& interval) {
    // A creation since the last move restarts the pacing and consumes the flag; otherwise one more
    // move has passed. A creation followed by three moves gives intervals 1, 2 and 3, with the
    // count set to 0 on the first.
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
    // The manager constructed last becomes the current one.
    Instance = this;
}

ItemManager::~ItemManager() {
    // Clears the pointer only if it still names this manager, so destroying an older one does not
    // unhook its successor.
    if (Instance == this) Instance = nullptr;
}

bool ItemManager::LoadTemplates(std::string_view resourceName) {
    // The predicate builds a piece and drops it again, just to learn whether the kind has a class
    // in the table.
    auto loaded = TemplateTable::Read<ItemType, ItemObj>(
        {resourceName, "items", "ItemManager", "piece"},
        [](ItemType type) { return MakeOfKind(type) != nullptr; });
    if (!loaded) return false;
    // The kind is the map key and is not among the JSON fields of ItemObj, so it is copied into
    // the template here.
    for (auto& [type, obj] : *loaded) obj.m_ItemType = type;
    // The old table is replaced as a whole, and only after a successful read. Pointers obtained
    // earlier from GetTemplate do not survive this.
    m_Templates = std::move(*loaded);
    return true;
}

const ItemObj* ItemManager::GetTemplate(ItemType type) const {
    auto it = m_Templates.find(type);
    return it == m_Templates.end() ? nullptr : &it->second;
}

std::unique_ptr<Item> ItemManager::CreateItem(ItemType type) const {
    const ItemObj* obj = GetTemplate(type);
    // Null comes back for a kind without a template, and also below for one without a class.
    if (obj == nullptr) return nullptr;
    std::unique_ptr<Item> item = MakeOfKind(type);
    // The piece gets its template here but no cell or colour; the caller still has to run Init.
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

void ItemManager::Init() {
    SpawnGates(*this).Init();
    m_SpawnTables.Init();
}
