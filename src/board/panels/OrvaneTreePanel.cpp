/*
 * Grows one fruit for each accepted hit and, once the fourth hangs, throws them at random plain
 * pieces. Brust locks the tree, calls Grow and gives the waits to Co_OrvaneProcess; without a host
 * it takes the same steps at once. StartThrow resets the tree, reserves the targets and launches
 * the flights, Land swaps in the new pieces and frees the cells, and Finish unlocks the tree and
 * reports.
 */
#include "board/panels/OrvaneTreePanel.h"

#include <memory>
#include <string>
#include <utility>

#include "board/Board.h"
#include "board/BoardFeedback.h"
#include "board/BoardTweens.h"
#include "board/IMatchContext.h"
#include "board/StageLifetime.h"
#include "board/items/Item.h"
#include "board/items/NormalItem.h"
#include "data/Debug.h"
#include "data/stage/Stage.h"
#include "engine/base/Random.h"
#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"

namespace {

// Where the fruits hang on the crown, from the tree's middle, in the order they grow.
constexpr engine::Vector3 kFruitSpots[OrvaneTreePanel::kFruits] = {{-0.3f, 0.02f, -0.01f},
                                                                   {0.28f, 0.1f, -0.01f},
                                                                   {-0.02f, 0.32f, -0.01f},
                                                                   {0.06f, -0.14f, -0.01f}};

// The tween writes through a reference into the owner, so `value` must live as long as the tween
// runs.
engine::Tween Drive(engine::Object& owner, float& value, float from, float to, float seconds) {
    return engine::Tween::Value(from, to, seconds, [&value](float v) { value = v; })
        .SetTarget(owner)
        .SetEase(engine::Ease::Linear);
}

// A thrown fruit leaves the canopy a little smaller than a piece, swells to twice its size
// half way and lands at its size.
constexpr float kFruitStart = 0.75f;
constexpr float kFruitPeak = 2.0f;

// A cell already bursting or dropping is passed over, and so is an empty one, since the cast of a
// null item gives null.
bool TakesFruit(const Board* bd) {
    return bd != nullptr && !bd->m_ItemBrusting && !bd->m_DropAnim &&
           dynamic_cast<const NormalItem*>(bd->m_Item.get()) != nullptr;
}

}  // namespace

void OrvaneTreePanel::Init(Board* board, PanelType type, int def, int val,
                           const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    Orvane_Init();
    isCo_Orvane = false;
    GenerateEffect = {};
}

void OrvaneTreePanel::Orvane_Init() {
    OrvaneCnt = 0;
    // The first fruit hangs at (0.06, -0.34) from the head cell: centre (0.36, -0.36) plus spot
    // (-0.3, 0.02).
    for (std::size_t i = 0; i < m_ListOrvane.size(); ++i)
        m_ListOrvane[i] = {false, 0.0f, kTreeCentre + kFruitSpots[i]};
}

void OrvaneTreePanel::Play(engine::Sequence sequence) {
    BoardTweens::Play(std::move(sequence), m_Board != nullptr && m_Board->m_Host != nullptr);
}

bool OrvaneTreePanel::FitsCell(const Board& board, int /*def*/, int /*val*/) const {
    // The tree needs one more column and row past its head, so on the 9 by 9 board 7 is the last
    // index that fits.
    if (board.X < 8 && board.Y < 8) return true;
    Debug::LogError("OrvaneTreePanel: a tree at cell " + std::to_string(board.Index()) +
                    " does not fit the board; it is left out");
    return false;
}

void OrvaneTreePanel::Brust(Board* /*arroundRoot*/, PanelAction Complete) {
    // The four cells share this panel, so one blast can reach it several times; while the lock is
    // held the extra hits are refused.
    if (isCo_Orvane || m_Board == nullptr) {
        if (Complete) Complete(false, this);
        return;
    }
    isCo_Orvane = true;
    Grow();
    // When the host does not take the routine, the waits are dropped and the throw lands at once.
    // Complete was passed by value, so it can still be called here.
    if (m_Board->RunOnHost(Co_OrvaneProcess(Complete, StageLifetime::Current()))) return;
    if (OrvaneCnt == kFruits) Land(StartThrow());
    Finish(Complete);
}

// The generation is the one current at the hit. It is checked after each wait, before any member
// is touched; if it has changed, the routine ends without calling Complete.
engine::Routine OrvaneTreePanel::Co_OrvaneProcess(PanelAction Complete, unsigned generation) {
    co_await engine::WaitForSeconds{kGrowTime};
    if (!StageLifetime::IsCurrent(generation)) co_return;
    if (OrvaneCnt == kFruits) {
        co_await engine::WaitForSeconds{kThrowWindup};
        if (!StageLifetime::IsCurrent(generation)) co_return;
        const std::vector<Throw> throws = StartThrow();
        co_await engine::WaitForSeconds{kFlightTime};
        if (!StageLifetime::IsCurrent(generation)) co_return;
        Land(throws);
    }
    Finish(Complete);
}

void OrvaneTreePanel::Grow() {
    // The count is still the index of the next free marker, 0 to 3. It stays in range because the
    // fourth fruit leads to StartThrow, which sets it back to 0 before the lock opens.
    Fruit& fruit = m_ListOrvane[static_cast<std::size_t>(OrvaneCnt)];
    fruit.m_Shown = true;
    fruit.m_Scale = 0.0f;
    Play(BoardTweens::StageSequence().Append(
        Drive(*this, fruit.m_Scale, 0.0f, 1.0f, kFruitGrowTime)));
    BoardFeedback::Effect(m_Board, BoardEffect::OrvaneTree);
    OrvaneCnt += 1;
    BoardFeedback::Sound("cre_candy2");
}

void OrvaneTreePanel::PlayGenerateEffect() {
    GenerateEffect = {true, 0.0f};
    Play(BoardTweens::StageSequence()
             .Append(Drive(*this, GenerateEffect.m_Progress, 0.0f, 1.0f, kBurstTime))
             .AppendCallback([this] { GenerateEffect.m_Active = false; }));
}

std::vector<OrvaneTreePanel::Throw> OrvaneTreePanel::StartThrow() {
    // The reset hides the fruits but keeps their positions, which ThrowFruit needs below as
    // starting points.
    Orvane_Init();
    PlayGenerateEffect();
    BoardFeedback::Sound("tm");
    std::vector<Board*> pool;
    if (m_Board->MatchMgr != nullptr) {
        for (int i = 0; i < 81; ++i) {
            // Cells are read row by row: i = 23 is column 5, row 2.
            Board* bd = m_Board->MatchMgr->GetBoard(i % 9, i / 9);
            if (TakesFruit(bd)) pool.push_back(bd);
        }
    }
    std::vector<Throw> throws;
    const Stage* stage = m_Board->m_CSD;
    for (int i = 0; i < kFruits && !pool.empty(); ++i) {
        const auto at =
            static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
        Board* target = pool[at];
        // A drawn target leaves the pool, so two fruits cannot share a cell; with two candidates
        // at most two fruits fly.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
        const auto fruit = static_cast<std::size_t>(i);
        const ItemType type = stage != nullptr ? stage->OrvaneTreeItem[fruit] : ItemType::Normal;
        const ColorType wanted =
            stage != nullptr ? stage->OrvaneTreeItemColor[fruit] : ColorType::Rnd;
        // The made piece settles a drawn colour before it flies.
        std::unique_ptr<Item> piece = m_Board->CreateItem(type, wanted);
        if (!piece) continue;
        // Both flags make TakesFruit refuse this cell, also for another tree, until Land clears
        // them.
        target->m_ItemBrusting = true;
        target->m_DropAnim = true;
        // Type and settled colour are all Land needs; the made piece itself is destroyed at the
        // end of this pass.
        throws.push_back({target, piece->m_ItemType, piece->m_Color});
        ThrowFruit(*piece, *target, m_ListOrvane[fruit].m_LocalPosition);
    }
    BoardFeedback::Sound("blockchange");
    return throws;
}

void OrvaneTreePanel::ThrowFruit(const Item& fruit, const Board& target,
                                 engine::Vector3 hanging) const {
    if (m_Board->MatchMgr == nullptr) return;
    const engine::Vector3 head = m_Board->GetBoardPos();
    m_Board->MatchMgr->FlyPiece({.piece = &fruit,
                                 .from = {head.x + hanging.x, head.y + hanging.y, head.z},
                                 .to = target.GetBoardPos(),
                                 .time = kFlightTime,
                                 .startScale = kFruitStart,
                                 .peakScale = kFruitPeak});
}

void OrvaneTreePanel::Land(const std::vector<Throw>& throws) {
    for (const Throw& fruit : throws) {
        Board* bd = fruit.target;
        bd->GenItem(fruit.type, fruit.color, 0, false, false, false);
        BoardFeedback::Effect(bd, BoardEffect::ItemChange);
        // The reservation made in StartThrow ends here, after the new piece is in place.
        bd->m_ItemBrusting = false;
        bd->m_DropAnim = false;
        bd->m_MatchingCheck = true;
    }
    if (!throws.empty()) BoardFeedback::Sound("tm");
}

void OrvaneTreePanel::Finish(const PanelAction& Complete) {
    // The lock opens before Complete runs, so a hit made from the callback is accepted.
    isCo_Orvane = false;
    // The tree is never scored or removed.
    if (Complete) Complete(false, this);
}
