/*
 * Finds the swaps the board allows and weighs them for the auto player. A search starts in
 * FindMachDatas, which copies the goals, lets WeightPass weigh the cells, collects candidates
 * through NeighbourTest and then has LookAhead play each one forward. PlainMatch and Combination
 * build a candidate and score its cells through ScoreCell and ScoreArea, which feed each other so
 * that one special piece can set off the next. The bit sets of cells already counted are shared by
 * the scoring methods, so they must be reset before each new candidate. GetAutoMatchData then
 * picks from the collected list.
 */
#include <algorithm>

#include "board/Board.h"
#include "board/items/FoodItem.h"
#include "board/items/Item.h"
#include "board/items/JellyMon.h"
#include "board/items/KeyItem.h"
#include "board/items/TimeBombItem.h"
#include "board/panels/OrvaneTreePanel.h"
#include "board/sim/CellKinds.h"
#include "data/enums/KindGoals.h"
#include "match/MatchManager.h"
#include "match/ai/AutoPlayManager.h"
#include "match/ai/SqrDirections.h"
#include "match/mission/MissionManager.h"

namespace {

constexpr SQR_DIR kFour[] = {SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::LEFT, SQR_DIR::RIGHT};

std::size_t Slot(const Board& bd) {
    return static_cast<std::size_t>(bd.Index());
}

// Turns a direction into an array index. The directions in kFour must hold the enum values 1 to 4
// in some order, because PlainMatch uses the result on arrays of four.
std::size_t DirSlot(SQR_DIR dir) {
    return static_cast<std::size_t>(static_cast<int>(dir) - 1);
}

bool IsFood(const Item* item) {
    return dynamic_cast<const FoodItem*>(item) != nullptr;
}

bool IsLine(ItemType type) {
    return type == ItemType::Line_X || type == ItemType::Line_Y;
}

// The answer does not depend on which piece is a and which is b: Line_X with Line_Y gives Cross,
// and a bomb with either line gives BigCross. A pair outside the table gives None, for which
// Combination fires no area.
CombinType CombinOf(ItemType a, ItemType b) {
    const bool lineA = IsLine(a);
    const bool lineB = IsLine(b);
    if (a == ItemType::Line_C && (lineB || b == ItemType::Line_C)) return CombinType::BoubleCross;
    if (lineA && b == ItemType::Line_C) return CombinType::BoubleCross;
    if (lineA && lineB) return CombinType::Cross;
    if ((a == ItemType::Bomb && lineB) || (lineA && b == ItemType::Bomb))
        return CombinType::BigCross;
    if ((a == ItemType::Bomb && b == ItemType::Line_C) ||
        (a == ItemType::Line_C && b == ItemType::Bomb)) {
        return CombinType::CBigCross;
    }
    if (a == ItemType::Bomb && b == ItemType::Bomb) return CombinType::BigBomb;
    if (a == ItemType::Rainbow || b == ItemType::Rainbow) return CombinType::RainbowCombin;
    return CombinType::None;
}

// Goal groups whose pieces and panels count where they stand.
bool CountsInPlace(MissionType type) {
    switch (type) {
        case MissionType::OrderN:
        case MissionType::OrderS:
        case MissionType::Wafer:
        case MissionType::Bear:
        case MissionType::IceCream:
        case MissionType::Stele:
            return true;
        default:
            return false;
    }
}

// The goal kinds a piece of the stage's tree counts for.
bool TreePieceCounts(ItemType type, ColorType color, MissionKind kind) {
    switch (type) {
        case ItemType::Normal:
            // The two enums are compared by number, so MissionKind must give a colour goal the
            // same value that ColorType gives the colour. Renumbering either one breaks colour
            // goals here.
            return static_cast<int>(kind) == static_cast<int>(color);
        case ItemType::Line_X:
        case ItemType::Line_Y:
            return kind == MissionKind::Line || kind == MissionKind::Line_Line;
        case ItemType::Line_C:
            return kind == MissionKind::Cross || kind == MissionKind::Cross_Cross;
        case ItemType::Bomb:
            return kind == MissionKind::Bomb || kind == MissionKind::Bomb_Bomb;
        case ItemType::Rainbow:
            return kind == MissionKind::Rainbow || kind == MissionKind::Rainbow_Rainbow;
        case ItemType::Donut:
            return kind == MissionKind::Donut;
        case ItemType::Spiral:
            return kind == MissionKind::Spiral;
        case ItemType::TimeBomb:
            return kind == MissionKind::TimeBomb;
        case ItemType::Key:
            return kind == MissionKind::Bottle;
        default:
            return false;
    }
}

}  // namespace

AutoPlayManager::AutoPlayManager(MatchManager& mgr, unsigned seed) : m_Mgr(mgr), m_Random(seed) {}

const BoardWeightData& AutoPlayManager::Weight(int x, int y) const {
    return m_Choice.m_BoardWeightDatas[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

// Picks from what the last FindMachDatas left in m_Choice, so that call has to come first. The
// random generator lives on between calls and is not seeded again for each pick.
std::optional<AutoMatchData> AutoPlayManager::GetAutoMatchData() {
    return m_Choice.GetAutoMatchData(m_Random);
}

// Reads m_MissionInfos, so the goals must be copied before this runs. One tree item that counts
// for one goal is enough, whatever amount of that goal remains. Without a stage the answer is
// false.
bool AutoPlayManager::TreeInMission() const {
    if (!m_Mgr.m_CSD) return false;
    const Stage& stage = *m_Mgr.m_CSD;
    for (std::size_t i = 0; i < Stage::TreeItemCount; ++i) {
        for (const MissionInfo& goal : m_MissionInfos) {
            if (TreePieceCounts(stage.OrvaneTreeItem[i], stage.OrvaneTreeItemColor[i], goal.kind))
                return true;
        }
    }
    return false;
}

// Rebuilds the whole candidate list from the current board and goals. The steps depend on each
// other: TreeInMission needs the goals, WeightPass needs the tree flag, and scoring a candidate
// needs the Priority values that WeightPass stores.
void AutoPlayManager::FindMachDatas() {
    m_Choice.m_AutoMatchDatas.clear();
    m_Choice.isFoodDropPossible = false;
    m_Choice.m_Cells = m_Mgr.m_ListBoard;
    m_MissionInfos =
        m_Mgr.m_Mission != nullptr ? m_Mgr.m_Mission->List_MsInfo_PC : std::vector<MissionInfo>{};
    m_Choice.hasFoodGoal =
        std::any_of(m_MissionInfos.begin(), m_MissionInfos.end(),
                    [](const MissionInfo& goal) { return goal.type == MissionType::Food; });
    m_Choice.isMysteryEasy =
        m_Mgr.m_CSD && m_Mgr.m_CSD->Mystery_SettingType == MysterySettingType::Mystery_Easy;
    m_Choice.movesLeft = m_Mgr.m_CSD ? m_Mgr.m_CSD->limit_Move : 0;
    m_TreeInMission = TreeInMission();
    WeightPass();
    for (auto it = m_Mgr.m_ListBoard.rbegin(); it != m_Mgr.m_ListBoard.rend(); ++it) {
        if ((*it)->IsNowItemSwitch()) NeighbourTest(**it, false, nullptr);
    }
    // Runs only once the list is complete, because it holds references into it. LookAhead calls
    // NeighbourTest in virtual mode, which never adds to the list; a push there could move the
    // elements under this loop.
    for (AutoMatchData& data : m_Choice.m_AutoMatchDatas) LookAhead(data);
}

// Works in two passes, since the weights of the second pass read the target cells through
// TargetBonus and so need all of them marked first. The second pass leaves its cells set in
// m_CheckBrustBoards, which is why PlainMatch and Combination reset the marks before scoring.
void AutoPlayManager::WeightPass() {
    m_Choice.isFoodExistence = false;
    m_Choice.m_TargetBoard.clear();
    m_IsTarget.reset();
    m_CheckBrustBoards.reset();
    m_CheckBrustAroundBoards.reset();
    m_Choice.m_FullJellyMon = nullptr;
    const auto& cells = m_Mgr.m_ListBoard;
    // Keeps m_TargetBoard free of nulls and duplicates. Two foods side by side can ask for the
    // same diagonal cell, which is then listed once.
    auto addTarget = [this](Board* bd) {
        if (bd == nullptr || m_IsTarget[Slot(*bd)]) return;
        m_IsTarget.set(Slot(*bd));
        m_Choice.m_TargetBoard.push_back(bd);
    };
    // A missing neighbour counts as a wall, so food at the edge of the board can be walled in too.
    // That is why the diagonal check below asks for a real cell before it adds a target.
    auto blocked = [](const Board* bd) {
        return bd == nullptr || bd->IsPanelFixed() || !bd->IsCondItemDrop();
    };
    for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
        Board* bd = *it;
        if (m_TreeInMission && bd->GetPanel<OrvaneTreePanel>() != nullptr) addTarget(bd);
        if (!IsFood(bd->m_Item.get())) continue;
        m_Choice.isFoodExistence = true;
        // Food walled in below and beside: the diagonals downstream must open.
        const DROP_DIR dir = bd->Drop_Dir();
        if (blocked((*bd)[SqrDirections::GetDropToReverseSQR(dir)]) &&
            blocked((*bd)[SqrDirections::GetDropToRightSQR(dir)]) &&
            blocked((*bd)[SqrDirections::GetDropToLeftSQR(dir)])) {
            for (SQR_DIR diagonal : {SqrDirections::GetDropToBottomRightSQR(dir),
                                     SqrDirections::GetDropToBottomLeftSQR(dir)}) {
                Board* cell = (*bd)[diagonal];
                if (cell != nullptr && blocked(cell)) addTarget(cell);
            }
        }
    }
    const int movesLeft = m_Choice.movesLeft;
    for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
        Board& bd = **it;
        BoardWeightData& w =
            m_Choice
                .m_BoardWeightDatas[static_cast<std::size_t>(bd.X)][static_cast<std::size_t>(bd.Y)];
        w.MissionWeight = BoardMissionWeight(bd, false);
        w.AroundMissionWeight = AroundMissionWeight(bd, true);
        w.BurstCount = BoardBurstCount(bd);
        w.AroundBurstCount = AroundBurstCount(bd, true);
        const auto* bomb = dynamic_cast<const TimeBombItem*>(bd.m_Item.get());
        w.Priority = bomb != nullptr && bomb->m_TimeBombCnt() <= TimeBombLimit &&
                             movesLeft < bomb->m_TimeBombCnt()
                         ? 1
                         : 0;
        // A later hit replaces an earlier one. As the cells are walked from the back, the full
        // monster nearest the front of the list is the one kept.
        auto* jelly = dynamic_cast<JellyMon*>(bd.m_Item.get());
        w.isJellyMonfull = jelly != nullptr && jelly->m_IsFull;
        // Only a full monster can be fired.
        if (w.isJellyMonfull) m_Choice.m_FullJellyMon = jelly;
        m_CheckBrustBoards.set(Slot(bd));
    }
}

// Tries a cell against its four neighbours. In real mode it adds plain matches and combinations to
// the list; in virtual mode it adds nothing and can only set NextCombin on the candidate being
// looked at.
void AutoPlayManager::NeighbourTest(Board& cell, bool isVirtual, AutoMatchData* lookahead) {
    for (SQR_DIR dir : kFour) {
        Board* next = cell[dir];
        // This moves the cell's piece onto the neighbour. The opposite move, which may match
        // elsewhere, is found when the neighbour takes its own turn as the cell.
        if (!isVirtual && cell.m_Item && cell.m_Item->Match) {
            auto plain =
                PlainMatch(next, cell.m_Item->m_Color, SqrDirections::GetReverseSQR(dir), false);
            if (plain && plain->MatchingType != ItemType::None)
                m_Choice.m_AutoMatchDatas.push_back(std::move(*plain));
        }
        if (next == nullptr || !cell.IsNowItemSwitch() || !next->IsNowItemSwitch()) continue;
        // Both pieces are asked, and one acceptance is enough, so a rule known to just one of the
        // two types still allows the pair.
        if (!cell.m_Item->CheckCombine(next->m_Item->m_ItemType) &&
            !next->m_Item->CheckCombine(cell.m_Item->m_ItemType)) {
            continue;
        }
        auto combined = Combination(cell, *next);
        if (!combined || combined->MatchingType == ItemType::None) continue;
        if (isVirtual) {
            if (lookahead != nullptr && combined->MatchingType == ItemType::CondItem_Last)
                lookahead->NextCombin = true;
        } else {
            m_Choice.m_AutoMatchDatas.push_back(std::move(*combined));
        }
    }
}

// Judges a piece of the given colour standing on dest after coming from the origin side. Runs are
// counted outwards from dest in the other three directions, without dest itself, and the lengths
// decide which piece the match creates. Returns nothing when no match forms.
std::optional<AutoMatchData> AutoPlayManager::PlainMatch(Board* dest, ColorType color,
                                                         SQR_DIR origin, bool isVirtual) {
    if (dest == nullptr || !dest->IsNowItemSwitch()) return std::nullopt;
    std::array<int, 4> counts{};
    std::array<std::vector<Board*>, 4> runs;
    bool jam = false;
    for (SQR_DIR dir : kFour) {
        if (dir == origin) continue;
        const std::size_t i = DirSlot(dir);
        counts[i] =
            isVirtual ? m_Virtual.VirtualFindMatches_Dir_Recursive(*dest, color, dir, jam, runs[i])
                      : dest->FindMatches_Dir_Recursive(color, dir, jam, runs[i], 0);
    }
    // Sides are taken relative to the move. For a piece arriving from the left, origin is LEFT,
    // ahead is RIGHT, and side1 and side2 are the vertical directions.
    const SQR_DIR ahead = SqrDirections::GetReverseSQR(origin);
    const SQR_DIR side1 = SqrDirections::GetRightSQR(ahead);
    const SQR_DIR side2 = SqrDirections::GetLeftSQR(ahead);
    const int a = counts[DirSlot(ahead)];
    const int s1 = counts[DirSlot(side1)];
    const int s2 = counts[DirSlot(side2)];
    const int top = counts[DirSlot(SQR_DIR::TOP)];
    const int bottom = counts[DirSlot(SQR_DIR::BOTTOM)];
    const int left = counts[DirSlot(SQR_DIR::LEFT)];
    const int right = counts[DirSlot(SQR_DIR::RIGHT)];
    const bool vertical = ahead == SQR_DIR::TOP || ahead == SQR_DIR::BOTTOM;
    auto diagonalJoins = [&](SQR_DIR diagonal) {
        const Board* bd = (*dest)[diagonal];
        return bd != nullptr && bd->IsNowItemBrust() && bd->m_Item->m_Color == color;
    };

    ItemType type = ItemType::Normal;
    // Tests run from the strongest shape down, so the order matters: with a, s1 and s2 all 2, both
    // the first and second tests would hold, and Rainbow wins. Two matches on one side and one on
    // the other make four in a row with dest, which gives Line_Y for a vertical move and Line_X
    // for a horizontal one.
    if (s1 > 1 && s2 > 1) {
        type = ItemType::Rainbow;
    } else if (a == 2 && s1 > 0 && s2 > 0) {
        type = ItemType::Line_C;
    } else if (a == 2 && (s1 > 1 || s2 > 1)) {
        type = ItemType::Bomb;
    } else if (vertical && ((right > 1 && left > 0) || (right > 0 && left > 1))) {
        type = ItemType::Line_Y;
    } else if (!vertical && ((top > 1 && bottom > 0) || (bottom > 1 && top > 0))) {
        type = ItemType::Line_X;
    } else if ((a == 1 && s1 == 1 && diagonalJoins(SqrDirections::GetTopRightSQR(ahead))) ||
               (a == 1 && s2 == 1 && diagonalJoins(SqrDirections::GetTopLeftSQR(ahead)))) {
        type = ItemType::Butterfly;
    }
    // The origin side was never counted and stays 0. One match left and one right reach the needed
    // 2, making three with dest. Butterfly is exempt because its two-by-two square has only one
    // match ahead and one beside.
    if (type != ItemType::Butterfly && left + right < 2 && top + bottom < 2) return std::nullopt;
    Board* from = (*dest)[origin];
    if (from == nullptr) return std::nullopt;

    // The marks still hold cells from the previous candidate or from WeightPass. Without this
    // reset those cells would be skipped and this match would score too low.
    m_CheckBrustBoards.reset();
    m_CheckBrustAroundBoards.reset();
    AutoMatchData d;
    const auto& aheadRun = runs[DirSlot(ahead)];
    if (a == 2) {
        ScoreCell(aheadRun[0], d, false, jam);
        ScoreCell(aheadRun[1], d, false, jam);
    }
    // Side cells score only when they form a run together with dest. With s1 at 1 and s2 at 1 both
    // are scored; a lone side cell next to a run ahead is not. At most two cells are taken from
    // each side.
    if (s1 + s2 >= 2) {
        for (const std::vector<Board*>* side : {&runs[DirSlot(side1)], &runs[DirSlot(side2)]}) {
            const std::size_t n = std::min<std::size_t>(side->size(), 2);
            for (std::size_t i = 0; i < n; ++i) ScoreCell((*side)[i], d, false, jam);
        }
    }
    ScoreCell(dest, d, false, jam);
    d.MatchingType = type;
    // SwapA is the piece now on the landing cell and SwapB the one that moves there. LookAhead
    // relies on this order to place a created special and to choose its colour.
    d.SwapA = dest->m_Item.get();
    d.SwapB = from->m_Item.get();
    for (SQR_DIR dir : kFour) {
        if (dir == origin) continue;
        const auto& run = runs[DirSlot(dir)];
        d.BurstBoards.insert(d.BurstBoards.end(), run.begin(), run.end());
    }
    d.BurstBoards.push_back(dest);
    return d;
}

// Scores a swap of two pieces that react to each other, with the areas centred on a. NeighbourTest
// meets such a pair from both ends, so each cell gets a candidate with itself as the centre.
std::optional<AutoMatchData> AutoPlayManager::Combination(Board& a, Board& b) {
    m_CheckBrustBoards.reset();
    m_CheckBrustAroundBoards.reset();
    // The swapped cells are marked up front, so the areas below neither count them nor fire their
    // pieces a second time.
    m_CheckBrustBoards.set(Slot(a));
    m_CheckBrustBoards.set(Slot(b));
    AutoMatchData d;
    d.SwapA = a.m_Item.get();
    d.SwapB = b.m_Item.get();
    const ItemType typeA = d.SwapA->m_ItemType;
    const ItemType typeB = d.SwapB->m_ItemType;
    d.CombinType = CombinOf(typeA, typeB);
    // The centre may be null, because the wide combinations below also ask for neighbours of a,
    // which do not exist at the edge of the board.
    auto area = [&](Board* centre, ItemType type) {
        if (centre != nullptr) ScoreArea(*centre, d, type);
    };
    switch (d.CombinType) {
        case CombinType::Cross:
            area(&a, ItemType::Line_X);
            area(&a, ItemType::Line_Y);
            break;
        case CombinType::BoubleCross:
            area(&a, ItemType::Line_X);
            area(&a, ItemType::Line_Y);
            area(&a, ItemType::Line_C);
            break;
        case CombinType::BigCross:
            for (Board* row : {a.Top(), a.Bottom(), &a}) area(row, ItemType::Line_X);
            for (Board* column : {a.Left(), a.Right(), &a}) area(column, ItemType::Line_Y);
            break;
        case CombinType::CBigCross:
            for (Board* centre : {a.Top(), a.Bottom(), &a}) area(centre, ItemType::Line_C);
            break;
        case CombinType::BigBomb:
            // Should the two calls return some of the same cells, these still count once, since
            // ScoreCell marks what it has scored.
            ScoreCells(a, a.GetBoardAround(1, true), d);
            ScoreCells(a, a.GetBoardAround(2, true), d);
            break;
        case CombinType::RainbowCombin:
        case CombinType::None:
            break;
    }
    const bool rainbowWithPlain = (typeA == ItemType::Rainbow && typeB == ItemType::Normal) ||
                                  (typeB == ItemType::Rainbow && typeA == ItemType::Normal);
    // This assignment replaces the goal weight summed by the areas above, while BurstCount and
    // Priority keep their sums. Pairs other than a rainbow with a plain piece leave MatchingType
    // at its default, which NeighbourTest then checks.
    d.MissionWeight = rainbowWithPlain ? 0 : 3;
    if (rainbowWithPlain) d.MatchingType = ItemType::Normal;
    return d;
}

// Plays a candidate forward: clears the burst cells, places the created special, lets pieces drop,
// then adds the value of matches that form on those cells. The resets at both ends keep one
// candidate's trial out of the next. Combination adds no BurstBoards, so its candidates gain
// nothing from these loops.
void AutoPlayManager::LookAhead(AutoMatchData& data) {
    m_Virtual.VirtualItemReset(m_Mgr.m_ListBoard);
    for (Board* bd : data.BurstBoards) m_Virtual.Clear(*bd);
    const bool makesSpecial = data.MatchingType != ItemType::None &&
                              data.MatchingType != ItemType::Normal &&
                              data.MatchingType != ItemType::CondItem_Last;
    if (makesSpecial && data.SwapA != nullptr && data.SwapA->m_Board != nullptr) {
        // The special appears where the moved piece lands, in the moved piece's colour.
        const Item* moved = data.SwapB != nullptr ? data.SwapB : data.SwapA;
        m_Virtual.VirtualCreateItem(*data.SwapA->m_Board, data.MatchingType, moved->m_Color);
    }
    for (Board* bd : data.BurstBoards) m_Virtual.VirtualMyGravityDropItemRow(*bd);
    // Follow-up runs count four times over, as the weights were tuned with.
    constexpr int kFollowUpWeight = 4;
    for (Board* bd : data.BurstBoards) {
        if (!bd->m_Item) continue;
        // No piece is moved here, as the cell already holds it. The origin argument only names the
        // side left out of the count, on which a neighbour must still exist. A follow-up with
        // MissionWeight 2 and BurstCount 3 adds 8 and 12.
        auto next =
            PlainMatch(bd, bd->m_Item->m_Color, SqrDirections::GetDROPtoSQR(bd->Drop_Dir()), true);
        if (!next) continue;
        data.MissionWeight += kFollowUpWeight * next->MissionWeight;
        data.BurstCount += kFollowUpWeight * next->BurstCount;
        data.Priority += kFollowUpWeight * next->Priority;
    }
    for (Board* bd : data.BurstBoards) {
        if (bd->IsNowItemSwitch()) NeighbourTest(*bd, true, &data);
    }
    m_Virtual.VirtualItemReset(m_Mgr.m_ListBoard);
}

// Adds one burst cell to the candidate, once at most. With around set, the neighbour counts for
// bursts, cakes and the tree are left out.
void AutoPlayManager::ScoreCell(Board* x, AutoMatchData& d, bool around, bool jam) {
    if (x == nullptr || m_CheckBrustBoards[Slot(*x)]) return;
    // The goal weight must come before the burst count on the next line: AroundBurstCount marks
    // the neighbours it has counted, and AroundMissionWeight skips marked ones.
    d.MissionWeight += BoardMissionWeight(*x, jam) + AroundMissionWeight(*x, around);
    d.BurstCount += BoardBurstCount(*x) + AroundBurstCount(*x, around);
    d.Priority += Weight(x->X, x->Y).Priority + CakeCount(*x, around);
    d.MissionWeight += TreeCount(*x, around);
    ScoreArea(*x, d, ItemType::None);
    m_CheckBrustBoards.set(Slot(*x));
}

// A special piece hit by a burst fires its own area; None takes the cell's piece.
void AutoPlayManager::ScoreArea(Board& centre, AutoMatchData& d, ItemType type) {
    if (type == ItemType::None) {
        if (!centre.m_Item) return;
        type = centre.m_Item->m_ItemType;
    }
    std::vector<Board*> cells;
    // The lines are gathered in full before anything is scored, so the recursion in ScoreCells
    // works on a finished list.
    auto along = [&](SQR_DIR dir) {
        const auto line = centre.GetBoardDir(dir, 0);
        cells.insert(cells.end(), line.begin(), line.end());
    };
    switch (type) {
        case ItemType::Line_X:
            along(SQR_DIR::RIGHT);
            along(SQR_DIR::LEFT);
            break;
        case ItemType::Line_Y:
            along(SQR_DIR::TOP);
            along(SQR_DIR::BOTTOM);
            break;
        case ItemType::Line_C:
            along(SQR_DIR::TOPLEFT);
            along(SQR_DIR::TOPRIGHT);
            along(SQR_DIR::BOTTOMLEFT);
            along(SQR_DIR::BOTTOMRIGHT);
            break;
        case ItemType::Bomb:
            cells = centre.GetBoardAround(1, true);
            break;
        // Other types, Rainbow and Butterfly among them, fire no area of their own, and this ends
        // the chain.
        default:
            return;
    }
    ScoreCells(centre, cells, d);
}

void AutoPlayManager::ScoreCells(Board& centre, const std::vector<Board*>& cells,
                                 AutoMatchData& d) {
    for (Board* bd : cells) {
        if (bd == nullptr || !bd->m_Item || m_CheckBrustBoards[Slot(*bd)]) continue;
        // Marking the centre before going deeper is what ends the recursion. Two line pieces in
        // one row would otherwise keep firing each other without end.
        m_CheckBrustBoards.set(Slot(centre));
        ScoreCell(bd, d, bd->m_Item->ArountBrust, false);
    }
}

// BoardMissionWeight and AroundMissionWeight both add this bonus, so a target cell that can burst
// brings 2 to a candidate scored through ScoreCell.
int AutoPlayManager::TargetBonus(const Board& x) const {
    return m_IsTarget[Slot(x)] && (x.IsNowItemBrust() || x.IsNowPanelBrust()) ? 1 : 0;
}

// Follows RealDrop from cell to cell, starting one step past x, so a food on x itself is not seen.
// MaxWalk bounds the walk even if the links formed a loop.
AutoPlayManager::FoodWalk AutoPlayManager::WalkToFood(const Board& x) const {
    const Board* cell = x.RealDrop();
    for (int steps = 0; cell != nullptr && steps < VirtualBoard::MaxWalk; ++steps) {
        if (cell->IsPanelFixed() && !cell->IsCondItemDrop()) return FoodWalk::Blocked;
        if (cell->m_Item) {
            const auto goal = KindGoals::OfItem(cell->m_Item->m_ItemType);
            if (goal && goal->type == MissionType::Food) return FoodWalk::Found;
        }
        cell = cell->RealDrop();
    }
    return FoodWalk::RanOut;
}

// Sums what bursting this cell does for the goals. It also has a side effect: a food walk that
// ends as Found or Blocked sets isFoodDropPossible, which FindMachDatas clears at the start of a
// search.
int AutoPlayManager::BoardMissionWeight(Board& x, bool jam) {
    int weight = TargetBonus(x);
    const bool key = dynamic_cast<const KeyItem*>(x.m_Item.get()) != nullptr;
    for (const MissionInfo& goal : m_MissionInfos) {
        if (CountsInPlace(goal.type)) {
            if (!m_CheckBrustBoards[Slot(x)]) {
                weight += (CellKinds::ItemSameKind(x, goal.kind) ? 1 : 0) +
                          CellKinds::PanelSameKind(x, goal.kind);
            }
        } else if (goal.type == MissionType::Food) {
            const FoodWalk walk = WalkToFood(x);
            if (walk == FoodWalk::Found) ++weight;
            if (walk != FoodWalk::RanOut) m_Choice.isFoodDropPossible = true;
        } else if (goal.type == MissionType::Jam && jam && !x.m_IsJamBoard) {
            ++weight;
        }
        // A key counts once for each goal in the list, whatever its type, so with three goals it
        // adds 3.
        if (key) ++weight;
    }
    return weight;
}

int AutoPlayManager::AroundMissionWeight(Board& x, bool around) {
    int weight = TargetBonus(x);
    for (const MissionInfo& goal : m_MissionInfos) {
        // A goal with nothing left to collect gives no weight here.
        if (goal.count == 0) continue;
        if (goal.type == MissionType::Food) {
            if (WalkToFood(x) == FoodWalk::Found) ++weight;
        } else if (CountsInPlace(goal.type) && !around) {
            // The colour of the bursting piece matters only to Cracker goals; for the others the
            // panel test is given None.
            const ColorType color =
                goal.kind == MissionKind::Cracker && x.m_Item ? x.m_Item->m_Color : ColorType::None;
            for (SQR_DIR dir : kFour) {
                const Board* next = x[dir];
                if (next == nullptr || m_CheckBrustAroundBoards[Slot(*next)]) continue;
                weight += (CellKinds::ItemAroundSameKind(*next, goal.kind) ? 1 : 0) +
                          CellKinds::PanelAroundSameKind(*next, goal.kind, color);
            }
        }
    }
    return weight;
}

int AutoPlayManager::BoardBurstCount(const Board& x) const {
    if (m_CheckBrustBoards[Slot(x)]) return 0;
    return (x.m_Item && x.m_Item->m_Brust ? 1 : 0) + CellKinds::PanelBrustCount(x);
}

// Marks each neighbour it counts, so one that touches two burst cells of the same candidate adds
// to the total once.
int AutoPlayManager::AroundBurstCount(Board& x, bool around) {
    if (around) return 0;
    int count = 0;
    for (SQR_DIR dir : kFour) {
        const Board* next = x[dir];
        if (next == nullptr || m_CheckBrustAroundBoards[Slot(*next)]) continue;
        count += (next->IsItemArountBrust() ? 1 : 0) + CellKinds::PanelAroundBrustCount(*next);
        m_CheckBrustAroundBoards.set(Slot(*next));
    }
    return count;
}

// Uses no marks, unlike AroundBurstCount: a cake between two burst cells counts for both.
// ScoreCell adds the result to Priority rather than to the goal weight.
int AutoPlayManager::CakeCount(const Board& x, bool around) const {
    if (around) return 0;
    int count = 0;
    for (SQR_DIR dir : kFour) {
        if (const Board* next = x[dir]) count += CellKinds::CakePanelBrustCount(*next);
    }
    return count;
}

// Also counts without marks, but its result goes into the goal weight, and it stays 0 unless the
// stage's tree gives something the goals ask for.
int AutoPlayManager::TreeCount(const Board& x, bool around) const {
    if (!m_TreeInMission || around) return 0;
    int count = 0;
    for (SQR_DIR dir : kFour) {
        if (const Board* next = x[dir]) count += CellKinds::OrvaneTreePanelBrustCount(*next);
    }
    return count;
}
