#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "board/items/Item.h"
#include "board/items/ItemObj.h"
#include "board/spawn/SpawnTables.h"

// Piece templates by kind and the spawn pacing of the gimmick pieces.
class ItemManager {
public:
    static inline ItemManager* Instance = nullptr;

    ItemManager();
    ~ItemManager();
    ItemManager(const ItemManager&) = delete;
    ItemManager& operator=(const ItemManager&) = delete;

    // Reads the template table (a JSON resource); false and a logged error when it is
    // missing or broken, keeping what was loaded before.
    bool LoadTemplates(std::string_view resourceName = "Data/Templates/Items");
    const std::map<ItemType, ItemObj>& Templates() const { return m_Templates; }
    const ItemObj* GetTemplate(ItemType type) const;

    // A new piece of the kind with its template applied; none for an unregistered kind.
    std::unique_ptr<Item> CreateItem(ItemType type) const;

    // Spawn pacing: the kind was created since the last move, spawned count, moves since.
    bool Donut_Create = false;
    int Donut_SpawnCnt = 0;
    int Donut_Interval = 0;
    bool Spiral_Create = false;
    int Spiral_SpawnCnt = 0;
    int Spiral_Interval = 0;
    bool TimeBomb_Create = false;
    int TimeBomb_SpawnCnt = 0;
    int TimeBomb_Interval = 0;
    bool Mystery_Create = false;
    int Mystery_SpawnCnt = 0;
    int Mystery_Interval = 0;
    bool Chameleon_Create = false;
    int Chameleon_SpawnCnt = 0;
    int Chameleon_Interval = 0;
    bool Key_Create = false;
    int Key_SpawnCnt = 0;
    int Key_Interval = 0;

    // Advances the pacing of every gimmick kind after an accepted move.
    void AdvanceSpawnPacing();

    // Stage start: the spiral, donut and time-bomb pacing start again at 0 (the other kinds
    // carry over); the weight tables are loaded the first time.
    void Init();
    SpawnTables m_SpawnTables;

private:
    std::map<ItemType, ItemObj> m_Templates;
};
