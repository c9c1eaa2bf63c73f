/*
 * Decides whether a gimmick piece may spawn now, by setting the running counters in ItemManager
 * against the limits of the cell's stage and the kind's live count. The IsCreate methods only
 * choose the kind, the mask and the bonus flag for Gate, which does the tests and, on success, the
 * counting. Interval counters are read and reset here but never advanced.
 */
#include "board/spawn/SpawnGates.h"

#include "board/Board.h"
#include "board/items/ChameleonItem.h"
#include "board/items/DonutItem.h"
#include "board/items/ItemManager.h"
#include "board/items/KeyItem.h"
#include "board/items/MysteryItem.h"
#include "board/items/SpiralItem.h"
#include "board/items/TimeBombItem.h"
#include "data/stage/Stage.h"

namespace {

// References into ItemManager, so writing through a local Counters changes the manager itself.
struct Counters {
    bool& create;
    int& spawnCnt;
    int& interval;
};

// The numbers are copied when the struct is built, while both lines refer into the stage, which
// must outlive it. `live` is thus a snapshot of the kind's static count.
struct Limits {
    int minExist, maxExist, interval, spawnCnt;
    const Stage::SpawnLine& line;
    const Stage::SpawnLine& lineY;
    int live;
};

// Key is returned after the switch so that every path yields a value; a new kind without its own
// case would share the key counters.
Counters CountersOf(ItemManager& m, GateKind kind) {
    switch (kind) {
        case GateKind::Spiral:
            return {m.Spiral_Create, m.Spiral_SpawnCnt, m.Spiral_Interval};
        case GateKind::Donut:
            return {m.Donut_Create, m.Donut_SpawnCnt, m.Donut_Interval};
        case GateKind::TimeBomb:
            return {m.TimeBomb_Create, m.TimeBomb_SpawnCnt, m.TimeBomb_Interval};
        case GateKind::Mystery:
            return {m.Mystery_Create, m.Mystery_SpawnCnt, m.Mystery_Interval};
        case GateKind::Chameleon:
            return {m.Chameleon_Create, m.Chameleon_SpawnCnt, m.Chameleon_Interval};
        case GateKind::Key:
            break;
    }
    return {m.Key_Create, m.Key_SpawnCnt, m.Key_Interval};
}

// The first four values are plain ints, so their order must match Limits: a swap of two would
// still compile.
Limits LimitsOf(const Stage& s, GateKind kind) {
    switch (kind) {
        case GateKind::Spiral:
            return {s.Spiral_MinExist, s.Spiral_MaxExist,  s.Spiral_Interval,  s.Spiral_SpawnCnt,
                    s.SpiralSpawnLine, s.SpiralSpawnLineY, SpiralItem::m_Count};
        case GateKind::Donut:
            return {s.Donut_MinExist, s.Donut_MaxExist,  s.Donut_Interval,  s.Donut_SpawnCnt,
                    s.DonutSpawnLine, s.DonutSpawnLineY, DonutItem::m_Count};
        case GateKind::TimeBomb:
            return {s.TimeBomb_MinExist,  s.TimeBomb_MaxExist, s.TimeBomb_Interval,
                    s.TimeBomb_SpawnCnt,  s.TimeBombSpawnLine, s.TimeBombSpawnLineY,
                    TimeBombItem::m_Count};
        case GateKind::Mystery:
            return {s.Mystery_MinExist,  s.Mystery_MaxExist, s.Mystery_Interval,
                    s.Mystery_SpawnCnt,  s.MysterySpawnLine, s.MysterySpawnLineY,
                    MysteryItem::m_Count};
        case GateKind::Chameleon:
            return {s.Chameleon_MinExist,  s.Chameleon_MaxExist, s.Chameleon_Interval,
                    s.Chameleon_SpawnCnt,  s.ChameleonSpawnLine, s.ChameleonSpawnLineY,
                    ChameleonItem::m_Count};
        case GateKind::Key:
            break;
    }
    return {s.Key_MinExist, s.Key_MaxExist,  s.Key_Interval,  s.Key_SpawnCnt,
            s.KeySpawnLine, s.KeySpawnLineY, KeyItem::m_Count};
}

bool StopsInBonusTime(GateKind kind) {
    return kind != GateKind::Spiral && kind != GateKind::Donut;
}

bool InLine(const Stage::SpawnLine& line, int i) {
    return i >= 0 && i < static_cast<int>(line.size()) && line[static_cast<std::size_t>(i)];
}

}  // namespace

// With an interval limit of 3, a kind reset here stays closed until its counter reaches 3, even
// when fewer than its minimum are alive.
void SpawnGates::Init() {
    m_Mgr.Spiral_Interval = m_Mgr.Spiral_SpawnCnt = 0;
    m_Mgr.Donut_Interval = m_Mgr.Donut_SpawnCnt = 0;
    m_Mgr.TimeBomb_Interval = m_Mgr.TimeBomb_SpawnCnt = 0;
}

// Every refusal comes before the first write, so a false answer leaves the counters as they were.
bool SpawnGates::Gate(GateKind kind, const Board& bd, bool applyMask, bool bonusTime) {
    if (bd.m_CSD == nullptr) return false;
    const Stage& stage = *bd.m_CSD;
    const Limits limits = LimitsOf(stage, kind);
    if (applyMask &&
        (!InLine(limits.line, bd.X) || (stage.isUseGravity && !InLine(limits.lineY, bd.Y)))) {
        return false;
    }
    if (kind == GateKind::Key && Board::m_ListBottlePanel.empty()) return false;
    Counters c = CountersOf(m_Mgr, kind);
    const int n = limits.live;
    // The spawn quota binds only from the minimum up. With minimum 1, maximum 3, the interval
    // reached and a quota of 2 used up, 0 alive gets past both tests, 1 or 2 are refused by the
    // quota and 3 by the maximum.
    if (n >= limits.maxExist || c.interval < limits.interval) return false;
    if (n >= limits.minExist && c.spawnCnt >= limits.spawnCnt) return false;
    if (bonusTime && StopsInBonusTime(kind)) return false;
    c.create = true;
    c.spawnCnt += 1;
    return true;
}

bool SpawnGates::IsCreateSpiral(const Board& bd, bool istop) {
    return Gate(GateKind::Spiral, bd, istop, false);
}
bool SpawnGates::IsCreateDonut(const Board& bd) {
    return Gate(GateKind::Donut, bd, true, false);
}
bool SpawnGates::IsCreateTimeBomb(const Board& bd, bool istop, bool bonusTime) {
    return Gate(GateKind::TimeBomb, bd, istop, bonusTime);
}
bool SpawnGates::IsCreateMystery(const Board& bd, bool bonusTime) {
    return Gate(GateKind::Mystery, bd, true, bonusTime);
}
bool SpawnGates::IsCreateChameleon(const Board& bd, bool bonusTime) {
    return Gate(GateKind::Chameleon, bd, true, bonusTime);
}
bool SpawnGates::IsCreateKey(const Board& bd, bool istop, bool bonusTime) {
    return Gate(GateKind::Key, bd, istop, bonusTime);
}

// Makes the same two writes as a passing Gate but tests no limit, so the count may rise past the
// quota; the >= in Gate still reads that as used up.
void SpawnGates::ItemCreateApply(GateKind kind) {
    Counters c = CountersOf(m_Mgr, kind);
    c.create = true;
    c.spawnCnt += 1;
}
