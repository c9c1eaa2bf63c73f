/*
 * Runs the matching phase: finds shapes, bursts them, and repeats until the board is still, then
 * hands over to TimeBomb. Step_Process drives each round; CheckMatchCondition walks the shapes
 * from largest to smallest, SpecailItemCondition tests one shape and chooses its special piece,
 * and specialEffect sends the pieces to a jelly monster or to the origin. The static MatchBrust
 * flag carries the news of a find back to Step_Process, and list_x and list_y are scratch lists
 * reused for each origin.
 */
#include "match/steps/MatchingStep.h"

#include <algorithm>
#include <array>

#include "board/Board.h"
#include "board/StageLifetime.h"
#include "board/items/Item.h"
#include "board/items/JellyMon.h"
#include "engine/base/Port.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "match/MatchManager.h"
#include "match/mission/MissionManager.h"
#include "match/ports/IMatchEffects.h"
#include "match/ports/IPieceCopies.h"
#include "match/score/ComboCounter.h"
#include "shell/SoundManager.h"

namespace {

// The special piece each pass makes, by pass number 0..7.
constexpr std::array<ItemType, 8> kMadeByPass = {
    ItemType::None,   ItemType::Butterfly, ItemType::Line_Y,  ItemType::Line_X,
    ItemType::Line_C, ItemType::Bomb,      ItemType::Rainbow, ItemType::None,
};

// The merge sound of each pass (none for plain runs and the pass that never holds).
constexpr std::array<const char*, 8> kMergeSound = {
    nullptr, "4m", "4m", "4m", "xm", "xm", "5m", nullptr,
};

// The copies grow (0.1 s), fly into the origin (0.15 s to 0.3 s), and after 0.1 s more the
// new piece shows.
constexpr float kMergeLanded = 0.4f;

// Kinds whose pieces fly into the origin in a merge. Other kinds in the shape are skipped there
// and keep their own burst effect, score and sound.
bool IsMergedKind(ItemType type) {
    return type == ItemType::Normal || type == ItemType::JellyBear || type == ItemType::Chameleon;
}

}  // namespace

void MatchingStep::Step_Init() {
    MatchBrust = false;
}

void MatchingStep::Step_Process() {
    // Nothing is matched, dropped or ended while a special effect or a swap is under way.
    if (MatchMgr->SpecialEffect || MatchMgr->IsSwitching()) return;
    CheckFood();
    // Pieces fall only where cells run timed work; logic-only boards stay as they are.
    if (MatchMgr->Host() != nullptr) {
        // Pieces that arrived this frame fall on at once in the pass after the update.
        MatchMgr->m_Gravity.Update(engine::Time::deltaTime());
        MatchMgr->m_DropOrder.Drop(MatchMgr->m_Gravity, MatchMgr->m_ListDropStart);
    }
    // Falling comes first, so that pieces which landed in this call are already at rest when the
    // shapes are looked for.
    CheckMatchCondition(MatchMgr->m_ListBoard);
    for (const MatchBurstOrder& order : MatchMgr->m_LastBursts) {
        order.board->Brust(false, order.delay, true, true);
    }
    CheckRing();
    // The combo rises once per round, however many shapes that round found.
    if (MatchBrust) {
        MatchMgr->m_Combo->ComboPlus(true);
        MatchBrust = false;
        if (MissionManager* keeper = MissionMgr()) keeper->SequenceInit();
    }
    // The work above may have moved the match to another step; ending this one then would override
    // that choice.
    if (MatchMgr->m_StepType != StepType::Matching) return;
    AllEnd = MatchMgr->IsBoardStill();
    if (!AllEnd) return;
    MatchMgr->m_Combo->ComboText();
    MatchMgr->SetStep(StepType::TimeBomb);
    // After the hand-over: the steps it ran may still move pieces through warps.
    Board::WarpPassCountReset(MatchMgr->m_ListBoard);
}

// Tells on which sides of the origin the partners lie: 1 for smaller X, 2 for larger X, 8 for
// smaller Y, 4 for larger Y. Partners on both sides of the row give 3.
int MatchingStep::SideMask(const Board* origin, const std::vector<Board*>& row,
                           const std::vector<Board*>& column) {
    int mask = 0;
    for (const Board* bd : row) mask |= bd->X < origin->X ? 1 : 2;
    for (const Board* bd : column) mask |= bd->Y < origin->Y ? 8 : 4;
    return mask;
}

// The flying copy stands in for the piece, so its own burst effect, score and sound are switched
// off. The cell must hold a piece.
void MatchingStep::Silence(Board* bd) {
    bd->m_Item->m_BrustEffect = false;
    bd->m_Item->m_BrustScore = false;
    bd->m_Item->m_BrustSound = false;
    bd->m_Item->ItemDestoryTime = 0.5f;
}

void MatchingStep::CheckMatchCondition(const std::vector<Board*>& boards) {
    // Larger shapes go first. A found shape clears m_MatchingCheck on its cells, so in the lower
    // passes they no longer serve as origins and a run of five is not taken again as a run of
    // three.
    for (int pass = 7; pass >= 0; --pass) {
        for (Board* origin : boards) {
            if (!origin->m_MatchingCheck || origin->m_DropAnim || origin->m_ItemBrusting ||
                !origin->IsNowItemMatch()) {
                continue;
            }
            if (pass == 1) {
                // The square test fills only list_x; list_y is emptied so that no column from an
                // earlier origin joins the burst.
                origin->FindMatchesSquare(list_x);
                list_y.clear();
            } else {
                origin->FindMatchesHorizontal(list_x);
                origin->FindMatchesVertical(list_y);
            }
            if (!SpecailItemCondition(origin, pass, list_x, list_y)) continue;

            IsJamBoard = false;
            for (Board* bd : list_x) {
                bd->m_MatchingCheck = false;
                bd->m_isMatchBrust = true;
                if (bd->m_IsJamBoard) IsJamBoard = true;
            }
            // One jam cell in the shape spreads jam to the rest. The first loop must finish before
            // this, because the jam cell may be the last in the list.
            if (IsJamBoard) {
                for (Board* bd : list_x) {
                    if (!bd->m_IsJamBoard) bd->JamPanelCreate(0, false, false);
                }
            }
            MatchBrust = true;
        }
    }
    // Cells that matched nothing lose their flag too. Left set, it would make MissionStep return
    // to Matching again and again.
    for (Board* bd : boards) bd->m_MatchingCheck = false;
    MatchMgr->MatchBrust(boards);
}

// Row and column hold partners without the origin, so x == 2 means three in a row and x > 3 means
// five. On success row is replaced by the whole burst list, which the caller reads through list_x.
bool MatchingStep::SpecailItemCondition(Board* bd, int pass, std::vector<Board*>& row,
                                        std::vector<Board*>& column) {
    const auto x = static_cast<int>(row.size());
    const auto y = static_cast<int>(column.size());
    bool holds = false;
    switch (pass) {
        case 6:
            holds = x > 3 || y >= 4;
            break;
        case 5: {
            var = SideMask(bd, row, column);
            // The bits of 0x660 are 5, 6, 9 and 10: one side of the row with one side of the
            // column, an L with the origin at its corner. A row to both sides gives 3 plus 4 or 8,
            // so 7 or 11, and falls to pass 4. The limit of 10 is tested before the shift.
            holds = x >= 2 && y >= 2 && var <= 10 && ((0x660 >> var) & 1) != 0;
            break;
        }
        case 4:
            holds = x >= 2 && y >= 2;
            break;
        case 3:
            holds = y >= 3;
            break;
        case 2:
            holds = x >= 3;
            break;
        case 1:
            holds = x == 3;
            break;
        case 0:
            holds = x == 2 || y == 2;
            break;
        default:
            holds = false;
            break;
    }
    if (!holds) return false;

    // The burst list: row partners, the origin, column partners (square partners for pass 1).
    std::vector<Board*> burst = row;
    burst.push_back(bd);
    burst.insert(burst.end(), column.begin(), column.end());
    row = std::move(burst);

    if (pass == 0) {
        specialEffect(nullptr, row, nullptr);
        bd->m_NextItemType = ItemType::None;
        return true;
    }

    specialEffect(bd, row, kMergeSound[static_cast<std::size_t>(pass)]);
    Board* target = nullptr;
    // The origin gets the special piece if its own piece can burst and has no next item. Otherwise
    // the first bursting piece in list order gives its cell; if there is none, no special piece is
    // made.
    if (bd->m_Item->m_Brust && !bd->m_Item->HaveNextItem) {
        target = bd;
    } else {
        for (Board* cell : row) {
            if (cell->m_Item && cell->m_Item->m_Brust) {
                target = cell;
                break;
            }
        }
    }
    if (target != nullptr) target->m_NextItemType = kMadeByPass[static_cast<std::size_t>(pass)];
    return true;
}

void MatchingStep::specialEffect(Board* bd, const std::vector<Board*>& list_b, const char* sound) {
    JellyMon* monster = nullptr;
    for (Board* cell : list_b) {
        if (auto* found = dynamic_cast<JellyMon*>(cell->m_Item.get())) {
            monster = found;
            break;
        }
    }
    // A monster that is not full takes precedence over merging, even for a plain run where bd is
    // none. The shape still gets its special piece from the caller.
    if (monster != nullptr && !monster->m_IsFull) {
        m_JellyMon = monster;
        m_IsJellyMon = true;
        monster->Animation_Eat();
        for (Board* cell : list_b) {
            if (!cell->IsNowItemDrop() || dynamic_cast<JellyMon*>(cell->m_Item.get())) continue;
            monster->EatCount();
            Silence(cell);
            if (MatchMgr->m_Copies != nullptr && monster->m_Board != nullptr) {
                MatchMgr->m_Copies->EatCopy(*cell, *monster->m_Board);
            }
        }
        return;
    }
    if (bd == nullptr) return;
    for (Board* cell : list_b) {
        // IsNowItemDrop is asked before the piece is read.
        if (!cell->IsNowItemDrop() || !IsMergedKind(cell->m_Item->m_ItemType)) continue;
        Silence(cell);
        if (MatchMgr->m_Copies != nullptr) MatchMgr->m_Copies->MergeCopy(*cell, *bd);
    }
    if (engine::Behaviour* host = MatchMgr->Host()) {
        host->StartCoroutine(Co_MergeLanded(bd, sound));
    } else {
        MergeLanded(*bd, sound);
    }
}

void MatchingStep::MergeLanded(const Board& origin, const char* sound) const {
    if (sound != nullptr) SoundManager::Instance().PlayEffect(sound, false, 1.0f);
    if (auto* effects = engine::Port<IMatchEffects>::Get()) effects->ItemChangeEffect(origin);
}

// The stage may end during the wait. The generation taken beforehand is compared before the origin
// is touched again.
engine::Routine MatchingStep::Co_MergeLanded(Board* origin, const char* sound) {
    const StageLifetime::Generation stage = StageLifetime::Current();
    co_await engine::WaitForSeconds{kMergeLanded};
    if (StageLifetime::IsCurrent(stage)) MergeLanded(*origin, sound);
}
