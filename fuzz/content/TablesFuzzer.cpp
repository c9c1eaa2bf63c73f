// Writes arbitrary text as one '|' content table (the first byte picks which) and loads it
// with that table's loader; the advert-gift draw is then taken over its whole range.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "FuzzSupport.h"
#include "data/TableDataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

// Ties a resource path to the member function that reads it. A wrong pairing would leave the
// written text unread by the loader under test.
struct Table {
    std::string_view resource;
    void (TableDataManager::*load)();
};

// The position decides which first byte picks a table: bytes 0 and 15 both give the first entry,
// 16 the second. Reordering changes what stored inputs mean.
constexpr std::array<Table, 15> kTables = {{
    {"Table/1_gateway", &TableDataManager::Load_GateWay},
    {"Table/2_goldbox", &TableDataManager::Load_GoldBox},
    {"Table/5_store", &TableDataManager::Load_Shop},
    {"Table/4_daily_reward", &TableDataManager::Load_DailyReward},
    {"Table/6_foodcar", &TableDataManager::Load_FoodTruck},
    {"Table/7_mission", &TableDataManager::Load_MissionGold},
    {"Table/8_buyprice", &TableDataManager::Load_BuyGold},
    {"Table/9_gpgs", &TableDataManager::Load_Achivement},
    {"Table/10_cp", &TableDataManager::Load_Cp},
    {"Table/11_freecoin", &TableDataManager::Load_FreeCoinReward},
    {"Table/12_specialitem", &TableDataManager::Load_PackageItem},
    {"Table/13_Character", &TableDataManager::Load_Character},
    {"Table/14_adbonus", &TableDataManager::Load_ADPresent},
    {"Table/15_freeBox", &TableDataManager::Load_FreeBoxReward},
    {"Table/15_starreward", &TableDataManager::Load_StartReward},
}};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::Quiet();
    engine::Engine::Init({.headless = true});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const Table& table = kTables[data[0] % kTables.size()];
    // Written before the loader runs; a one-byte input gives an empty table.
    fuzz_support::WriteResource(table.resource, fuzz_support::Text(data + 1, size - 1));

    engine::GameObject* holder = engine::GameObject::Create("Tables");
    TableDataManager& tables = *holder->AddComponent<TableDataManager>();
    // The total is static, so without this it would carry over from the previous input.
    ADPresentData::total_prob = 0;
    (tables.*table.load)();
    const int total = ADPresentData::total_prob;
    fuzz_support::Require(total >= 0);
    // Valid draws are 0 to total - 1. With a total of 10, draws 0 and 9 must find a row and draw
    // 10 must find none.
    if (total > 0) {
        const ADPresentData* first = tables.GetADPresent(0);
        const ADPresentData* last = tables.GetADPresent(total - 1);
        fuzz_support::Require(first != nullptr && last != nullptr);
        fuzz_support::Require(tables.GetADPresent(total) == nullptr);
    }
    engine::GameObject::Destroy(holder);
    // Gives the engine a frame after the destroy, so holders do not pile up over many inputs.
    engine::Engine::Step();
    return 0;
}
