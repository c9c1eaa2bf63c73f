// The abilities of the cake, the ghost and the jelly monster's landing.
#include <algorithm>
#include <utility>
#include <vector>

#include "abilities/AbilityManager.h"
#include "abilities/effects/EffectManager.h"
#include "abilities/ports/IAbilityHost.h"
#include "board/Board.h"
#include "board/BoardTweens.h"
#include "board/items/GhostItem.h"
#include "board/items/NormalItem.h"
#include "board/panels/CakePanel.h"
#include "match/MatchManager.h"

namespace {

// World units per cell; the cake uses half of it, 0.36, to find the middle of its block.
constexpr float kCell = 0.72f;
// A bursting ghost rises in front of the board and grows to twice its size.
constexpr float kGhostLift = 2.5f;
// An absolute target and not a factor: the tween runs from the piece's present scale up to 2.0.
constexpr float kGhostScale = 2.0f;

// Decides whether a drawn cell may still become a bomb. A null cell, a bursting or dropping cell
// and an empty one all give false; for the empty cell the cast of a null pointer yields null.
bool HoldsRestingPlainPiece(const Board* bd) {
    return bd != nullptr && !bd->m_ItemBrusting && !bd->m_DropAnim &&
           dynamic_cast<const NormalItem*>(bd->m_Item.get()) != nullptr;
}

}  // namespace

void AbilityManager::Ability_CakePanel(Board& head, ItemAction complete) {
    StartCoroutine(Co_Ability_CakePanel(&head, std::move(complete)));
}

// Waits out the fuse, ends the cake through `complete`, then bursts the rings outwards with a
// pause after each. The coroutine holds the head cell by pointer, so the cell must outlive the
// whole run.
engine::Routine AbilityManager::Co_Ability_CakePanel(Board* head, ItemAction complete) {
    SetSpecialEffect(true);
    if (m_EffectMgr != nullptr) {
        // Shifted +0.36 in x and -0.36 in y from the head cell, which is the common corner of a
        // two by two block.
        const engine::Vector3 centre =
            head->GetBoardPos() + engine::Vector3{kCell * 0.5f, -kCell * 0.5f, 0.0f};
        m_EffectMgr->BombBigEffect(centre);
    }
    co_await engine::WaitForSeconds{kCakeFuse};
    if (complete) complete();
    // Raised only after `complete` has run, so the callback does not see the flag set by this run,
    // while the ring bursts do.
    CakePanel::IsCakeAbility = true;
    // All rings are collected before the first burst, so the pauses between rings cannot change
    // which cells are hit.
    std::vector<std::vector<Board*>> rings;
    for (int r = 1; r <= kCakeRings; ++r) rings.push_back(head->GetBoardAround2X2(r, true));
    const bool jam = head->m_IsJamBoard;
    for (const auto& ring : rings) {
        // Cells marked as cake cells are passed over, so the rings do not strike the cake's own
        // block.
        for (Board* bd : ring)
            if (!bd->m_IsCakeBoard) AreaBurst(bd, jam);
        co_await engine::WaitForSeconds{kCakeRingStep};
    }
    SetSpecialEffect(false);
    CakePanel::IsCakeAbility = false;
    co_await engine::NextFrame{};
}

void AbilityManager::Ability_Ghost(Board& board, ItemAction complete, bool iscombine) {
    StartCoroutine(Co_Ability_Ghost(&board, std::move(complete), iscombine));
}

// Raises the ghost, then turns drawn plain pieces into bombs one step apart. Here `complete` comes
// last, after the linger, so the ghost's cell stays occupied while the bombs are placed.
engine::Routine AbilityManager::Co_Ability_Ghost(Board* board, ItemAction complete,
                                                 bool iscombine) {
    SetSpecialEffect(true);
    if (iscombine) {
        // The partner is the cell at Swap_B unless that is the ghost's own cell, then the one at
        // Swap_A. The second comparison stops the ghost from bursting itself when both lead to the
        // same cell.
        Board* partner = SwapCell(Item::Swap_B);
        if (partner == board) partner = SwapCell(Item::Swap_A);
        if (partner != nullptr && partner != board) LandingBurst(partner);
    }
    if (auto* ghost = dynamic_cast<GhostItem*>(board->m_Item.get())) {
        ghost->SetBrustSprite();
        // A pulsing ghost would be scaled back under its rise.
        if (m_MatchMgr != nullptr && m_MatchMgr->FocusContainsItem<GhostItem>())
            m_MatchMgr->FocusInit();
        ghost->m_Position.z -= kGhostLift;
        BoardTweens::Play(BoardTweens::StageSequence().Append(BoardTweens::Drive<Item>(
                              *ghost, &Item::m_Scale, ghost->m_Scale, kGhostScale, kGhostRise)),
                          true);
    }
    // As long as the scale tween, so the growth is over before the animation starts.
    co_await engine::WaitForSeconds{kGhostRise};
    // The piece is looked up again because the cell may have lost or changed it during the wait.
    if (auto* ghost = dynamic_cast<GhostItem*>(board->m_Item.get())) ghost->Animation_play();
    const bool jam = board->m_IsJamBoard;
    const std::vector<Board*> targets = m_MatchMgr != nullptr
                                            ? m_MatchMgr->GetNormalItemBoards(kGhostBombs)
                                            : std::vector<Board*>{};
    // Pieces are checked one at a time, just before their change, because the pause after each
    // bomb gives the board time to move.
    for (Board* target : targets) {
        // A piece that began to burst or fall since the draw keeps its own way.
        if (!HoldsRestingPlainPiece(target)) continue;
        target->GenItem(ItemType::Bomb, ColorType::Rnd, 0, false, false, false);
        if (jam && m_Host != nullptr) m_Host->JamPanelCreate(*target);
        PlaySound("lightning");
        if (m_Host != nullptr) m_Host->Brust(*target, false, kGhostBombFuse, true, false);
        co_await engine::WaitForSeconds{kGhostStep};
    }
    co_await engine::WaitForSeconds{kGhostLinger};
    if (complete) complete();
    SetSpecialEffect(false);
}

void AbilityManager::Ability_JellyMon(Board& board, int range, ItemAction complete) {
    StartCoroutine(Co_Ability_JellyMon(&board, range, std::move(complete)));
}

// Smoke, shake and sound start at once; the bursts then depend on whether the landing cell already
// has a next item.
engine::Routine AbilityManager::Co_Ability_JellyMon(Board* board, int range, ItemAction complete) {
    SetSpecialEffect(true);
    if (m_EffectMgr != nullptr) m_EffectMgr->SmokeEffect(board->GetBoardPos());
    StartCoroutine(Co_Shake(kJellyMonShake));
    PlaySound("bomb");
    // Boundary rings only: the landing cell bursts once, so its goal counts once.
    std::vector<Board*> around;
    for (int r = 1; r <= range; ++r) {
        const std::vector<Board*> ring = board->GetBoardAround(r, true);
        around.insert(around.end(), ring.begin(), ring.end());
    }
    const bool jam = board->m_IsJamBoard;
    // A next item is already due, so `complete` ends the landing cell at once and only the
    // surrounding cells take an area burst.
    if (board->IsItemHaveNextItem()) {
        if (complete) complete();
        for (Board* bd : around) AreaBurst(bd, jam);
    } else {
        // Set before the burst, so that the cell already knows its next item when its present one
        // goes.
        board->m_NextItemType = ItemType::JellyMon;
        AreaBurst(board, jam);
        for (Board* bd : around) AreaBurst(bd, jam);
        while (board->m_ItemBrusting) co_await engine::NextFrame{};
        // Held back until the landing cell has stopped bursting; if no burst began, the loop above
        // ends without waiting a frame.
        if (complete) complete();
    }
    // The step is set only when it differs, so a matching step already under way is not entered
    // again.
    if (m_MatchMgr != nullptr && m_MatchMgr->m_StepType != StepType::Matching)
        m_MatchMgr->SetStep(StepType::Matching);
    SetSpecialEffect(false);
}
