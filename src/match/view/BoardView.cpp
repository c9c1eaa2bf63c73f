/*
 * Draws the board from its logic state. Build pairs each Board with a Cell of renderers, and
 * LateUpdate then runs Sync over the cells, which reads floor, panels, piece and gravity and sets
 * sprites, sizes and positions. Beside the cells, MergeCopy, EatCopy and FlyPiece send up pooled
 * copies that live for one tween sequence and then return to the pool. Until Build has set m_Mgr,
 * LateUpdate does nothing.
 */
#include "match/view/BoardView.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "board/Board.h"
#include "board/MatchDefine.h"
#include "board/PieceFlight.h"
#include "board/items/Item.h"
#include "board/items/JellyMon.h"
#include "board/items/RainbowItem.h"
#include "board/items/TimeBombItem.h"
#include "board/panels/ConveyerBeltPanel.h"
#include "board/panels/EmptyPanel.h"
#include "board/panels/FoodArvPanel.h"
#include "board/panels/IceCreamCreatorPanel.h"
#include "board/panels/Panel.h"
#include "board/view/BoardSpriteName.h"
#include "board/view/Border.h"
#include "board/view/GravityDisplayer.h"
#include "board/view/TimeBombArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/view/BoxCollider2D.h"
#include "engine/view/MeshRenderer.h"
#include "engine/view/SpriteRenderer.h"
#include "match/MatchManager.h"
#include "match/view/CellTouch.h"

namespace {

// Sorting orders from back to front: floor 0, panel 1, piece 2, covering panel 3, arrows and
// flying copies 4. Where two sprites share an order, their z offset separates them.
constexpr int kFloorOrder = 0;
constexpr int kItemOrder = 2;
constexpr int kPanelOrder = 1;
constexpr int kCoverOrder = 3;
// The gravity arrows show over the pieces.
constexpr int kArrowOrder = 4;
// The frame shares the panels' order and lies nearer the camera, so it covers the floor's
// edges but never a piece.
constexpr int kBorderOrder = kPanelOrder;
constexpr float kBorderZ = -0.05f;
// Cell pitch, corner radius and width of the frame in pixels of 100 to a unit.
constexpr float kBorderPixel = MatchDefine::BoardWidth * 100.0f;
constexpr float kBorderRound = 9.0f;
constexpr float kBorderWidth = 12.0f;
constexpr float kBorderUVScale = 3.0f;
constexpr int kCopyOrder = 4;
// Warp mouths and food exits sit on a cell's edge over the frame, behind the cell's piece.
constexpr float kEdgeBehindPiece = 0.02f;
// A charged rainbow's glow: behind its piece (farther from the camera), a share larger than
// the cell, breathing at this many cycles a second.
constexpr const char* kGlowSprite = "fx_glow";
constexpr float kGlowBehind = 0.01f;
constexpr float kGlowSize = 1.5f;
// With 0.12 the glow's size swings between 0.88 and 1.12 of its base.
constexpr float kGlowBreath = 0.12f;
constexpr float kGlowRate = 3.0f;

// The piece copies grow for 0.1 s, then from 0.15 s fly to their target while they scale.
constexpr float kCopyGrow = 0.1f;
constexpr float kCopyFlyFrom = 0.15f;
// A merge lands at 0.3 s; the new piece shows 0.1 s later and the copies stay 0.1 s more.
constexpr BoardView::CopyFlight kMergeFlight{0.15f, 1.0f, 0.05f, 0.2f};
constexpr BoardView::CopyFlight kEatFlight{0.25f, 0.5f, 0.2f, 0.15f};
// A time bomb's count lies just in front of it; its warning halo, behind it, beats faster
// than a rainbow's glow.
constexpr float kCountBefore = 0.01f;
constexpr float kWarningSize = 1.35f;
constexpr float kWarningRate = 4.0f;
// A thrown key's shine lies just behind it, a share larger than a piece.
constexpr const char* kShineSprite = "fx_glow";
constexpr float kShineBehind = 0.01f;
constexpr float kShineSize = 1.4f;

// One static template for both taking and returning copies, so that Awake can name the same one
// when a stage ends.
const PoolTemplate& CopyTemplate() {
    static const PoolTemplate copy{
        BoardView::kCopyName, [](engine::GameObject& object) {
            engine::GameObject::Create("Sprite", &object)->AddComponent<engine::SpriteRenderer>();
            auto* shine = engine::GameObject::Create("Shine", &object)
                              ->AddComponent<engine::SpriteRenderer>();
            shine->SetSprite(kShineSprite);
            // Shine and sprite share one sorting order; FlyPiece pushes the shine back in depth
            // instead.
            shine->SetSortingOrder(kCopyOrder);
        }};
    return copy;
}

// A cell without a piece answers with its own resting place, so a copy can still fly to an emptied
// origin.
engine::Vector3 PiecePosition(const Board& board) {
    return board.m_Item ? board.m_Item->m_Position : board.GetBoardPos();
}

// Smaller z is nearer the camera.
engine::Vector3 NearerCamera(engine::Vector3 p) {
    return {p.x, p.y, p.z - 1.0f};
}

// The cell under a point of the game field is a hole whose mask covers the point.
bool UnderHoleMask(const MatchManager& mgr, engine::Vector3 pos) {
    // Rounds to the nearest cell. Rows run downward while y grows upward, hence the minus: a y of
    // -2 cell heights is row 2. The lookup may find no cell, which counts as not covered.
    const auto x = static_cast<int>(std::lround(pos.x / MatchDefine::BoardWidth));
    const auto y = static_cast<int>(std::lround(-pos.y / MatchDefine::BoardHeight));
    const Board* under = mgr.GetBoard(x, y);
    const EmptyPanel* hole = under != nullptr ? under->GetPanel<EmptyPanel>() : nullptr;
    if (hole == nullptr) return false;
    // The mask is laid out around the hole's own centre, so the point is made relative to it.
    const engine::Vector3 home = under->GetBoardPos();
    return hole->m_Mask.Covers({pos.x - home.x, pos.y - home.y, pos.z - home.z});
}

// A piece on a belt's open end that has not yet come in, or is on its way out, is under the
// end's mask.
bool UnderBeltMask(const Board& bd, engine::Vector3 pos) {
    const auto* belt = bd.ConveyerBelt();
    return belt != nullptr && belt->Hides(pos - bd.GetBoardPos());
}

// Builds a cell's child objects once. Build finds them again by these names and uses the result
// without a test, so a name must be changed in both places.
const PoolTemplate& CellTemplate() {
    static const PoolTemplate cell{
        "Board",
        [](engine::GameObject& object) {
            auto* collider = object.AddComponent<engine::BoxCollider2D>();
            collider->SetSize({MatchDefine::BoardWidth, MatchDefine::BoardHeight});
            object.AddComponent<CellTouch>();
            engine::GameObject::Create("Floor", &object)->AddComponent<engine::SpriteRenderer>();
            engine::GameObject::Create("Panel", &object)->AddComponent<engine::SpriteRenderer>();
            engine::GameObject::Create("Item", &object)->AddComponent<engine::SpriteRenderer>();
            auto* glow =
                engine::GameObject::Create("Glow", &object)->AddComponent<engine::SpriteRenderer>();
            glow->SetSprite(kGlowSprite);
            glow->SetSortingOrder(kItemOrder);
            // Glow, warning, count and arrow start switched off and show only once something turns
            // them on.
            glow->SetEnabled(false);
            auto* warning = engine::GameObject::Create("Warning", &object)
                                ->AddComponent<engine::SpriteRenderer>();
            warning->SetSprite(TimeBombArt::kWarningSprite);
            warning->SetSortingOrder(kItemOrder);
            warning->SetEnabled(false);
            auto* count = engine::GameObject::Create("Count", &object)
                              ->AddComponent<engine::SpriteRenderer>();
            count->SetSortingOrder(kItemOrder);
            count->SetEnabled(false);
            auto* panelGlow = engine::GameObject::Create("PanelGlow", &object)
                                  ->AddComponent<engine::SpriteRenderer>();
            panelGlow->SetSprite(kGlowSprite);
            panelGlow->SetSortingOrder(kCoverOrder);
            panelGlow->SetEnabled(false);
            // The board shake moves this holder; the view adds its offset to the piece's.
            engine::GameObject::Create("Shake", &object);
            engine::GameObject::Create("Edge", &object)->AddComponent<engine::SpriteRenderer>();
            auto* arrow = engine::GameObject::Create("Gravity", &object)
                              ->AddComponent<engine::SpriteRenderer>();
            arrow->SetSortingOrder(kArrowOrder);
            arrow->SetEnabled(false);
            auto* gravity = object.AddComponent<GravityDisplayer>();
            gravity->target = arrow;
            gravity->DropDirections = {"fx_arrow_u", "fx_arrow_d", "fx_arrow_l", "fx_arrow_r"};
        },
        // Restore_All leaves them: the 81 cells are taken once and serve every stage.
        true};
    return cell;
}

// Without a pool the same builder runs on a plain object, so both ways give the same children.
engine::GameObject* TakeCell(engine::GameObject* parent) {
    if (ObjectPool::Instance != nullptr)
        return ObjectPool::Instance->GetObject(CellTemplate(), parent);
    engine::GameObject* object = engine::GameObject::Create("Board", parent);
    CellTemplate().build(*object);
    return object;
}

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A panel that lets a piece exist but not drop is drawn over that piece; other panels lie under
// it.
bool IsCover(const Panel& panel) {
    return panel.ItemExist && !panel.ItemDrop;
}

}  // namespace

void BoardView::Awake() {
    // A stage can end in the middle of a flight, so the copies are called back to the pool then,
    // without waiting for their sequences to complete.
    m_StageEnd = StageLifetime::OnEnd([] {
        if (ObjectPool::Instance != nullptr) ObjectPool::Instance->Restore_Obj(CopyTemplate());
    });
}

engine::GameObject* BoardView::TakeCopy(const Board& from) {
    if (!from.m_Item) return nullptr;
    return TakeCopy(ItemSpriteName(from), PiecePosition(from), from.m_Item->m_Scale);
}

// Gives back none when there is no pool or no sprite name, and callers must test for it. A pooled
// copy still carries the scale and shine of its last flight, so both are reset here.
engine::GameObject* BoardView::TakeCopy(const std::string& spriteName, engine::Vector3 at,
                                        float scale) {
    if (ObjectPool::Instance == nullptr || spriteName.empty()) return nullptr;
    engine::GameObject* copy = ObjectPool::Instance->GetObject(CopyTemplate(), &gameObject());
    copy->transform().SetLocalPosition(NearerCamera(at));
    copy->transform().SetLocalScale({1, 1, 1});
    auto* sprite = copy->FindChild("Sprite")->GetComponent<engine::SpriteRenderer>();
    sprite->SetSprite(spriteName);
    sprite->SetSortingOrder(kCopyOrder);
    // The sprite child carries the fitted size and the piece's own scale, while the parent stays
    // at 1 for the flight tweens to work on.
    const float s = FitScale(*sprite, MatchDefine::BoardWidth * kFill) * scale;
    sprite->transform().SetLocalScale({s, s, 1});
    auto* shine = copy->FindChild("Shine")->GetComponent<engine::SpriteRenderer>();
    shine->SetEnabled(false);
    return copy;
}

// The target is moved toward the camera like the copy's start, so a merging copy keeps its depth
// above the pieces.
void BoardView::MergeCopy(const Board& from, const Board& origin) {
    FlyCopy(from, NearerCamera(PiecePosition(origin)), kMergeFlight);
}

// Here the target keeps the monster's own depth, so the copy sinks back toward it as it flies.
void BoardView::EatCopy(const Board& from, const Board& monster) {
    FlyCopy(from, PiecePosition(monster), kEatFlight);
}

// Flies a copy of a piece that need not lie on a cell: sprite, start, end and scales come from the
// flight itself.
void BoardView::FlyPiece(const PieceFlight& flight) {
    if (flight.piece == nullptr) return;
    engine::GameObject* copy = TakeCopy(PieceSpriteName(*flight.piece), flight.from, 1.0f);
    if (copy == nullptr) return;
    engine::Transform& t = copy->transform();
    t.SetLocalScale({flight.startScale, flight.startScale, 1});
    if (flight.shine) {
        auto* shine = copy->FindChild("Shine")->GetComponent<engine::SpriteRenderer>();
        shine->SetEnabled(true);
        // Fitted only when shown; the shine is a child of the copy and follows its scale during
        // the flight.
        const float s = FitScale(*shine, MatchDefine::BoardWidth * kShineSize);
        shine->transform().SetLocalScale({s, s, 1});
        shine->transform().SetLocalPosition({0, 0, kShineBehind});
    }
    // The copy grows to its peak in the first half and changes to its end scale in the second,
    // while the move runs over the whole time. A flight of 0.6 s peaks at 0.3 s.
    const float half = flight.time * 0.5f;
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.Insert(
        0, engine::Tween::Scale(t, flight.peakScale, half).SetEase(engine::Ease::OutCubic));
    sequence.Insert(half,
                    engine::Tween::Scale(t, flight.endScale, half).SetEase(engine::Ease::InCubic));
    sequence.Insert(0, engine::Tween::LocalMove(t, NearerCamera(flight.to), flight.time)
                           .SetEase(engine::Ease::Linear));
    sequence.SetTarget(t).OnComplete([copy] {
        // The pool is tested again because it may be gone by the time the sequence ends.
        if (ObjectPool::Instance != nullptr) ObjectPool::Instance->Restore(copy);
    });
}

// Grows the copy to 1.5 in place, then moves and scales it together from 0.15 s on. A cell without
// a piece, or a missing pool, gives no flight.
void BoardView::FlyCopy(const Board& from, engine::Vector3 to, const CopyFlight& flight) {
    engine::GameObject* copy = TakeCopy(from);
    if (copy == nullptr) return;
    engine::Transform& t = copy->transform();
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.Insert(0, engine::Tween::Scale(t, 1.5f, kCopyGrow).SetEase(engine::Ease::Linear));
    sequence.Insert(kCopyFlyFrom,
                    engine::Tween::LocalMove(t, to, flight.fly).SetEase(engine::Ease::Linear));
    sequence.Insert(
        kCopyFlyFrom,
        engine::Tween::Scale(t, flight.endScale, flight.shrink).SetEase(engine::Ease::Linear));
    // Appended behind the latest inserted tween. A merge lands at 0.15 + 0.15 = 0.3 s and with 0.2
    // s after it the copy goes back at 0.5 s.
    sequence.AppendInterval(flight.after);
    sequence.SetTarget(t).OnComplete([copy] {
        if (ObjectPool::Instance != nullptr) ObjectPool::Instance->Restore(copy);
    });
}

// May be called again for a later stage: the cells and the border are made on the first call and
// only refreshed afterwards. The cells keep their Board pointers from that first call, so the
// Board objects must stay the same.
void BoardView::Build(MatchManager& mgr) {
    m_Mgr = &mgr;
    if (m_Border == nullptr) MakeBorder();
    // Cleared before the loop below gives each displayer its cell again.
    GravityDisplayer::ClearData();
    if (m_Cells.empty()) {
        for (Board* bd : mgr.m_ListBoard) {
            Cell cell;
            cell.board = bd;
            cell.object = TakeCell(&gameObject());
            cell.floor = cell.object->FindChild("Floor")->GetComponent<engine::SpriteRenderer>();
            cell.panel = cell.object->FindChild("Panel")->GetComponent<engine::SpriteRenderer>();
            cell.item = cell.object->FindChild("Item")->GetComponent<engine::SpriteRenderer>();
            cell.glow = cell.object->FindChild("Glow")->GetComponent<engine::SpriteRenderer>();
            cell.warning =
                cell.object->FindChild("Warning")->GetComponent<engine::SpriteRenderer>();
            cell.count = cell.object->FindChild("Count")->GetComponent<engine::SpriteRenderer>();
            cell.panelGlow =
                cell.object->FindChild("PanelGlow")->GetComponent<engine::SpriteRenderer>();
            // Only the transform is kept: the holder draws nothing, and Sync reads its offset.
            cell.shake = &cell.object->FindChild("Shake")->transform();
            cell.edge = cell.object->FindChild("Edge")->GetComponent<engine::SpriteRenderer>();
            cell.marks = GimmickMarks::On(*cell.object);
            m_Cells.push_back(cell);
        }
    }
    for (Cell& cell : m_Cells) {
        cell.object->SetName("Board_" + std::to_string(cell.board->X) + "_" +
                             std::to_string(cell.board->Y));
        cell.object->GetComponent<CellTouch>()->m_Board = cell.board;
        cell.object->GetComponent<GravityDisplayer>()->SetBoard(cell.board);
        cell.object->transform().SetLocalPosition(cell.board->GetBoardPos());
        cell.floor->SetSortingOrder(kFloorOrder);
        cell.item->SetSortingOrder(kItemOrder);
        // Drawn at once, without waiting for the next LateUpdate.
        Sync(cell);
    }
    // The outline is rebuilt on each call, because the set of playable cells may differ between
    // stages.
    m_Border->SetBorderMesh(Border::PlayableCells(mgr.m_ListBoard));
}

void BoardView::MakeBorder() {
    engine::GameObject* object = engine::GameObject::Create("Border", &gameObject());
    // The outline counts rows downward, the board's cells lie downward from the origin.
    object->transform().SetLocalPosition({0, 0, kBorderZ});
    // Flips the outline so that its downward rows match the board's.
    object->transform().SetLocalScale({1, -1, 1});
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetSprite("board_border");
    renderer->SetSortingOrder(kBorderOrder);
    m_Border = object->AddComponent<Border>();
    m_Border->BlockPixel = kBorderPixel;
    m_Border->round = kBorderRound;
    m_Border->lineWidth = kBorderWidth;
    m_Border->lineUVScale = kBorderUVScale;
}

// Returns the shake holders, not the renderers. Sync rewrites the piece sprite's position, so an
// offset set there directly would be lost.
std::vector<engine::Transform*> BoardView::PieceSprites() const {
    std::vector<engine::Transform*> holders;
    holders.reserve(m_Cells.size());
    for (const Cell& cell : m_Cells) holders.push_back(cell.shake);
    return holders;
}

// A linear search that gives none for a board without a cell, including before Build.
engine::GameObject* BoardView::CellObject(const Board* board) const {
    for (const Cell& cell : m_Cells) {
        if (cell.board == board) return cell.object;
    }
    return nullptr;
}

std::string BoardView::ItemSpriteName(const Board& board) {
    return board.m_Item ? PieceSpriteName(*board.m_Item) : std::string{};
}

// Tries the sources in order: the running animation frame, the name by type and colour, the
// piece's own sprite list, and last a name built from the type number. A type with value 7 and no
// other source gives item_7.
std::string BoardView::PieceSpriteName(const Item& item) {
    if (const std::string* frame = item.CurrentFrame()) return *frame;
    // Colour values outside 1 to 6 are pulled to the nearer end, so a piece without a usable
    // colour still asks for a valid one.
    std::string piece =
        BoardSpriteName::OfPiece(item.m_ItemType, std::clamp(static_cast<int>(item.m_Color), 1, 6));
    if (!piece.empty()) return piece;
    // A negative index reads the first sprite; one past the list falls through to the numbered
    // name.
    const int index = std::max(item.SpriteIndex(), 0);
    if (index < static_cast<int>(item.List_KindSprite.size())) {
        return Lower(item.List_KindSprite[static_cast<std::size_t>(index)]);
    }
    return "item_" + std::to_string(static_cast<int>(item.m_ItemType));
}

// An empty name means no floor is drawn: the cell has no default panel, or that panel lets no
// piece exist.
std::string BoardView::FloorSpriteName(const Board& board) {
    if (!board.m_DefaultPanel || !board.m_DefaultPanel->ItemExist) return {};
    // A belt segment lies on the floor, under the pieces it carries.
    if (const Panel* belt = board.ConveyerBelt(); belt != nullptr && !belt->List_Sprite.empty()) {
        // The emptiness test above keeps last from being -1, which would make the clamp invalid.
        const int last = static_cast<int>(belt->List_Sprite.size()) - 1;
        return Lower(
            belt->List_Sprite[static_cast<std::size_t>(std::clamp(belt->SpriteIndex(), 0, last))]);
    }
    // Gives a chequerboard: cell (3, 4) adds up to 7 and takes 1, its neighbour (4, 4) takes 0.
    return "panel_default_" + std::to_string((board.X + board.Y) % 2);
}

// Only the last panel in the list is drawn; those beneath it stay unseen until it goes.
std::string BoardView::PanelSpriteName(const Board& board) {
    if (board.m_ListPanel.empty()) return {};
    const Panel& top = *board.m_ListPanel.back();
    // Cells outside the playable board show nothing.
    if (top.m_PanelType == PanelType::Default_Empty) return {};
    return SpriteOf(top);
}

// Hidden panels and panels without sprites give an empty name, which callers take as nothing to
// draw. The index is held inside the list.
std::string BoardView::SpriteOf(const Panel& panel) {
    if (!panel.IsVisible() || panel.List_Sprite.empty()) return {};
    const int index =
        std::clamp(panel.SpriteIndex(), 0, static_cast<int>(panel.List_Sprite.size()) - 1);
    return Lower(panel.List_Sprite[static_cast<std::size_t>(index)]);
}

// Warps are searched first, so a cell that has both a warp and a food exit shows the warp.
const Panel* BoardView::EdgePanel(const Board& board) {
    for (const auto& warp : Board::m_ListWarpPanel)
        if (warp->m_Board == &board) return warp.get();
    for (const auto& exit : Board::m_ListFoodArvPanel)
        if (exit->m_Board == &board) return exit.get();
    return nullptr;
}

void BoardView::SyncEdge(Cell& cell) {
    const Panel* edge = EdgePanel(*cell.board);
    const std::string sprite = edge != nullptr ? SpriteOf(*edge) : std::string{};
    cell.edge->SetEnabled(!sprite.empty());
    // A missing edge panel also gives an empty name, so edge is not null beyond this point.
    if (sprite.empty()) return;
    cell.edge->SetSprite(sprite);
    cell.edge->SetSortingOrder(kItemOrder);
    engine::Transform& t = cell.edge->transform();
    // The panel's own offset places it at the cell's side; the depth is set here, behind the piece
    // of the same sorting order.
    t.SetLocalPosition({edge->m_LocalPosition.x, edge->m_LocalPosition.y, kEdgeBehindPiece});
    t.SetLocalRotation(edge->m_LocalRotation);
    const float s = FitScale(*cell.edge, MatchDefine::BoardWidth);
    // A food exit squashes as food leaves through it.
    const engine::Vector2 squash = edge == cell.board->m_FoodArrive
                                       ? cell.board->m_FoodArrive->ArvScale(engine::Time::time())
                                       : engine::Vector2{1, 1};
    t.SetLocalScale({s * squash.x, s * squash.y, 1});
}

// Gives the scale that makes the sprite the wanted number of units wide: for 1 unit a sprite 2
// units wide gets 0.5. Widths are cached by sprite name, so the sprite must be set before the
// call. A sprite without a usable rectangle counts as 1 unit wide.
float BoardView::FitScale(const engine::SpriteRenderer& sprite, float units) {
    auto it = m_SpriteWidth.find(sprite.spriteName());
    if (it == m_SpriteWidth.end()) {
        const auto rect = sprite.localRect();
        const float width = rect && rect->width > 0 ? rect->width : 1.0f;
        it = m_SpriteWidth.emplace(sprite.spriteName(), width).first;
    }
    return units / it->second;
}

// Redraws one cell from its Board. The order matters in two ways: a sprite is set before FitScale
// measures it, and the piece is placed before SyncLook and SyncTimeBomb read its position back.
void BoardView::Sync(Cell& cell) {
    const Board& bd = *cell.board;
    const float cellSize = MatchDefine::BoardWidth;
    // A cell being pointed at stands out in front, larger.
    const engine::Vector3 rest = bd.GetBoardPos();
    cell.object->transform().SetLocalPosition({rest.x, rest.y, rest.z + bd.m_HighlightDepth});
    cell.object->transform().SetLocalScale({bd.m_HighlightScale, bd.m_HighlightScale, 1});

    const std::string floor = FloorSpriteName(bd);
    cell.floor->SetEnabled(!floor.empty());
    if (!floor.empty()) {
        cell.floor->SetSprite(floor);
        const float s = FitScale(*cell.floor, cellSize);
        cell.floor->transform().SetLocalScale({s, s, 1});
        const Panel* belt = bd.ConveyerBelt();
        // Reset to zero without a belt, because the same renderer serves later stages and may
        // still be turned.
        cell.floor->transform().SetLocalRotation(belt != nullptr ? belt->m_LocalRotation : 0.0f);
    }

    const std::string panel = PanelSpriteName(bd);
    cell.panel->SetEnabled(!panel.empty());
    if (!panel.empty()) {
        cell.panel->SetSprite(panel);
        cell.panel->SetSortingOrder(IsCover(*bd.m_ListPanel.back()) ? kCoverOrder : kPanelOrder);
        // The panel's own scale enters here, which is how a new ice cream is seen growing from a
        // quarter to full size.
        const float s = FitScale(*cell.panel, cellSize) * bd.m_ListPanel.back()->m_Scale;
        cell.panel->transform().SetLocalScale({s, s, 1});
    }
    SyncPanelGlow(cell);
    SyncBelt(cell);
    SyncTree(cell);
    SyncEdge(cell);

    const Item* item = bd.m_Item.get();
    // While a piece falls, gravity's view of it supplies place and scale; otherwise the piece's
    // own values are used.
    const std::optional<FallView> fall = item ? m_Mgr->m_Gravity.View(item) : std::nullopt;
    const engine::Vector3 pos = fall ? fall->local : item ? item->m_Position : engine::Vector3{};
    // Pieces waiting above the board to fall in stay hidden until they reach the top row, the
    // first fill's pieces until their colours are settled, and falling pieces while a hole's
    // mask covers them.
    const bool shown = item != nullptr && item->IsVisible() && !m_Mgr->IsFilling() &&
                       pos.y <= MatchDefine::BoardHeight * 0.5f && !UnderHoleMask(*m_Mgr, pos) &&
                       !UnderBeltMask(bd, pos);
    cell.item->SetEnabled(shown);
    if (!shown) {
        // The piece's extras are separate renderers, so they must be switched off here: the calls
        // that would update them are not reached.
        cell.glow->SetEnabled(false);
        SyncTimeBomb(cell, nullptr, 0);
        return;
    }
    cell.item->SetSprite(ItemSpriteName(bd));
    const float scale = fall ? fall->scale : item->m_Scale;
    const float s = FitScale(*cell.item, cellSize * kFill) * scale;
    cell.item->transform().SetLocalScale({s * item->m_StretchX, s * item->m_StretchY, 1});
    const engine::Vector3 home = bd.GetBoardPos();
    const engine::Vector3 shake = cell.shake->localPosition();
    // Piece positions are given in the board's space but the sprite is a child of the cell, so the
    // cell's place is taken off. The shake offset is added on top.
    cell.item->transform().SetLocalPosition(
        {pos.x - home.x + shake.x, pos.y - home.y + shake.y, pos.z - home.z + shake.z});
    SyncLook(cell, *item, scale);
    SyncTimeBomb(cell, dynamic_cast<const TimeBombItem*>(item), scale);
}

// Called with no bomb it switches count and warning off, so a cell whose bomb has gone or is
// hidden keeps no stray number.
void BoardView::SyncTimeBomb(Cell& cell, const TimeBombItem* bomb, float pieceScale) {
    cell.count->SetEnabled(bomb != nullptr);
    cell.warning->SetEnabled(bomb != nullptr && bomb->BurstEffect);
    if (bomb == nullptr) return;
    const engine::Vector3 at = cell.item->transform().localPosition();
    cell.count->SetSprite(TimeBombArt::CountSprite(bomb->m_TimeBombCnt()));
    const float s = FitScale(*cell.count, MatchDefine::BoardWidth * kFill) * pieceScale;
    cell.count->transform().SetLocalScale({s, s, 1});
    // The count takes the piece's sorting order and lies a little nearer the camera; the halo uses
    // the opposite offset.
    cell.count->transform().SetLocalPosition({at.x, at.y, at.z - kCountBefore});
    if (!bomb->BurstEffect) return;
    const float breath =
        1 + kGlowBreath * std::sin(engine::Time::time() * kWarningRate * 2 * engine::Mathf::PI);
    const float w =
        FitScale(*cell.warning, MatchDefine::BoardWidth * kWarningSize) * pieceScale * breath;
    cell.warning->transform().SetLocalScale({w, w, 1});
    cell.warning->transform().SetLocalPosition({at.x, at.y, at.z + kGlowBehind});
}

// The creator's animation value is used directly as the glow's alpha, and zero switches the glow
// off.
void BoardView::SyncPanelGlow(Cell& cell) {
    const auto* creator = cell.board->GetPanel<IceCreamCreatorPanel>();
    const bool lit = creator != nullptr && creator->AlphaAnimationRenderer > 0;
    cell.panelGlow->SetEnabled(lit);
    if (!lit) return;
    cell.panelGlow->SetColor({1, 1, 1, creator->AlphaAnimationRenderer});
    const float s = FitScale(*cell.panelGlow, MatchDefine::BoardWidth * kGlowSize);
    cell.panelGlow->transform().SetLocalScale({s, s, 1});
}

void BoardView::SyncLook(Cell& cell, const Item& item, float pieceScale) {
    const auto* rainbow = dynamic_cast<const RainbowItem*>(&item);
    // The angle is kept per cell and grows by speed times frame time: 350 degrees plus 20 wraps to
    // 10. Any other kind of piece sets it back to zero, so it does not inherit a rainbow's turn.
    cell.spin = rainbow == nullptr
                    ? 0.0f
                    : std::fmod(cell.spin + static_cast<float>(rainbow->SpinSpeed()) *
                                                engine::Time::deltaTime(),
                                360.0f);
    // The piece's own angle is added, which carries the spin of the magic-colour step.
    cell.item->transform().SetLocalRotation(cell.spin + item.m_Angle);
    // A full jelly monster waiting to be flown shines as a charged rainbow does.
    const auto* monster = dynamic_cast<const JellyMon*>(&item);
    const bool charged = (rainbow != nullptr && rainbow->AnimationPlaying()) ||
                         (monster != nullptr && monster->TouchEffect);
    cell.glow->SetEnabled(charged);
    if (!charged) return;
    const float breath =
        1 + kGlowBreath * std::sin(engine::Time::time() * kGlowRate * 2 * engine::Mathf::PI);
    const float s = FitScale(*cell.glow, MatchDefine::BoardWidth * kGlowSize) * pieceScale * breath;
    cell.glow->transform().SetLocalScale({s, s, 1});
    // Read after Sync has placed the piece, so the glow follows falls and shakes.
    const engine::Vector3 at = cell.item->transform().localPosition();
    cell.glow->transform().SetLocalPosition({at.x, at.y, at.z + kGlowBehind});
}

void BoardView::LateUpdate() {
    if (m_Mgr == nullptr) return;
    for (Cell& cell : m_Cells) Sync(cell);
}
