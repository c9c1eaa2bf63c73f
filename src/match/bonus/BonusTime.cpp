/*
 * Turns the moves left into bonus pieces, bursts the special pieces and then sets the GameClear
 * state; it also places the continue and advert pieces. The work runs as coroutines on the match
 * manager's host, with a direct way out when there is no active host. Each routine notes the stage
 * generation when it begins and compares it after every wait, so one that outlives its stage stops
 * before it touches cells again. CreateCnt and m_Pending link the picking loop to the pieces still
 * being made, and the bursting waits until the count is back to zero.
 */
#include "match/bonus/BonusTime.h"

#include <algorithm>
#include <utility>

#include "board/Board.h"
#include "board/StageLifetime.h"
#include "board/items/ChameleonItem.h"
#include "board/items/MysteryItem.h"
#include "board/items/NormalItem.h"
#include "board/items/TimeBombItem.h"
#include "data/Debug.h"
#include "engine/base/Port.h"
#include "engine/base/Random.h"
#include "engine/core/Behaviour.h"
#include "match/MatchManager.h"
#include "match/mission/MissionManager.h"
#include "match/ports/IMatchEffects.h"
#include "match/ports/IStageBanners.h"
#include "match/ports/IStageHud.h"
#include "shell/SoundManager.h"

namespace {

constexpr int kColorCount = 6;

void PlaySound(const char* clip) {
    SoundManager::Instance().PlayEffect(clip, false, 1.0f);
}

}  // namespace

// Resets the pending state first: a CreateBonusItem that stopped because its stage ended leaves
// its cell and its count behind, and a count above zero would keep Co_AllBrustSpecialPiece
// waiting.
void BonusTime::Start() {
    m_Pending.clear();
    CreateCnt = 0;
    engine::Behaviour* host = m_Mgr.Host();
    if (host == nullptr || !host->isActiveAndEnabled()) {
        Clear();
        return;
    }
    host->StartCoroutine(Co_BonusTime());
}

void BonusTime::Clear() {
    m_Mgr.SetMatchState(MatchState::GameClear);
}

// Adds the lowest colour number not yet in the list: with colours 1, 2 and 4 present it adds 3.
// The list belongs to the match manager and is changed in place.
void BonusTime::AddAppearColor() {
    std::vector<ColorType>& colors = m_Mgr.m_AppearColor;
    if (colors.size() > kColorCount - 1) return;
    for (int c = 1; c <= kColorCount; ++c) {
        const auto color = static_cast<ColorType>(c);
        if (std::find(colors.begin(), colors.end(), color) == colors.end()) {
            colors.push_back(color);
            return;
        }
    }
}

// Cells that are bursting or playing their drop are left out, since their piece is about to change
// or still moving. Pending cells still hold their plain piece and would otherwise be picked twice.
Board* BonusTime::PickBonusCell() const {
    std::vector<Board*> cells = m_Mgr.GetItemBoards<NormalItem>();
    std::erase_if(cells, [this](const Board* bd) {
        return bd->m_ItemBrusting || bd->m_DropAnim ||
               std::find(m_Pending.begin(), m_Pending.end(), bd) != m_Pending.end();
    });
    if (cells.empty()) return nullptr;
    return cells[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(cells.size())))];
}

engine::Routine BonusTime::Co_BonusTime() {
    const StageLifetime::Generation stage = StageLifetime::Current();
    if (m_Mgr.IsShowComboText) {
        co_await engine::WaitForSeconds{kAfterComboBanner};
        if (!StageLifetime::IsCurrent(stage)) co_return;
    }
    // A local copy counts the moves down; the HUD is told the new number, while the stage data
    // keeps its limit. Without stage data there are no moves to turn.
    int remain = m_Mgr.m_CSD ? m_Mgr.m_CSD->limit_Move : 0;
    if (remain <= 0) {
        co_await engine::WaitForSeconds{kNoMovesWait};
        if (!StageLifetime::IsCurrent(stage)) co_return;
        co_await Co_AllBrustSpecialPiece();
        // The awaited routine also returns when the stage has changed, so the check is needed
        // before the clear state is set.
        if (StageLifetime::IsCurrent(stage)) Clear();
        co_return;
    }
    co_await engine::WaitForSeconds{kBannerWait};
    if (!StageLifetime::IsCurrent(stage)) co_return;
    if (auto* banners = engine::Port<IStageBanners>::Get()) banners->BonusTime();
    PlaySound("bonus_time");
    SoundManager::Instance().PlayBGM("clear_bgm", true, true, 0.5f);

    engine::Behaviour* host = m_Mgr.Host();
    while (remain > 0) {
        if (Board* cell = PickBonusCell()) {
            remain -= 1;
            if (auto* hud = engine::Port<IStageHud>::Get()) hud->MoveLimitSetting(remain);
            // Started without waiting for it: a piece takes a frame and 0.1 s to make while the
            // next one starts after 0.1 s, so several can be under way together.
            host->StartCoroutine(CreateBonusItem(cell));
            co_await engine::WaitForSeconds{kPieceStep};
            if (!StageLifetime::IsCurrent(stage)) co_return;
            continue;
        }
        // No plain piece to turn: the specials burst and the refill brings new ones. A board
        // that then still has none keeps its moves unplaced.
        co_await Co_AllBrustSpecialPiece();
        if (!StageLifetime::IsCurrent(stage)) co_return;
        if (PickBonusCell() == nullptr) break;
        co_await engine::NextFrame{};
        if (!StageLifetime::IsCurrent(stage)) co_return;
    }
    // Bursts the pieces placed last as well, as it first waits for those still being made.
    co_await Co_AllBrustSpecialPiece();
    if (StageLifetime::IsCurrent(stage)) Clear();
}

// Makes one bonus piece on a cell from PickBonusCell. The cell goes into m_Pending and the count
// goes up before the first wait, so that the picking loop and the bursting both see the piece
// coming; both are undone after GenItem.
engine::Routine BonusTime::CreateBonusItem(Board* board) {
    const StageLifetime::Generation stage = StageLifetime::Current();
    CreateCnt += 1;
    m_Pending.push_back(board);
    PlaySound("move_make");
    // The HUD's bonus effect takes one frame.
    co_await engine::NextFrame{};
    if (!StageLifetime::IsCurrent(stage)) co_return;
    if (auto* effects = engine::Port<IMatchEffects>::Get()) effects->BonusItemChangeEffect(*board);
    co_await engine::WaitForSeconds{kChangeWait};
    if (!StageLifetime::IsCurrent(stage)) co_return;
    // Draws 0, 1 and 2 give a bomb, 3 to 9 a cross.
    const ItemType type =
        engine::Random::Range(0, 10) < kBombsInTen ? ItemType::BonusBomb : ItemType::BonusCross;
    board->GenItem(type, ColorType::None, 0, false, true, false);
    std::erase(m_Pending, board);
    CreateCnt -= 1;
}

// Bursts one special piece at a time and looks for the next after each. It returns at once when
// there is none at the start, and later only when none is found in the Clear step or the stage has
// changed.
engine::Routine BonusTime::Co_AllBrustSpecialPiece() {
    const StageLifetime::Generation stage = StageLifetime::Current();
    // Pieces still being made would be missed by the search below, so they are waited for first.
    while (CreateCnt > 0) {
        co_await engine::EndOfFrame{};
        if (!StageLifetime::IsCurrent(stage)) co_return;
    }
    Board* special = m_Mgr.GetSpecialItem();
    while (special != nullptr) {
        special->Brust(false, 0.0f, true, true);
        // Moves the step on to Matching before the wait, because the loop below takes Clear with
        // no special piece as the end of the cascade.
        m_Mgr.SetStep(StepType::Matching);
        co_await engine::WaitForSeconds{kSpecialStep};
        if (!StageLifetime::IsCurrent(stage)) co_return;
        // Waits for the cascade to settle back into the Clear step before it gives up.
        for (special = m_Mgr.GetSpecialItem(); special == nullptr;
             special = m_Mgr.GetSpecialItem()) {
            if (m_Mgr.m_StepType == StepType::Clear) co_return;
            co_await engine::NextFrame{};
            if (!StageLifetime::IsCurrent(stage)) co_return;
        }
    }
}

void BonusTime::Continue_BonusItem(int continueType, std::function<void()> complete) {
    engine::Behaviour* host = m_Mgr.Host();
    // Without an active host no piece is placed, but the caller still gets its callback and can go
    // on.
    if (host == nullptr || !host->isActiveAndEnabled()) {
        if (complete) complete();
        return;
    }
    host->StartCoroutine(Co_Continue_BonusItem(continueType, std::move(complete)));
}

// The pieces come one after the other, so the second cell is looked for when the bomb is already
// placed. Type 2 gives a bomb and then a rainbow, type 0 nothing. A missing plain cell skips that
// piece and `complete` still runs; after a stage change it does not.
engine::Routine BonusTime::Co_Continue_BonusItem(int continueType, std::function<void()> complete) {
    const StageLifetime::Generation stage = StageLifetime::Current();
    if (continueType > 0) {
        if (Board* cell = m_Mgr.GetNormalItemBoard()) {
            co_await Co_CreateSpecailItem(cell, ItemType::Bomb, ColorType::Rnd);
            if (!StageLifetime::IsCurrent(stage)) co_return;
        }
    }
    if (continueType > 1) {
        if (Board* cell = m_Mgr.GetNormalItemBoard()) {
            co_await Co_CreateSpecailItem(cell, ItemType::Rainbow, ColorType::None);
            if (!StageLifetime::IsCurrent(stage)) co_return;
        }
    }
    if (complete) complete();
}

engine::Routine BonusTime::Co_CreateSpecailItem(Board* board, ItemType type, ColorType color) {
    const StageLifetime::Generation stage = StageLifetime::Current();
    if (auto* effects = engine::Port<IMatchEffects>::Get()) effects->ItemChangeEffect(*board);
    co_await engine::WaitForSeconds{kChangeWait};
    if (!StageLifetime::IsCurrent(stage)) co_return;
    Place(board, type, color);
}

// Leaves the step as it is; the advert gift sets Matching itself once its pieces are placed.
void BonusTime::Place(Board* board, ItemType type, ColorType color) {
    PlaySound("tm");
    board->GenItem(type, color, 0, false, false, false);
    board->m_MatchingCheck = true;
}

std::vector<Board*> BonusTime::GetBoardByStep(int level) const {
    if (level <= 0) return m_Mgr.GetItemBoards<NormalItem>();
    std::vector<ItemType> kinds = {ItemType::Normal, ItemType::Chameleon, ItemType::Mystery,
                                   ItemType::TimeBomb, ItemType::Normal};
    // Time bombs that are a goal are never given away.
    const MissionManager* keeper = m_Mgr.m_Mission;
    // With the time bombs removed the list has four entries, so level 3 gives plain pieces and
    // level 4 is held to the last entry, plain pieces again.
    if (keeper != nullptr &&
        std::any_of(keeper->List_MsInfo_PC.begin(), keeper->List_MsInfo_PC.end(),
                    [](const MissionInfo& goal) { return goal.kind == MissionKind::TimeBomb; }))
        std::erase(kinds, ItemType::TimeBomb);
    switch (kinds[std::min(static_cast<std::size_t>(level), kinds.size() - 1)]) {
        case ItemType::Chameleon:
            return m_Mgr.GetItemBoards<ChameleonItem>();
        case ItemType::Mystery:
            return m_Mgr.GetItemBoards<MysteryItem>();
        case ItemType::TimeBomb:
            return m_Mgr.GetItemBoards<TimeBombItem>();
        default:
            return m_Mgr.GetItemBoards<NormalItem>();
    }
}

void BonusTime::AD_BonusItem(std::function<void(std::vector<engine::Vector3>)> complete,
                             float delay, std::vector<ItemType> types,
                             std::vector<ColorType> colors) {
    // The stage's focus cells that hold a piece are never chosen for a gift.
    std::vector<Board*> excluded;
    if (m_Mgr.m_CSD) {
        for (int index : m_Mgr.m_CSD->focus) {
            if (index < 0 || index >= static_cast<int>(m_Mgr.m_ListBoard.size())) continue;
            Board* bd = m_Mgr.m_ListBoard[static_cast<std::size_t>(index)];
            if (bd->m_Item) excluded.push_back(bd);
        }
    }
    std::vector<Gift> gifts;
    std::vector<engine::Vector3> positions;
    for (std::size_t i = 0; i < types.size(); ++i) {
        Board* chosen = nullptr;
        // Takes a random cell from the first level that still has a free one. The pieces are made
        // later, so cells already promised to an earlier gift have to be filtered out here.
        for (int level = 0; level < kGiftLevels && chosen == nullptr; ++level) {
            std::vector<Board*> cells = GetBoardByStep(level);
            std::erase_if(cells, [&](const Board* bd) {
                return std::find(excluded.begin(), excluded.end(), bd) != excluded.end() ||
                       std::any_of(gifts.begin(), gifts.end(),
                                   [bd](const Gift& gift) { return gift.cell == bd; });
            });
            if (!cells.empty())
                chosen = cells[static_cast<std::size_t>(
                    engine::Random::Range(0, static_cast<int>(cells.size())))];
        }
        // A gift without a cell is dropped and the rest go on, so `positions` can be shorter than
        // `types`.
        if (chosen == nullptr) {
            Debug::LogError("GetItemBoard is NULL. Can NOT Add AdBonus.");
            continue;
        }
        // Colours may be fewer than types: with three types and one colour, the second and third
        // gifts get Rnd.
        gifts.push_back({chosen, types[i], i < colors.size() ? colors[i] : ColorType::Rnd});
        positions.push_back(chosen->GetBoardPos());
    }
    if (complete) complete(positions);
    engine::Behaviour* host = m_Mgr.Host();
    if (host == nullptr || !host->isActiveAndEnabled()) {
        // With no host to wait on, the delay and the change effects are skipped and the pieces are
        // placed at once.
        for (const Gift& gift : gifts) Place(gift.cell, gift.type, gift.color);
        m_Mgr.SetStep(StepType::Matching);
        return;
    }
    host->StartCoroutine(Co_AD_BonusItem(std::move(gifts), delay));
}

// Holds the gifts by value, so the list lives through the waits. They are made in turn, 0.1 s
// each: three gifts end about 0.3 s after the delay.
engine::Routine BonusTime::Co_AD_BonusItem(std::vector<Gift> gifts, float delay) {
    const StageLifetime::Generation stage = StageLifetime::Current();
    co_await engine::WaitForSeconds{delay};
    if (!StageLifetime::IsCurrent(stage)) co_return;
    for (const Gift& gift : gifts) {
        co_await Co_CreateSpecailItem(gift.cell, gift.type, gift.color);
        if (!StageLifetime::IsCurrent(stage)) co_return;
    }
    m_Mgr.SetStep(StepType::Matching);
}
