/*
 * Runs the burst sequences of bombs, lines, crosses, directed shots and combinations of two
 * swapped pieces. An Ability_ method typically starts a Co_ routine, which plays effects and
 * sounds, waits, and sends cells to the host through a few burst helpers. Combinations find their
 * cells through Item::Swap_A and Item::Swap_B and read cells and colours before bursting, because
 * a burst may free the piece. A routine given `complete` calls it once on its way to the end, on
 * the error paths too. Host, effect manager and match manager may each be missing; the timing
 * stays the same.
 */
#include "abilities/AbilityManager.h"

#include <array>
#include <utility>

#include "abilities/effects/EffectManager.h"
#include "abilities/effects/LineEffect.h"
#include "abilities/ports/IAbilityHost.h"
#include "board/Board.h"
#include "board/items/Item.h"
#include "board/items/SpiralItem.h"
#include "board/panels/S_TreePanel.h"
#include "data/Debug.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "match/MatchManager.h"
#include "shell/SoundManager.h"

AbilityManager::AbilityManager() : m_StageEnd(StageLifetime::OnEnd([this] { StopStageWork(); })) {
    Instance = this;
}

// A new manager may be built before the old one is destroyed; the check keeps the old destructor
// from clearing an Instance that already points at the new one.
AbilityManager::~AbilityManager() {
    if (Instance == this) Instance = nullptr;
    m_RunnerPort.Reset();
    m_GimmickPort.Reset();
}

// Burst vocabulary.

void AbilityManager::AreaBurst(Board* bd, bool jam) {
    // A null cell is ignored by all three burst helpers, so a combination can burst a partner
    // whose cell is missing without a check of its own.
    if (bd == nullptr || m_Host == nullptr) return;
    m_Host->Brust(*bd, true, 0.0f, true, false);
    if (jam) m_Host->JamPanelCreate(*bd);
}

void AbilityManager::LandingBurst(Board* bd) {
    if (bd == nullptr || m_Host == nullptr) return;
    m_Host->Brust(*bd, false, 0.0f, true, true);
}

void AbilityManager::PartnerBurst(Board* bd) {
    if (bd == nullptr || m_Host == nullptr) return;
    m_Host->CombineBrust(*bd, ItemType::None);
}

void AbilityManager::PlaySound(const char* clip) const {
    if (SoundManager* sound = SoundManager::Find()) sound->PlayEffect(clip, false, 1.0f);
}

void AbilityManager::SetSpecialEffect(bool hold) {
    if (m_MatchMgr != nullptr) m_MatchMgr->SpecialEffect = hold;
}

void AbilityManager::Reserve(Board* bd, bool reserved) {
    bd->m_ItemBrusting = reserved;
    bd->m_PanelBrusting = reserved;
    bd->m_DropAnim = reserved;
}

Board* AbilityManager::SwapCell(const Item* piece) {
    return piece != nullptr ? piece->m_Board : nullptr;
}

// Bomb.

void AbilityManager::Ability_Bomb(Board* board, Item* item, int range, Action complete) {
    // `complete` still runs when there is no cell, because it is what ends the piece that started
    // the burst.
    if (board == nullptr) {
        Debug::LogError("Ability_Bomb without a cell");
        if (complete) complete();
        return;
    }
    StartCoroutine(Co_Ability_Bomb(board, item, range, std::move(complete)));
}

engine::Routine AbilityManager::Co_Ability_Bomb(Board* board, Item* item, int range,
                                                Action complete) {
    // The colour is taken before the first wait and `item` is not touched after it, since the
    // piece may be gone once the fuse has run.
    const ColorType color = item != nullptr ? item->m_Color : ColorType::None;
    if (m_EffectMgr != nullptr) {
        if (auto* piece = EffectManager::PieceRenderer(*board))
            m_EffectMgr->SignEffect(*piece, kBombFlashBrightness, kBombFlashTime);
        m_EffectMgr->BombEffect(board->GetBoardPos(), color);
    }
    co_await engine::WaitForSeconds{kBombFuse};
    if (complete) complete();
    StartCoroutine(Co_Shake(kBombShake));
    PlaySound("bomb");
    std::vector<std::vector<Board*>> rings;
    // Rings count from 1, leaving the bomb's own cell to `complete`. A range of 2 queues rings 1
    // and 2, set off 0.06 s apart; a range of 0 queues none.
    for (int r = 1; r <= range; ++r) rings.push_back(board->GetBoardAround(r, true));
    co_await Co_Rings(std::move(rings), board->m_IsJamBoard, SerialBrustDelay);
}

// Lines and cross.

void AbilityManager::Line(Board* board, ColorType color, bool horizontal) {
    if (m_EffectMgr != nullptr) {
        LineEffect* effect = m_EffectMgr->GetLineEffect();
        if (horizontal) {
            effect->LineXEffect(board->GetBoardPos(), color);
        } else {
            effect->LineYEffect(board->GetBoardPos(), color);
        }
    }
    PlaySound("line");
    const bool jam = board->m_IsJamBoard;
    if (horizontal) {
        // Shots start on the neighbours, so `board` itself is not their target. A missing
        // neighbour arrives as null and its shot ends at once.
        StartCoroutine(Shot_Dir((*board)[SQR_DIR::LEFT], SQR_DIR::LEFT, jam));
        StartCoroutine(Shot_Dir((*board)[SQR_DIR::RIGHT], SQR_DIR::RIGHT, jam));
    } else {
        StartCoroutine(Shot_Dir((*board)[SQR_DIR::TOP], SQR_DIR::TOP, jam));
        StartCoroutine(Shot_Dir((*board)[SQR_DIR::BOTTOM], SQR_DIR::BOTTOM, jam));
    }
}

void AbilityManager::Cross(Board* board, ColorType color) {
    if (m_EffectMgr != nullptr) {
        m_EffectMgr->GetLineEffect()->LineCEffect(board->GetBoardPos(), color, false);
    }
    PlaySound("line");
    const bool jam = board->m_IsJamBoard;
    for (SQR_DIR dir :
         {SQR_DIR::TOPLEFT, SQR_DIR::TOPRIGHT, SQR_DIR::BOTTOMLEFT, SQR_DIR::BOTTOMRIGHT}) {
        StartCoroutine(Shot_Dir((*board)[dir], dir, jam));
    }
}

void AbilityManager::Ability_LineX(Board* board, ColorType color) {
    if (board != nullptr) StartCoroutine(Co_Ability_Line(board, color, true));
}

void AbilityManager::Ability_LineY(Board* board, ColorType color) {
    if (board != nullptr) StartCoroutine(Co_Ability_Line(board, color, false));
}

void AbilityManager::Ability_Cross(Board* board, ColorType color) {
    if (board != nullptr) StartCoroutine(Co_Ability_Cross(board, color));
}

engine::Routine AbilityManager::Co_Ability_Line(Board* board, ColorType color, bool horizontal) {
    Line(board, color, horizontal);
    co_await engine::NextFrame{};
}

engine::Routine AbilityManager::Co_Ability_Cross(Board* board, ColorType color) {
    Cross(board, color);
    co_await engine::NextFrame{};
}

// Shots.

engine::Routine AbilityManager::Shot_Dir(Board* board, SQR_DIR dir, bool jam) {
    return Shot(board, dir, jam, SerialBrustDelay);
}

// Only the wait after the first cell sets a big shot apart. A straight one bursts its cells at
// about 0, 0.03, 0.09 and 0.15 s, a diagonal one at about 0, 0.042, 0.102 and 0.162 s.
engine::Routine AbilityManager::BigShot_Dir(Board* board, SQR_DIR dir, bool jam) {
    const bool straight = dir == SQR_DIR::TOP || dir == SQR_DIR::BOTTOM || dir == SQR_DIR::LEFT ||
                          dir == SQR_DIR::RIGHT;
    return Shot(board, dir, jam, straight ? kBigShotStraightFirst : kBigShotDiagonalFirst);
}

// Walks outward one cell per step. The cell list is fixed at the start, but pieces and panels are
// looked up as each cell is reached.
engine::Routine AbilityManager::Shot(Board* board, SQR_DIR dir, bool jam, float firstDelay) {
    if (board == nullptr) co_return;
    const std::vector<Board*> cells = board->GetBoardDir(dir, 0);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Board* cell = cells[i];
        AreaBurst(cell, false);
        // A bursting piece stays on its cell while its burst plays, so it is still there.
        if (dynamic_cast<SpiralItem*>(cell->m_Item.get()) != nullptr) co_return;
        // Both obstacle tests follow the burst: the shot hits the spiral or the tree, then ends
        // before passing jam to that cell or reaching the next.
        if (cell->GetPanel<S_TreePanel>() != nullptr) co_return;
        // The answer replaces `jam` for the next cell, so the host decides at each step whether
        // the spread goes on. That is why AreaBurst is told not to lay jam itself.
        jam = m_Host != nullptr && m_Host->JamPanelCreateCountinue(*cell, jam);
        co_await engine::WaitForSeconds{i == 0 ? firstDelay : SerialBrustDelay};
    }
}

// Shake.

engine::Routine AbilityManager::Co_Shake(float power) {
    engine::RandomGenerator& random = engine::Random::Effects();
    // Raising the power to at least 0.02 keeps the range from turning upside down. A power of 0.05
    // shifts each axis by 0.02 to 0.05, to either side.
    const float top = power < kShakeMin ? kShakeMin : power;
    auto draw = [&random, top] {
        const float size = random.Range(kShakeMin, top);
        return random.Range(0, 2) == 0 ? size : -size;
    };
    for (int frame = 0; frame < kShakeFrames; ++frame) {
        const float dx = draw();
        const float dy = draw();
        // The sprites are fetched anew each frame, since pieces may come and go meanwhile. The
        // offset is absolute and shared, so all sprites move as one and overlapping shakes replace
        // each other's offset instead of adding up.
        if (m_Host != nullptr) {
            for (engine::Transform* sprite : m_Host->PieceSprites())
                sprite->SetLocalPosition({dx, dy, 0.0f});
        }
        co_await engine::NextFrame{};
    }
    ResetShake();
}

void AbilityManager::ResetShake() {
    if (m_Host == nullptr) return;
    for (engine::Transform* sprite : m_Host->PieceSprites()) sprite->SetLocalPosition({});
}

// Combinations.

void AbilityManager::ButterflyCombination(Board* first, Board* second, ColorType color,
                                          ItemType carry) {
    Board* b = SwapCell(Item::Swap_B);
    if (b == nullptr) {
        Debug::LogError("butterfly combination without a swapped pair");
        return;
    }
    // `b` was looked up before these bursts, which may free the swapped pieces; the flight needs
    // only the cell and the colour passed in.
    PartnerBurst(first);
    PartnerBurst(second);
    Ability_Butterfly(b, color, carry);
}

void AbilityManager::Ability_ButterflyButterfly(Board* bd, ColorType color) {
    Board* a = SwapCell(Item::Swap_A);
    Board* b = SwapCell(Item::Swap_B);
    if (a == nullptr || b == nullptr) {
        Debug::LogError("Ability_ButterflyButterfly without a swapped pair");
        if (bd != nullptr) Ability_Butterfly(bd, color, ItemType::Butterfly);
        return;
    }
    const ColorType colorA = Item::Swap_A->m_Color;
    const ColorType colorB = Item::Swap_B->m_Color;
    PartnerBurst(a);
    PartnerBurst(b);
    // Three butterflies leave the swiped-onto cell, two in A's colour and one in B's, using the
    // colours copied before the bursts.
    Ability_Butterfly(b, colorA, ItemType::Butterfly);
    Ability_Butterfly(b, colorA, ItemType::Butterfly);
    Ability_Butterfly(b, colorB, ItemType::Butterfly);
}

namespace {

// The swapped piece that is not a butterfly, and the butterfly.
std::pair<Item*, Item*> SplitButterflyPair() {
    // If A is null or of another kind, B is taken to be the butterfly without a test of its type.
    // Callers must therefore have a butterfly in the pair, and they check both for null.
    if (Item::Swap_A != nullptr && Item::Swap_A->m_ItemType == ItemType::Butterfly)
        return {Item::Swap_B, Item::Swap_A};
    return {Item::Swap_A, Item::Swap_B};
}

}  // namespace

void AbilityManager::Ability_LineXButterfly() {
    auto [line, butterfly] = SplitButterflyPair();
    if (line == nullptr || butterfly == nullptr) return;
    ButterflyCombination(line->m_Board, butterfly->m_Board, butterfly->m_Color, ItemType::Line_X);
}

void AbilityManager::Ability_LineYButterfly() {
    auto [line, butterfly] = SplitButterflyPair();
    if (line == nullptr || butterfly == nullptr) return;
    ButterflyCombination(line->m_Board, butterfly->m_Board, butterfly->m_Color, ItemType::Line_Y);
}

void AbilityManager::Ability_CrossButterfly() {
    auto [cross, butterfly] = SplitButterflyPair();
    if (cross == nullptr || butterfly == nullptr) return;
    ButterflyCombination(cross->m_Board, butterfly->m_Board, butterfly->m_Color, ItemType::Line_C);
}

void AbilityManager::Ability_BombButterfly(Board* /*board*/) {
    auto [bomb, butterfly] = SplitButterflyPair();
    if (bomb == nullptr || butterfly == nullptr) return;
    Board* b = SwapCell(Item::Swap_B);
    // The partner's burst may free the butterfly piece at once: its colour is read first.
    const ColorType color = butterfly->m_Color;
    // The bomb ends through its own completion; its blast comes with the butterfly.
    PartnerBurst(butterfly->m_Board);
    if (b != nullptr) Ability_Butterfly(b, color, ItemType::Bomb);
}

void AbilityManager::Ability_LineLine() {
    StartCoroutine(Co_Ability_LineLine());
}

void AbilityManager::Ability_CrossLine() {
    StartCoroutine(Co_Ability_CrossLine());
}

engine::Routine AbilityManager::Co_Ability_LineLine() {
    if (!BurstLinePair(false)) co_return;
    co_await engine::NextFrame{};
}

engine::Routine AbilityManager::Co_Ability_CrossLine() {
    if (!BurstLinePair(true)) co_return;
    co_await engine::NextFrame{};
}

// Both partners burst, then the row and the column through the swiped-onto cell fire,
// and the diagonals too when one partner is a cross piece. False when there is no
// swiped-onto cell.
bool AbilityManager::BurstLinePair(bool withCross) {
    Board* a = SwapCell(Item::Swap_A);
    Board* b = SwapCell(Item::Swap_B);
    if (b == nullptr) return false;
    // A cell for B means Swap_B is set, so its colour needs no further check; it is read before
    // the burst below may free the piece.
    const ColorType color = Item::Swap_B->m_Color;
    PartnerBurst(a);
    PartnerBurst(b);
    Line(b, color, true);
    Line(b, color, false);
    if (withCross) Cross(b, color);
    return true;
}

void AbilityManager::Ability_BombLine(ColorType color, Action complete) {
    StartCoroutine(Co_Ability_BombLine(color, std::move(complete), false));
}

void AbilityManager::Ability_BombCross(ColorType color, Action complete) {
    StartCoroutine(Co_Ability_BombLine(color, std::move(complete), true));
}

engine::Routine AbilityManager::Co_Ability_BombLine(ColorType color, Action complete, bool cross) {
    // The pair is resolved to cells before the first wait, as Item::Swap_A and Item::Swap_B may
    // name other pieces by the time the shots fire.
    Board* a = SwapCell(Item::Swap_A);
    Board* b = SwapCell(Item::Swap_B);
    if (b == nullptr) {
        Debug::LogError("bomb combination without a swapped pair");
        if (complete) complete();
        co_return;
    }
    // Raised only past the check above, so the early return cannot leave it set. It is lowered
    // about 1.94 s later: 0.4 s charge, 1.04 s aim and 0.5 s hold.
    SetSpecialEffect(true);
    const engine::Vector3 center = b->GetBoardPos();
    if (m_EffectMgr != nullptr) m_EffectMgr->ItemChangeEffect(center);
    co_await engine::WaitForSeconds{kBombLineCharge};

    PlaySound("line_ready");
    if (m_EffectMgr != nullptr)
        m_EffectMgr->GetLineEffect()->CombineBrust_Sprite(center, color, cross);
    co_await engine::WaitForSeconds{kBombLineAim};

    const Board& B = *b;
    if (m_EffectMgr != nullptr) {
        // Guides are drawn in blue whatever the combination's colour, which only the big shots
        // take. A missing neighbour gets no guide.
        auto guide = [this](Board* at, LineEffect::LineType kind) {
            if (at == nullptr) return;
            LineEffect* effect = m_EffectMgr->GetLineEffect();
            if (kind == LineEffect::LineType::LineX) {
                effect->LineXEffect(at->GetBoardPos(), ColorType::BLUE);
            } else if (kind == LineEffect::LineType::LineY) {
                effect->LineYEffect(at->GetBoardPos(), ColorType::BLUE);
            } else {
                effect->LineCEffect(at->GetBoardPos(), ColorType::BLUE, false);
            }
        };
        LineEffect* shot = m_EffectMgr->GetLineEffect();
        if (cross) {
            for (Board* at : {B[SQR_DIR::TOP], b, B[SQR_DIR::BOTTOM]})
                guide(at, LineEffect::LineType::CrossLT);
            shot->LineShotBigEffect(center, color, LineEffect::LineType::CrossLT);
            shot->LineShotBigEffect(center, color, LineEffect::LineType::CrossRT);
        } else {
            for (Board* at : {B[SQR_DIR::TOP], b, B[SQR_DIR::BOTTOM]})
                guide(at, LineEffect::LineType::LineX);
            for (Board* at : {B[SQR_DIR::LEFT], b, B[SQR_DIR::RIGHT]})
                guide(at, LineEffect::LineType::LineY);
            shot->LineShotBigEffect(center, color, LineEffect::LineType::LineX);
            shot->LineShotBigEffect(center, color, LineEffect::LineType::LineY);
        }
    }
    PartnerBurst(a);
    PartnerBurst(b);
    if (complete) complete();

    using Shots = std::array<std::pair<std::array<SQR_DIR, 3>, SQR_DIR>, 4>;
    // Each row holds three start cells next to `b` and the direction they share. With `b` in
    // column 4, the upward shots run through columns 3, 4 and 5, so the rows together form bands
    // three cells wide. The cross table does the same along the diagonals.
    static constexpr Shots kLineShots = {{
        {{SQR_DIR::LEFT, SQR_DIR::TOP, SQR_DIR::RIGHT}, SQR_DIR::TOP},
        {{SQR_DIR::LEFT, SQR_DIR::BOTTOM, SQR_DIR::RIGHT}, SQR_DIR::BOTTOM},
        {{SQR_DIR::TOP, SQR_DIR::RIGHT, SQR_DIR::BOTTOM}, SQR_DIR::RIGHT},
        {{SQR_DIR::TOP, SQR_DIR::LEFT, SQR_DIR::BOTTOM}, SQR_DIR::LEFT},
    }};
    static constexpr Shots kCrossShots = {{
        {{SQR_DIR::TOP, SQR_DIR::LEFT, SQR_DIR::TOPLEFT}, SQR_DIR::TOPLEFT},
        {{SQR_DIR::BOTTOM, SQR_DIR::RIGHT, SQR_DIR::BOTTOMRIGHT}, SQR_DIR::BOTTOMRIGHT},
        {{SQR_DIR::TOP, SQR_DIR::RIGHT, SQR_DIR::TOPRIGHT}, SQR_DIR::TOPRIGHT},
        {{SQR_DIR::BOTTOM, SQR_DIR::LEFT, SQR_DIR::BOTTOMLEFT}, SQR_DIR::BOTTOMLEFT},
    }};
    const bool jam = b->m_IsJamBoard;
    for (const auto& [starts, dir] : cross ? kCrossShots : kLineShots) {
        // Twelve shots start together and none is awaited: the hold below is a fixed time, not the
        // length of the shots. A null start cell is accepted.
        for (SQR_DIR start : starts) StartCoroutine(BigShot_Dir(B[start], dir, jam));
    }
    co_await engine::WaitForSeconds{kBombLineHold};
    SetSpecialEffect(false);
    co_await engine::NextFrame{};
}

void AbilityManager::Ability_BombBomb(Board* board, int range, Action complete) {
    StartCoroutine(Co_Ability_BombBomb(board, range, std::move(complete)));
}

engine::Routine AbilityManager::Co_Ability_BombBomb(Board* board, int range, Action complete) {
    Board* a = board;
    // The piece on `board` grows while the blast comes from the swiped-onto cell; without a
    // swapped B both fall on `board`.
    Board* b = SwapCell(Item::Swap_B);
    if (b == nullptr) b = a;
    if (b == nullptr) {
        Debug::LogError("Ability_BombBomb without a cell");
        if (complete) complete();
        co_return;
    }
    co_await Co_Charge(a, b);

    PlaySound("bomb");
    PartnerBurst(b);
    if (complete) complete();
    std::vector<std::vector<Board*>> rings;
    for (int r = 1; r <= range; ++r) rings.push_back(b->GetBoardAround(r, true));
    co_await Co_Rings(std::move(rings), b->m_IsJamBoard, kBombBombRingStep);
}

// Takes about 0.9 s in three steps of 0.3 s: the piece grows to 2.5, flashes at 0.3 s, and the big
// blast plays at 0.6 s. `grown` may be null, `blast` must not be.
engine::Routine AbilityManager::Co_Charge(Board* grown, Board* blast) {
    PlaySound("rainbow_rainbow");
    if (grown != nullptr) StartCoroutine(Co_GrowPiece(grown, kChargeScale, kBombBombStep));
    co_await engine::WaitForSeconds{kBombBombStep};
    if (auto* piece = grown != nullptr ? EffectManager::PieceRenderer(*grown) : nullptr;
        m_EffectMgr != nullptr && piece != nullptr)
        m_EffectMgr->SignEffect(*piece, kBombFlashBrightness, kBombFlashTime);
    co_await engine::WaitForSeconds{kBombBombStep};
    if (m_EffectMgr != nullptr) m_EffectMgr->BombBigEffect(blast->GetBoardPos());
    co_await engine::WaitForSeconds{kBombBombStep};
}

engine::Routine AbilityManager::Co_GrowPiece(Board* cell, float to, float time) {
    Item* piece = cell->m_Item.get();
    if (piece == nullptr) co_return;
    const float from = piece->m_Scale;
    // Linear in time: from 1 to 2.5 over 0.3 s, the scale at 0.15 s is 1 + 1.5 * 0.5 = 1.75. A
    // `time` of 0 skips the loop and its division, and the target is set directly.
    for (float t = 0.0f; t < time; t += engine::Time::deltaTime()) {
        // `piece` is compared by address before it is used, since it may have been freed or moved
        // during the wait; a mismatch ends the growth without touching it.
        if (cell->m_Item.get() != piece) co_return;
        piece->m_Scale = from + (to - from) * (t / time);
        co_await engine::NextFrame{};
    }
    // The loop can end right after a wait, so the piece is checked again. This write lands exactly
    // on `to`, which the last frame may have fallen short of.
    if (cell->m_Item.get() == piece) piece->m_Scale = to;
}
