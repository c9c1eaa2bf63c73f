/*
 * Searches the board for swaps by asking what a colour would match if it stood on a neighbouring
 * cell; no piece is moved. Walk collects same-coloured cells in one direction, Partners gathers
 * the four walks into a row and a column, and the match tests want at least two in one of them.
 * GetCanSwitching and GetHintBoard build on these and turn to special combinations when no run
 * turns up.
 */
#include "match/guide/MoveFinder.h"

#include <array>
#include <utility>

#include "board/Board.h"
#include "board/items/Item.h"
#include "match/MatchManager.h"

namespace {

// The neighbours in the order the move search visits them, each with the side that looks
// back at the cell it was reached from.
constexpr std::array<std::pair<SQR_DIR, SQR_DIR>, 4> kSwapOrder = {{
    {SQR_DIR::TOP, SQR_DIR::BOTTOM},
    {SQR_DIR::BOTTOM, SQR_DIR::TOP},
    {SQR_DIR::LEFT, SQR_DIR::RIGHT},
    {SQR_DIR::RIGHT, SQR_DIR::LEFT},
}};

// The hint looks toward the top first, then left, bottom and right.
constexpr std::array<std::pair<SQR_DIR, SQR_DIR>, 4> kHintOrder = {{
    {SQR_DIR::TOP, SQR_DIR::BOTTOM},
    {SQR_DIR::LEFT, SQR_DIR::RIGHT},
    {SQR_DIR::BOTTOM, SQR_DIR::TOP},
    {SQR_DIR::RIGHT, SQR_DIR::LEFT},
}};

// A bursting or dropping piece ends the run even when its colour fits.
bool Joins(const Board* bd, ColorType color) {
    return bd != nullptr && bd->m_Item && bd->IsNowItemMatch() && bd->m_Item->m_Color == color &&
           !bd->m_ItemBrusting && !bd->m_DropAnim;
}

// The excepted side is where the moving piece still stands; walking there would count that piece
// as its own partner.
void Walk(Board* from, SQR_DIR dir, SQR_DIR exception, ColorType color, std::vector<Board*>& out) {
    if (dir == exception) return;
    for (Board* bd = (*from)[dir]; Joins(bd, color); bd = (*bd)[dir]) out.push_back(bd);
}

bool CanSwap(const Board* bd) {
    return bd != nullptr && bd->m_Item && bd->IsNowItemSwitch();
}

}  // namespace

void MoveFinder::Partners(Board* bd, ColorType color, SQR_DIR exception, std::vector<Board*>& row,
                          std::vector<Board*>& column) {
    Walk(bd, SQR_DIR::LEFT, exception, color, row);
    Walk(bd, SQR_DIR::RIGHT, exception, color, row);
    Walk(bd, SQR_DIR::TOP, exception, color, column);
    Walk(bd, SQR_DIR::BOTTOM, exception, color, column);
}

bool MoveFinder::IsPossibleMatch(Board* bd, ColorType color, SQR_DIR exception) {
    if (!CanSwap(bd)) return false;
    std::vector<Board*> row;
    std::vector<Board*> column;
    Partners(bd, color, exception, row, column);
    // Two partners and the arriving piece make three. One in the row and one in the column do not
    // add up to a run.
    return row.size() >= 2 || column.size() >= 2;
}

std::vector<Board*> MoveFinder::GetPossibleMatch(Board* bd, ColorType color, SQR_DIR exception) {
    std::vector<Board*> row;
    if (!CanSwap(bd)) return row;
    std::vector<Board*> column;
    Partners(bd, color, exception, row, column);
    // A lone row partner is dropped, so a row of 1 and a column of 2 give the two column cells.
    if (row.size() <= 1) row.clear();
    if (column.size() > 1) row.insert(row.end(), column.begin(), column.end());
    return row;
}

bool MoveFinder::IsPossibleCombin(Board* a, Board* b) {
    if (!CanSwap(a) || !CanSwap(b)) return false;
    // Asked both ways, so it is enough that one of the two pieces accepts the other.
    return a->m_Item->CheckCombine(b->m_Item->m_ItemType) ||
           b->m_Item->CheckCombine(a->m_Item->m_ItemType);
}

std::vector<Board*> MoveFinder::GetCanSwitching(Board* bd) const {
    std::vector<Board*> found;
    if (!CanSwap(bd)) return found;
    if (bd->IsNowItemMatch()) {
        for (const auto& [dir, back] : kSwapOrder) {
            Board* next = (*bd)[dir];
            if (IsPossibleMatch(next, bd->m_Item->m_Color, back)) found.push_back(next);
        }
        if (!found.empty()) return found;
    }
    for (const auto& [dir, back] : kSwapOrder) {
        Board* next = (*bd)[dir];
        if (IsPossibleCombin(bd, next)) found.push_back(next);
    }
    return found;
}

bool MoveFinder::ShufflingCheck() const {
    for (Board* bd : m_Mgr.m_ListBoard) {
        // What a neighbour would gain from the same swap is found when its own cell comes up in
        // this loop.
        if (!GetCanSwitching(bd).empty()) return false;
    }
    return true;
}

std::vector<Board*> MoveFinder::GetHintBoard() const {
    const std::vector<Board*>& cells = m_Mgr.m_ListBoard;
    for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
        Board* bd = *it;
        if (!CanSwap(bd) || !bd->IsNowItemMatch()) continue;
        for (const auto& [dir, back] : kHintOrder) {
            std::vector<Board*> partners = GetPossibleMatch((*bd)[dir], bd->m_Item->m_Color, back);
            if (partners.empty()) continue;
            // Added at the cell it stands on now, not the one it would move to.
            partners.push_back(bd);
            return partners;
        }
    }
    for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
        Board* bd = *it;
        if (!CanSwap(bd)) continue;
        for (const auto& [dir, back] : kSwapOrder) {
            if (IsPossibleCombin(bd, (*bd)[dir])) return {bd, (*bd)[dir]};
        }
    }
    return {};
}
