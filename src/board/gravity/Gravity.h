#pragma once

#include <bitset>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "board/gravity/ItemDrop.h"
#include "board/spawn/PieceSpawner.h"
#include "data/enums/Directions.h"
#include "engine/base/Math.h"

class Board;
class Item;
class ItemManager;

// Where a moving piece is drawn this frame: its local position under the game field (the
// units of Board::GetBoardPos), the same in cell units (column, row; fractions between
// cells) and its spawn scale-in (0.3 growing to 1).
struct FallView {
    engine::Vector3 local;
    engine::Vector2 cell;
    float scale = 1.0f;
};

// Gravity refill of the board and the motion of falling pieces, as board logic: pieces move
// in local units and scene objects follow them through View each frame.
//
// Each frame of the Matching step, before its match test:
//   gravity.Update(engine::Time::deltaTime);
//   for each drop start (in the order DropOrder gives): gravity.GravityDropItemRow(*start);
// and AnyMoving tells its end test whether the board still moves. A cell's m_DropAnim is set from
// the start of a move into it until the piece arrives; each arrival sets the cell's m_MatchingCheck
// and snaps the piece's m_Position onto its cell. Pieces that arrive on a cell they will fall on
// from need the next pass to move again, so the board counts as moving until a pass has run after
// the latest arrival. Call Reset at every stage start.
class Gravity {
public:
    explicit Gravity(ItemManager& mgr);
    ~Gravity();
    Gravity(const Gravity&) = delete;
    Gravity& operator=(const Gravity&) = delete;

    // Forgets every falling piece and motion state (stage start).
    void Reset();

    // One gravity pass over the chain that ends at `c`; `pb` is the downstream cell that
    // asked (none for a drop start). True when pieces can still arrive through `c`.
    // Drop directions that loop are cut: the pass stops at the repeated cell and the loop
    // is logged once per stage.
    bool GravityDropItemRow(Board& c, Board* pb = nullptr);

    // Advances every falling piece by one frame of `dt` seconds. True while any piece moves
    // or an arrival still waits for the next pass.
    bool Update(float dt);
    bool AnyMoving() const { return !m_Falls.empty() || m_PassOwed; }

    // The drawn position of a piece that is moving or waiting to move; none at rest.
    std::optional<FallView> View(const Item* item) const;
    // Every moving piece, those leaving through a warp (on no cell) included.
    void ForEachFalling(const std::function<void(const Item&, const FallView&)>& fn) const;

    // Called when a piece lands on its final cell, after its "drop" sound.
    std::function<void(Board&)> OnLanded;

    PieceSpawner& Spawner() { return m_Spawner; }

    // The cell that `c` refills from: a warp-out cell's partner, else its source, passing
    // over holes.
    Board* GetDropBoard(Board& c);
    // Picks `c`'s current drop direction among its possible ones, preferring a source that
    // can give its piece now.
    static void ChangeDropDir(Board& c);
    // The diagonal cell whose piece may slide into `c`, or none; flips c's Side_Dir when the
    // second side had to be used.
    Board* SideDrop(Board& c);
    // `side` is a source of one of c's possible sources.
    static bool IsCheckDropLine(const Board& c, const Board* side);
    // A piece arriving on `b` stops there: no cell fed by `b` waits for a piece.
    bool CheckLastDrop(const Board& b);
    static bool IsHole(const Board& bd);

private:
    enum class Arrival { Cell, WarpExit, WarpLeave };

    struct Motion {
        ItemDrop drop;
        Board* cell = nullptr;
        bool windowOpen = false;
        int permissibleFrame = 2;
    };

    struct Fall {
        Item* item = nullptr;
        // The piece leaving through a warp belongs to no cell; the fall keeps it.
        std::unique_ptr<Item> leaving;
        // Destination cell; none for the leaving half of a warp.
        Board* bd = nullptr;
        // The cell whose m_DropAnim this fall holds; none for the leaving half.
        Board* host = nullptr;
        engine::Vector3 pos;
        engine::Vector3 des;
        engine::Vector3 dir;
        DROP_DIR drop_Dir = DROP_DIR::U;
        bool create = false;
        bool side = false;
        bool started = false;
        float scaleIn = 0.0f;
        Arrival arrival = Arrival::Cell;
    };

    bool Pass(Board& c, Board* pb);
    bool SpawnFromTop(Board& c);
    bool CreatorSpawn(Board& c, Board& top);
    bool SideSpawn(Board& c, Board& side);
    bool WarpTransfer(Board& w, Board& top);
    void ItemDropMove(Board& c, Board& drop, bool side);
    void ItemDropAnim(Board& c, const engine::Vector3& from, bool create, bool side);
    bool ReferenceTest(const Board* r, int depth);
    // The piece on `r` is falling or free to fall and a cell that `r` feeds waits for it.
    bool MovesOn(const Board& r, int depth);
    bool CheckLastDrop(const Board& b, int depth);
    void LogCycle(const Board& at);

    // False when the fall ended (arrived or its piece went away).
    bool Advance(Fall& fall, float dt);
    void Begin(Fall& fall, Motion& motion);
    void Arrive(Fall& fall, Motion& motion);
    void Release(Fall& fall);
    void CloseWindows();
    void Prune();
    Motion& MotionFor(Item* item, Board* from);
    bool HoldsDropAnim(const Board* host, const Fall* except) const;

    PieceSpawner m_Spawner;
    std::vector<std::unique_ptr<Fall>> m_Falls;
    std::unordered_map<const Item*, Motion> m_Motion;
    std::bitset<81> m_Visited;
    int m_Depth = 0;
    bool m_CycleLogged = false;
    // A piece arrived (or a cell was released) since the last pass began.
    bool m_PassOwed = false;
};
