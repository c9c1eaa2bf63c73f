#pragma once

class Board;
class Item;
class ItemManager;

// Chooses and places the new piece of a spawn: the top spawn at the upstream end of a drop
// chain and the spawner panels (Creator_...) of a source cell. Candidates in order:
// tutorial seed colours, food, the gated gimmick kinds, a plain piece of random colour.
// The piece is placed with `falling` set; the caller starts its fall.
class PieceSpawner {
public:
    explicit PieceSpawner(ItemManager& mgr) : m_Mgr(mgr) {}

    // A piece for `c` from beyond its source edge; none when the spawn line is off.
    Item* TopSpawnItem(Board& c);
    // A piece for `c` from the spawner panel of its source cell `top` (not for warps);
    // none when `top` carries no spawner.
    Item* CreatorSpawnItem(Board& c, Board& top);
    // The top spawn of `c` when the diagonal `side` carries a Creator_Empty spawner.
    Item* CreatorSpawnItem_Side(Board& c, Board& side);

private:
    // Time bombs, mystery, chameleon and key pieces stop coming in the stage's bonus time.
    static bool BonusTime(const Board& c);
    // True when a food piece now stands on `c`, whatever the food rules answered.
    bool SpawnFood(Board& c, bool istop);

    ItemManager& m_Mgr;
};
