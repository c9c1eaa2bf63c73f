#include "ContentTables.h"

#include <array>
#include <cstdint>
#include <vector>

#include "data/enums/MissionType.h"

namespace {

struct Introduction {
    MissionType type;
    int stage;  // the first stage of this goal group
};

// Goal groups join the map one after the other; each is played twice shortly after it is
// introduced, then mixes in with the others.
constexpr std::array kIntroductions = {
    Introduction{MissionType::OrderS, 12},   Introduction{MissionType::Wafer, 21},
    Introduction{MissionType::Food, 31},     Introduction{MissionType::Bear, 46},
    Introduction{MissionType::IceCream, 61}, Introduction{MissionType::Jam, 81},
    Introduction{MissionType::Stele, 101},
};

}  // namespace

MissionType ContentTables::GroupOf(int stage) {
    if (stage <= 10) return MissionType::OrderN;
    std::vector<MissionType> pool = {MissionType::OrderN, MissionType::OrderN, MissionType::OrderN};
    for (const Introduction& intro : kIntroductions) {
        if (stage == intro.stage || stage == intro.stage + 2) return intro.type;
        if (intro.stage < stage) pool.push_back(intro.type);
    }
    // A fixed scramble of the stage number spreads the groups evenly over the map.
    auto mixed = static_cast<std::uint32_t>(stage) * 2654435761u;
    return pool[(mixed >> 16) % pool.size()];
}

namespace {

void SetRow(std::vector<int>& row, std::initializer_list<int> weights) {
    std::size_t column = 0;
    for (int weight : weights) row[column++] = weight;
}

}  // namespace

WorldData ContentTables::World() {
    WorldData world;
    for (int stage = 1; stage <= StageCount; ++stage) {
        world.m_DicMissionType[std::to_string(stage)] = GroupOf(stage);
    }
    return world;
}

MysteryData ContentTables::Mystery() {
    MysteryData data;
    auto& rows = data.List_Prob;
    // Normal Line Bomb XLine Rainbow | five iced | five bread | IceCream JellyBear Spiral
    // TimeBomb Normal_Lolly Chameleon
    SetRow(rows[0], {60, 15, 10, 10, 5});
    SetRow(rows[1], {40, 25, 15, 15, 5});
    SetRow(rows[2], {50, 15, 10, 10, 3, 3, 2, 1, 1, 0, 2, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0});
    SetRow(rows[3], {40, 10, 5, 5, 2, 5, 3, 2, 2, 1, 5, 3, 2, 1, 1, 0, 0, 5, 5, 2, 1});
    SetRow(rows[4], {30, 25, 20, 20, 5});
    SetRow(rows[5], {0, 35, 25, 30, 10});
    SetRow(rows[6], {40, 10, 5, 5, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30});
    SetRow(rows[7], {30, 10, 5, 5, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 45});
    SetRow(rows[8], {40, 10, 5, 5, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 38});
    rows[9].assign(MysteryData::ColumnCount, 1);
    data.InitTotal();
    return data;
}

S_TreeData ContentTables::Tree() {
    S_TreeData data;
    auto& rows = data.List_Prob;
    // Normal Line_X Line_Y Line_C Bomb Rainbow Donut Spiral JellyBear TimeBomb Mystery
    // Chameleon JellyMon Ghost Key
    SetRow(rows[0], {50, 15, 15, 5, 10, 5});
    SetRow(rows[1], {30, 20, 20, 10, 15, 5});
    SetRow(rows[2], {45, 12, 12, 5, 8, 3, 3, 3, 0, 2, 4, 3});
    SetRow(rows[3], {35, 10, 10, 5, 8, 2, 5, 5, 2, 6, 5, 4, 2, 1});
    rows[4].assign(S_TreeData::ColumnCount, 1);
    data.InitTotal();
    return data;
}
