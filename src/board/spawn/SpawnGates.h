#pragma once

class Board;
class ItemManager;

// The timed gimmick kinds a spawn gate paces.
enum class GateKind { Spiral, Donut, TimeBomb, Mystery, Chameleon, Key };

// The per-kind spawn gates over the pacing counters kept in ItemManager and the limits of
// the cell's stage. A gate that answers true has already counted the spawn; the caller
// must then make that piece.
class SpawnGates {
public:
    explicit SpawnGates(ItemManager& mgr) : m_Mgr(mgr) {}

    // Per-stage reset: spiral, donut and time-bomb intervals and spawn counts start at 0;
    // the other kinds and every create flag carry over.
    void Init();

    // `istop` is a top spawn; spawner panels ignore the spawn masks of spirals, time
    // bombs and keys. `bonusTime`: the stage is in its bonus time.
    bool IsCreateSpiral(const Board& bd, bool istop);
    bool IsCreateDonut(const Board& bd);
    bool IsCreateTimeBomb(const Board& bd, bool istop, bool bonusTime);
    bool IsCreateMystery(const Board& bd, bool bonusTime);
    bool IsCreateChameleon(const Board& bd, bool bonusTime);
    bool IsCreateKey(const Board& bd, bool istop, bool bonusTime);

    // Counts one spawn of the kind without asking its gate.
    void ItemCreateApply(GateKind kind);

private:
    bool Gate(GateKind kind, const Board& bd, bool applyMask, bool bonusTime);

    ItemManager& m_Mgr;
};
