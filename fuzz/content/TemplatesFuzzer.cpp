// Writes arbitrary text as the piece or the panel template table (the first byte picks
// which) and loads it; every kind that loaded is then made and shows each of its sprites.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzSupport.h"
#include "board/items/ItemManager.h"
#include "board/panels/PanelManager.h"
#include "data/enums/EnumTable.h"

namespace {

// Walks the templates that loaded, so each must yield a piece and carry the type it is filed
// under. Text that fails to load is an accepted result.
void Pieces() {
    ItemManager items;
    if (!items.LoadTemplates("Data/Templates/Items")) return;
    for (const auto& [type, obj] : items.Templates()) {
        std::unique_ptr<Item> item = items.CreateItem(type);
        fuzz_support::Require(item != nullptr && obj.m_ItemType == type);
        // Goes one step outside the list at both ends: three sprites give -1 to 3. Without the
        // cast, -1 would be compared as a huge unsigned number and the loop would not run.
        for (int sprite = -1; sprite <= static_cast<int>(obj.sprites.size()); ++sprite) {
            item->SetSprite(sprite);
        }
    }
}

// Walks the whole enum rather than the loaded templates, so creation must return null exactly for
// types without panel info.
void Panels() {
    PanelManager panels;
    if (!panels.LoadTemplates("Data/Templates/Panels")) return;
    for (const EnumEntry& entry : EnumTable::Entries<PanelType>()) {
        const auto type = static_cast<PanelType>(entry.value);
        std::shared_ptr<Panel> panel = panels.CreatePanel(type);
        fuzz_support::Require((panel == nullptr) == (panels.GetPanelInfo(type) == nullptr));
        if (!panel) continue;
        for (int defence = -1; defence <= static_cast<int>(panel->List_Sprite.size()) + 1;
             ++defence) {
            panel->SetSprite(defence);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // Even first bytes pick pieces, odd ones panels.
    const bool pieces = data[0] % 2 == 0;
    fuzz_support::WriteResource(pieces ? "Data/Templates/Items" : "Data/Templates/Panels",
                                fuzz_support::Text(data + 1, size - 1), ".json");
    if (pieces) {
        Pieces();
    } else {
        Panels();
    }
    return 0;
}
