#include "board/panels/OrvaneTreePanel.h"

#include <memory>
#include <string>
#include <utility>

#include "board/Board.h"
#include "board/BoardFeedback.h"
#include "board/IMatchContext.h"
#include "board/MatchDefine.h"
#include "board/StageLifetime.h"
#include "board/items/Item.h"
#include "board/items/NormalItem.h"
#include "data/Debug.h"
#include "data/stage/Stage.h"
#include "engine/base/Random.h"
#include "engine/core/Behaviour.h"

namespace {

// A thrown fruit leaves the canopy a little smaller than a piece, swells to twice its size
// half way and lands at its size.
constexpr float kFruitStart = 0.75f;
constexpr float kFruitPeak = 2.0f;
// Where fruit i hangs, from the centre of the tree's four cells.
constexpr float kFruitSpread = 0.18f;
constexpr engine::Vector3 kFruitAt[OrvaneTreePanel::kFruits] = {
    {-kFruitSpread, kFruitSpread, 0},
    {kFruitSpread, kFruitSpread, 0},
    {-kFruitSpread, -kFruitSpread, 0},
    {kFruitSpread, -kFruitSpread, 0},
};

bool TakesFruit(const Board* bd) {
    return bd != nullptr && !bd->m_ItemBrusting && !bd->m_DropAnim &&
           dynamic_cast<const NormalItem*>(bd->m_Item.get()) != nullptr;
}

}  // namespace

void OrvaneTreePanel::Init(Board* board, PanelType type, int def, int val,
                           const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    OrvaneCnt = 0;
    isCo_Orvane = false;
}

bool OrvaneTreePanel::FitsCell(const Board& board, int /*def*/, int /*val*/) const {
    if (board.X < 8 && board.Y < 8) return true;
    Debug::LogError("OrvaneTreePanel: a tree at cell " + std::to_string(board.Index()) +
                    " does not fit the board; it is left out");
    return false;
}

void OrvaneTreePanel::Brust(Board* /*arroundRoot*/, PanelAction Complete) {
    if (isCo_Orvane || m_Board == nullptr) {
        if (Complete) Complete(false, this);
        return;
    }
    isCo_Orvane = true;
    Grow();
    if (m_Board->RunOnHost(Co_OrvaneProcess(Complete, StageLifetime::Current()))) return;
    if (OrvaneCnt == kFruits) Land(StartThrow());
    Finish(Complete);
}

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
    BoardFeedback::Effect(m_Board, BoardEffect::OrvaneTree);
    OrvaneCnt += 1;
    BoardFeedback::Sound("cre_candy2");
}

std::vector<OrvaneTreePanel::Throw> OrvaneTreePanel::StartThrow() {
    Orvane_Init();
    BoardFeedback::Sound("tm");
    std::vector<Board*> pool;
    if (m_Board->MatchMgr != nullptr) {
        for (int i = 0; i < 81; ++i) {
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
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
        const auto fruit = static_cast<std::size_t>(i);
        const ItemType type = stage != nullptr ? stage->OrvaneTreeItem[fruit] : ItemType::Normal;
        const ColorType wanted =
            stage != nullptr ? stage->OrvaneTreeItemColor[fruit] : ColorType::Rnd;
        // The made piece settles a drawn colour before it flies.
        std::unique_ptr<Item> piece = m_Board->CreateItem(type, wanted);
        if (!piece) continue;
        target->m_ItemBrusting = true;
        target->m_DropAnim = true;
        throws.push_back({target, piece->m_ItemType, piece->m_Color});
        ThrowFruit(*piece, *target, kFruitAt[fruit]);
    }
    BoardFeedback::Sound("blockchange");
    return throws;
}

void OrvaneTreePanel::ThrowFruit(const Item& fruit, const Board& target,
                                 engine::Vector3 hanging) const {
    if (m_Board->MatchMgr == nullptr) return;
    const engine::Vector3 head = m_Board->GetBoardPos();
    const float half = MatchDefine::BoardWidth * 0.5f;
    m_Board->MatchMgr->FlyPiece(
        {.piece = &fruit,
         .from = {head.x + half + hanging.x, head.y - half + hanging.y, head.z},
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
        bd->m_ItemBrusting = false;
        bd->m_DropAnim = false;
        bd->m_MatchingCheck = true;
    }
    if (!throws.empty()) BoardFeedback::Sound("tm");
}

void OrvaneTreePanel::Finish(const PanelAction& Complete) {
    isCo_Orvane = false;
    // The tree is never scored or removed.
    if (Complete) Complete(false, this);
}
