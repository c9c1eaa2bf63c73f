// The rainbow piece's abilities: the colour burst, the conversions into specials and the
// double rainbow that clears the board.
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "abilities/AbilityManager.h"
#include "abilities/effects/EffectManager.h"
#include "abilities/effects/LightningEffect.h"
#include "abilities/effects/ParticleManager.h"
#include "abilities/effects/RainbowConvertEffect.h"
#include "abilities/ports/IAbilityHost.h"
#include "board/Board.h"
#include "board/IMatchContext.h"
#include "board/items/IRainbowBurst.h"
#include "board/items/Item.h"
#include "board/items/NormalItem.h"
#include "data/Debug.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/view/SpriteRenderer.h"
#include "match/MatchManager.h"

// The targets of one conversion in their (shuffled) order. Each keeps the piece it held when
// it was taken; a visit converts it only while the cell still holds that piece.
struct AbilityManager::Conversion {
    // One cell to convert. The piece pointer is only compared and not followed, since the piece
    // may be gone by the time of a visit.
    struct Target {
        Board* cell = nullptr;
        Item* piece = nullptr;
        // Set on arrival once a new piece exists; `piece` then points to that new piece, which
        // lets the closing burst recognise it.
        bool converted = false;
    };
    std::vector<Target> targets;
    // Line_X stands for both line directions here; the arrival picks one for each piece.
    ItemType type = ItemType::None;
    ColorType color = ColorType::None;
    bool jam = false;
    // Visits still under way. Each visit takes one off at its end, and the conversion waits for
    // zero.
    int running = 0;
};

namespace {

// The other cell of the swapped pair; none when `own` is not one of them.
Board* PartnerCell(const Board* own) {
    Board* a = Item::Swap_A != nullptr ? Item::Swap_A->m_Board : nullptr;
    Board* b = Item::Swap_B != nullptr ? Item::Swap_B->m_Board : nullptr;
    // Cells are matched by grid position, not by pointer. With a swap of (2,5) and (3,5), asking
    // for (2,5) gives the second cell and asking for (3,5) gives the first.
    if (a != nullptr && own != nullptr && a->X == own->X && a->Y == own->Y) return b;
    return a;
}

// Null at any stage comes back as null, so callers need to test only the result before drawing an
// effect between two pieces.
engine::GameObject* PieceObject(const Board* cell) {
    if (cell == nullptr) return nullptr;
    engine::SpriteRenderer* sprite = EffectManager::PieceRenderer(*cell);
    return sprite != nullptr ? &sprite->gameObject() : nullptr;
}

// Plain pieces qualify, and so do specials that already have the wanted type. A line conversion
// also takes Line_Y, because its result may be either direction. Used both when targets are
// gathered and again on arrival, so the two checks agree.
bool AcceptsAsTarget(const Item& piece, ItemType type) {
    if (dynamic_cast<const NormalItem*>(&piece) != nullptr) return true;
    if (piece.m_ItemType == type) return true;
    return type == ItemType::Line_X && piece.m_ItemType == ItemType::Line_Y;
}

}  // namespace

// One visitor for about ten targets, at least one and at most kMaxVisitors. Seven targets give
// 0.7, raised to 1; 25 give 2.5, which rounds to 2 in the default mode. The result is not zero
// even without targets, which the caller needs because it divides by it.
int AbilityManager::VisitorCount(int targets) {
    const float share =
        std::clamp(static_cast<float>(targets) / 10.0f, 1.0f, static_cast<float>(kMaxVisitors));
    // The current rounding mode rounds halves to the even neighbour.
    return static_cast<int>(std::nearbyint(share));
}

// Takes the rings by value so that they live in the coroutine through its waits. The pause also
// follows the last ring, so a caller that awaits this resumes one step after the final burst.
engine::Routine AbilityManager::Co_Rings(std::vector<std::vector<Board*>> rings, bool jam,
                                         float step) {
    for (const auto& ring : rings) {
        for (Board* bd : ring) AreaBurst(bd, jam);
        co_await engine::WaitForSeconds{step};
    }
}

// Colour burst.

void AbilityManager::Ability_Rainbow(Board* board, Action complete) {
    // The conditional produces a temporary list, kept alive by the const reference, so the case
    // without a match manager reads as an empty list.
    const std::vector<ColorType>& colors =
        m_MatchMgr != nullptr ? m_MatchMgr->m_AppearColor : std::vector<ColorType>{};
    // `complete` is called on failure too, so the caller's sequence still ends.
    if (board == nullptr || colors.empty()) {
        Debug::LogError("Ability_Rainbow without a cell or a stage colour");
        if (complete) complete();
        return;
    }
    // The index is valid only because the range leaves out its upper bound: with five colours it
    // runs from 0 to 4.
    const ColorType color =
        colors[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(colors.size())))];
    StartCoroutine(Co_Ability_RainBowColorBrust(board, color, std::move(complete)));
}

// Takes the colour from the swapped partner instead of drawing one. It is read before the
// coroutine starts, so a later change to the partner does not alter the burst.
void AbilityManager::Ability_RainbowNormal(Board* board, Action complete) {
    Board* partner = PartnerCell(board);
    if (board == nullptr || partner == nullptr || !partner->m_Item) {
        Debug::LogError("Ability_RainbowNormal without a partner piece");
        if (complete) complete();
        return;
    }
    StartCoroutine(
        Co_Ability_RainBowColorBrust(board, partner->m_Item->m_Color, std::move(complete)));
}

// Runs in four stages: growth and wind-up, absorption, bolts to every piece of the colour, and the
// rainbow's own end. The growth is a separate coroutine, so it overlaps the wind-up instead of
// adding to it.
engine::Routine AbilityManager::Co_Ability_RainBowColorBrust(Board* board, ColorType color,
                                                             Action complete) {
    StartCoroutine(Co_GrowPiece(board, kColorBurstScale, kRainbowGrowTime));
    PlaySound("line_ready");
    co_await engine::WaitForSeconds{kColorBurstWindUp};

    // Kept in a local because the loop is stopped only at the end of this coroutine; it may be
    // null, hence the tests at both uses.
    ParticleManager* absorb =
        m_EffectMgr != nullptr ? m_EffectMgr->GetRainbowAbsorbeEffect() : nullptr;
    if (absorb != nullptr) absorb->Play_Loop_Start(board->GetBoardPos(), -1.0f);
    co_await engine::WaitForSeconds{kColorBurstAbsorb};

    PlaySound("lightning");
    const bool jam = board->m_IsJamBoard;
    engine::GameObject* rainbow = PieceObject(board);
    // A copy of the board list, so bursts started in the loop cannot disturb the iteration.
    const std::vector<Board*> cells =
        m_MatchMgr != nullptr ? m_MatchMgr->m_ListBoard : std::vector<Board*>{};
    for (Board* bd : cells) {
        // Leaves out the rainbow's own cell, empty cells, other colours and pieces that are
        // already bursting, which would otherwise be burst twice.
        if (bd == board || !bd->m_Item || bd->m_ItemBrusting || bd->m_Item->m_Color != color)
            continue;
        // Told before the burst is requested, so the piece can already tell that a rainbow struck
        // it.
        if (auto* struck = dynamic_cast<IRainbowBurst*>(bd->m_Item.get()))
            struck->setRainbowBurst(true);
        // The delay is 0.1 longer than the wait after the loop, so the struck pieces go just after
        // the rainbow has ended.
        if (m_Host != nullptr) m_Host->Brust(*bd, false, _effecttime + 0.1f, true, false);
        engine::GameObject* piece = PieceObject(bd);
        // The bolt is decoration: without an effect manager, a sprite or a pooled copy the piece
        // still bursts.
        if (m_EffectMgr != nullptr && rainbow != nullptr && piece != nullptr) {
            if (LightningEffect* bolt = m_EffectMgr->GetLightningEffect()) {
                // Length in the board plane, without z: offsets of 3 and 4 give a bolt of 5.
                const engine::Vector3 d = bd->GetBoardPos() - board->GetBoardPos();
                bolt->SetInfo(*rainbow, *piece, std::sqrt(d.x * d.x + d.y * d.y), _effecttime, 0.5f,
                              color);
            }
        }
        if (jam) bd->JamPanelCreate(_effecttime, false, false);
    }
    co_await engine::WaitForSeconds{_effecttime};

    if (m_EffectMgr != nullptr) m_EffectMgr->RainbowPieceEffect(board->GetBoardPos());
    // The rainbow's own cell ends through `complete`, which also hits its panels: a second
    // burst of the cell later would hit them again after the piece had gone.
    PlaySound("rainbow_bomb");
    StartCoroutine(Co_Shake(kBombShake));
    if (absorb != nullptr) absorb->Play_Loop_Stop(0.0f);
    if (complete) complete();
}

// Conversion.

void AbilityManager::Ability_RainbowButterfly(Board* board) {
    StartCoroutine(Co_Ability_RainBowChangeItem(board, ItemType::Butterfly));
}

void AbilityManager::Ability_RainbowLine(Board* board) {
    StartCoroutine(Co_Ability_RainBowChangeItem(board, ItemType::Line_X));
}

void AbilityManager::Ability_RainbowCross(Board* board) {
    StartCoroutine(Co_Ability_RainBowChangeItem(board, ItemType::Line_C));
}

void AbilityManager::Ability_RainbowBomb(Board* board) {
    StartCoroutine(Co_Ability_RainBowChangeItem(board, ItemType::Bomb));
}

// Turns the pieces of the partner's colour into one kind of special and then bursts them. Targets
// are collected once, shared out among parallel visits, and burst together after the last visit
// has ended.
engine::Routine AbilityManager::Co_Ability_RainBowChangeItem(Board* board, ItemType type) {
    Board* partner = PartnerCell(board);
    Board* b = SwapCell(Item::Swap_B);
    // There is no callback to run here, so a missing pair only logs and stops before the special
    // effect state is switched on.
    if (board == nullptr || partner == nullptr || b == nullptr || !partner->m_Item) {
        Debug::LogError("rainbow conversion without a swapped partner");
        co_return;
    }
    SetSpecialEffect(true);
    if (m_EffectMgr != nullptr) m_EffectMgr->BonusItemChangeEffect(b->GetBoardPos());
    co_await engine::WaitForSeconds{kConvertStart};

    auto conversion = std::make_shared<Conversion>();
    conversion->type = type;
    conversion->jam = b->m_IsJamBoard;
    // Read after the pause because the partner's piece may have changed; the pointer is kept to
    // check at the end that it is still the same one.
    Item* partnerPiece = partner->m_Item.get();
    const ColorType color = partnerPiece != nullptr ? partnerPiece->m_Color : ColorType::None;
    conversion->color = color;
    for (Board* bd : m_MatchMgr != nullptr ? m_MatchMgr->m_ListBoard : std::vector<Board*>{}) {
        // The partner is not a target: it keeps its own ability and bursts first.
        if (bd == partner || !bd->m_Item || bd->m_ItemBrusting) continue;
        if (bd->m_Item->m_Color != color || !AcceptsAsTarget(*bd->m_Item, type)) continue;
        conversion->targets.push_back({bd, bd->m_Item.get(), false});
    }
    // Visual order only: drawn from the effects generator so gameplay draws stay as they are.
    engine::RandomGenerator& random = engine::Random::Effects();
    auto& targets = conversion->targets;
    // Shuffles from the back: each step swaps the last open place with a random one up to and
    // including itself, so every order is equally likely. Lists of none or one are left alone.
    for (std::size_t i = targets.size(); i > 1; --i) {
        const auto j = static_cast<std::size_t>(random.Range(0, static_cast<int>(i)));
        std::swap(targets[i - 1], targets[j]);
    }

    const int count = static_cast<int>(targets.size());
    const int visitors = VisitorCount(count);
    // The division drops the remainder, and the last visitor takes it. With 25 targets and two
    // visitors the share is 12: the first handles 0 to 11, the second 12 to 24.
    const std::size_t share = static_cast<std::size_t>(count / visitors);
    // Set before any visit starts, because a visit with an empty range has nothing to wait for and
    // lowers the count straight away.
    conversion->running = visitors;
    for (int v = 0; v < visitors; ++v) {
        const std::size_t first = share * static_cast<std::size_t>(v);
        const std::size_t end = v + 1 == visitors ? targets.size() : first + share;
        StartCoroutine(RainbowChangeEffectVisit(conversion, first, end, partner));
    }
    while (conversion->running > 0) co_await engine::NextFrame{};

    co_await engine::WaitForSeconds{kConvertSettle};
    // The partner first, with its own ability, then the converted pieces still in place.
    std::vector<Board*> bursts;
    if (partner->m_Item.get() == partnerPiece) bursts.push_back(partner);
    for (const Conversion::Target& target : targets) {
        // Only a converted piece that is still in its cell and not yet bursting qualifies; one
        // that was hit or replaced in the meantime is left out.
        if (target.converted && target.cell->m_Item.get() == target.piece &&
            !target.cell->m_ItemBrusting)
            bursts.push_back(target.cell);
    }
    // All bursts are requested in the same frame with growing delays: the first at 0, the second
    // after one step, the third after two.
    for (std::size_t i = 0; i < bursts.size(); ++i) {
        if (m_Host != nullptr)
            m_Host->Brust(*bursts[i], false, kConvertBurstStep * static_cast<float>(i), true,
                          false);
    }
    SetSpecialEffect(false);
    co_await engine::NextFrame{};
}

// Hops through targets `first` up to but not including `end`, each hop starting where the last one
// landed. Holding the shared pointer by value keeps the record alive for as long as a visit runs.
engine::Routine AbilityManager::RainbowChangeEffectVisit(std::shared_ptr<Conversion> conversion,
                                                         std::size_t first, std::size_t end,
                                                         Board* start) {
    Board* from = start;
    for (std::size_t i = first; i < end; ++i) {
        Board* to = conversion->targets[i].cell;
        engine::GameObject* fromObject = PieceObject(from);
        engine::GameObject* toObject = PieceObject(to);
        if (m_EffectMgr != nullptr && fromObject != nullptr && toObject != nullptr) {
            if (RainbowConvertEffect* hop = m_EffectMgr->GetRainbowConvertEffect())
                hop->SetInfo(*fromObject, *toObject, kConvertHop, RainbowConvertEffect::None, {});
        }
        // Waited even when no hop could be drawn, so the conversion keeps its pace without
        // effects.
        co_await engine::WaitForSeconds{kConvertHop};
        RainbowChangeEffectArrived(*conversion, i);
        co_await engine::NextFrame{};
        from = to;
    }
    // The conversion loops until this count is zero, so any new way out of this coroutine must
    // lower it too.
    conversion->running -= 1;
}

void AbilityManager::RainbowChangeEffectArrived(Conversion& conversion, std::size_t index) {
    Conversion::Target& target = conversion.targets[index];
    Board* cell = target.cell;
    // Another ability may have burst or replaced the piece since it was taken.
    const Item* piece = cell->m_Item.get();
    // A refused target keeps `converted` false and so stays out of the closing burst.
    if (piece == nullptr || piece != target.piece || cell->m_ItemBrusting ||
        piece->m_Color != conversion.color || !AcceptsAsTarget(*piece, conversion.type))
        return;
    ItemType type = conversion.type;
    // Drawn for each piece from the gameplay generator, unlike the shuffle, because it decides
    // what lands on the board.
    if (type == ItemType::Line_X && engine::Random::Range(0, 2) == 0) type = ItemType::Line_Y;
    // The new piece keeps the old colour, and its pointer replaces the recorded one; without that
    // the closing burst would take it for a stranger.
    target.piece = cell->GenItem(type, cell->m_Item->m_Color, 0, false, false, false);
    target.converted = target.piece != nullptr;
    PlaySound("tm");
    if (m_EffectMgr != nullptr) m_EffectMgr->ItemChangeEffect(cell->GetBoardPos());
    if (conversion.jam) cell->JamPanelCreate(0.0f, false, false);
}

// Rainbow + rainbow.

void AbilityManager::Ability_RainbowRainbow(Board* board, Action complete) {
    StartCoroutine(Co_Ability_RainbowRainbow(board, std::move(complete)));
}

// Charges the pair, ends the rainbow through `complete`, bursts both cells and then clears the
// board in rings around the cell at Swap_B. The charge and the rings are awaited, so the special
// effect state lasts until the last ring is done.
engine::Routine AbilityManager::Co_Ability_RainbowRainbow(Board* board, Action complete) {
    Board* other = PartnerCell(board);
    Board* b = SwapCell(Item::Swap_B);
    if (board == nullptr || b == nullptr) {
        Debug::LogError("Ability_RainbowRainbow without a swapped pair");
        if (complete) complete();
        co_return;
    }
    SetSpecialEffect(true);
    // Without a partner cell the one at Swap_B takes its place, both here and for the effect that
    // follows.
    co_await Co_Charge(SwapCell(Item::Swap_A), other != nullptr ? other : b);
    if (m_EffectMgr != nullptr)
        m_EffectMgr->RainbowX2Effect((other != nullptr ? other : b)->GetBoardPos());
    if (complete) complete();
    PartnerBurst(board);
    PartnerBurst(other);
    std::vector<std::vector<Board*>> rings;
    // Starts at ring 1, since the swapped cells have their own bursts above.
    for (int r = 1; r <= kRainbowRings; ++r) rings.push_back(b->GetBoardAround(r, true));
    co_await Co_Rings(std::move(rings), b->m_IsJamBoard, kRainbowRingStep);
    SetSpecialEffect(false);
    co_await engine::NextFrame{};
}
