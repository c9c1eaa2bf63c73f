// Reads arbitrary text as the world table or one of the two weight tables (the first byte
// picks which), the way their loaders do. What loads must write out and read back as
// itself; weight tables then make their totals and draw from every row.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "board/items/MysteryItem.h"
#include "board/panels/S_TreePanel.h"
#include "data/DataManager.h"
#include "data/enums/Mystery.h"
#include "data/enums/S_Tree.h"
#include "engine/base/Random.h"

namespace {

// Returns the loaded record, or nothing if the text was refused. The comparison tests that the
// second parse succeeded before it dereferences the result.
template <class M>
std::optional<M> RoundTrip(std::string_view resource, std::string_view text) {
    fuzz_support::WriteResource(resource, text);
    std::optional<M> record = DataManager::LoadFromResource<M>(resource, false);
    if (record) {
        std::string error;
        const std::optional<M> again =
            DataManager::FromText<M>(DataManager::ToText(*record), &error);
        fuzz_support::Require(again && *again == *record);
    }
    return record;
}

// The world loader returns a plain value rather than an optional, so whatever it yields for
// unusable text must also survive the round trip.
void World(std::string_view text) {
    fuzz_support::WriteResource("Data/Stage/World/WorldData", text);
    const WorldData world = DataManager::LoadWorld(0);
    std::string error;
    const std::optional<WorldData> again =
        DataManager::FromText<WorldData>(DataManager::ToText(world), &error);
    fuzz_support::Require(again && *again == world);
}

void Mystery(std::string_view text) {
    std::optional<MysteryData> data = RoundTrip<MysteryData>("Data/Stage/Item/MysteryData", text);
    if (!data) return;
    // Comes after the round trip, which therefore compares the record as loaded, and before the
    // draws.
    data->InitTotal();
    for (const EnumEntry& entry : EnumTable::Entries<MysterySettingType>()) {
        const auto setting = static_cast<MysterySettingType>(entry.value);
        for (bool onBelt : {false, true}) {
            const MysteryItemType outcome = MysteryItem::ChooseOutcome(*data, setting, onBelt);
            // The cast turns a negative outcome into a huge number, so one comparison checks both
            // ends of the range.
            fuzz_support::Require(static_cast<std::size_t>(outcome) < MysteryData::ColumnCount);
        }
    }
}

void Tree(std::string_view text) {
    std::optional<S_TreeData> data = RoundTrip<S_TreeData>("Data/Stage/Item/S_TreeData", text);
    if (!data) return;
    data->InitTotal();
    for (const EnumEntry& entry : EnumTable::Entries<S_TreeSettingType>()) {
        const S_TreeItemType item =
            S_TreePanel::ChooseItem(*data, static_cast<S_TreeSettingType>(entry.value));
        // The result is dropped; the lookup just has to cope with whichever item was drawn.
        S_TreePanel::PieceOf(item);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // Seeded again for each input, so the same bytes give the same draws whatever ran before.
    engine::Random::InitState(1);
    const std::string_view text = fuzz_support::Text(data + 1, size - 1);
    // The remainder picks the table: byte 5 gives 2, the tree weights.
    switch (data[0] % 3) {
        case 0:
            World(text);
            break;
        case 1:
            Mystery(text);
            break;
        default:
            Tree(text);
            break;
    }
    return 0;
}
