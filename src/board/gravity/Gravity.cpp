/*
 * Moves pieces along the drop directions: a walk decides which cell takes which piece, and a
 * per-frame update animates the result. GravityDropItemRow climbs from a cell to its sources, and
 * Pass fills each empty cell from its source, a warp, a spawner or a side. A piece changes cells
 * at once; only its drawn place lags, as an entry in m_Falls that Update advances until Arrive.
 * Speed and side-fall counts live in m_Motion, keyed by piece, so they carry over between cells.
 * An arrival in a cell sets m_PassOwed, and the next walk clears it.
 */
#include "board/gravity/Gravity.h"

#include <algorithm>
#include <string>

#include "board/Board.h"
#include "board/MatchDefine.h"
#include "board/items/Item.h"
#include "board/items/ItemManager.h"
#include "data/Debug.h"
#include "engine/base/Random.h"
#include "shell/SoundManager.h"

namespace {

constexpr float kCell = MatchDefine::BoardWidth;
// The spawn scale-in that a new piece waits out before it falls.
constexpr float kScaleInTime = ItemDrop::SpawnScaleTime;
constexpr float kScaleInFrom = ItemDrop::SpawnScale;
constexpr float kWarpDepth = 0.02f;
// Beyond this distance a piece is moving the wrong way; it is snapped onto its cell.
constexpr float kLostDistance = 10.0f;
constexpr float kLeaveDistance = 0.2f;
// The stage has 81 cells, so a longer chain must have met some cell twice.
constexpr int kMaxChain = 81;

std::string CellText(const Board& bd) {
    return std::to_string(bd.X) + "," + std::to_string(bd.Y);
}

}  // namespace

Gravity::Gravity(ItemManager& mgr) : m_Spawner(mgr) {}

// A piece leaving through a warp belongs to its fall and to no cell, so it is destroyed here.
Gravity::~Gravity() {
    for (auto& fall : m_Falls) {
        if (fall->leaving) fall->leaving->Destroy();
    }
}

void Gravity::Reset() {
    for (auto& fall : m_Falls) {
        if (fall->leaving) fall->leaving->Destroy();
    }
    m_Falls.clear();
    m_Motion.clear();
    m_Visited.reset();
    m_Depth = 0;
    m_CycleLogged = false;
    m_PassOwed = false;
}

bool Gravity::IsHole(const Board& bd) {
    return bd.GetPanel(PanelType::Default_Empty) != nullptr;
}

void Gravity::LogCycle(const Board& at) {
    if (m_CycleLogged) return;
    m_CycleLogged = true;
    Debug::LogError("Gravity: the drop directions loop at cell " + CellText(at) +
                    "; the loop is cut there");
}

// Guards Pass against endless recursion. The outermost call clears the visited set; a cell met
// again within the same walk answers false, as if nothing could come from it.
bool Gravity::GravityDropItemRow(Board& c, Board* pb) {
    if (m_Depth == 0) {
        m_Visited.reset();
        m_PassOwed = false;
    }
    const auto index = static_cast<std::size_t>(c.Index());
    if (m_Visited.test(index)) {
        LogCycle(c);
        return false;
    }
    m_Visited.set(index);
    ++m_Depth;
    const bool result = Pass(c, pb);
    --m_Depth;
    return result;
}

// Fills c if it is empty, climbs to its source, and tells the caller whether a piece is here or
// coming and may leave. A cell empties its source before the climb gets there, so a whole column
// shifts in one walk: with movable pieces in rows 6 and 7 above an empty row 8, row 8 takes the
// piece of 7, 7 takes that of 6, and 6 asks its own source.
bool Gravity::Pass(Board& c, Board* pb) {
    if (c.IsPanelFixed() || (c.m_IsWarpInBoard && pb != c.m_WarpOutBoard)) return false;
    if (c.PossibleDrop_Dirs.size() > 1) {
        if (!c.IsNowItemEmpty()) return false;
        ChangeDropDir(c);
    }
    Board* drop = GetDropBoard(c);
    bool crtItemExist = false;
    bool topDropPossible = false;

    if (!c.IsNowItemEmpty()) {
        // A full cell still sends the walk on, so that gaps further up are filled.
        if (drop != nullptr && drop->PossibleDrop_Dirs.size() == 1) GravityDropItemRow(*drop, &c);
        crtItemExist = true;
    } else if (drop == nullptr) {
        crtItemExist = SpawnFromTop(c);
    } else {
        if (CreatorSpawn(c, *drop)) {
            crtItemExist = true;
        } else if (drop->IsNowItemDrop()) {
            crtItemExist = true;
            ItemDropMove(c, *drop, false);
        }
        if (drop->PossibleDrop_Dirs.size() == 1) {
            topDropPossible = GravityDropItemRow(*drop, &c);
            // Sides come last: they are tried only when nothing can arrive from the source and c
            // is still empty.
            if (!topDropPossible && !c.IsItemExist()) {
                Board* side = SideDrop(c);
                // A side piece that can still fall its own way is left to do so.
                if (side != nullptr && CheckLastDrop(*side)) {
                    crtItemExist = true;
                    ItemDropMove(c, *side, true);
                }
                Board* direct = c.Drop();
                if (side == nullptr && direct != nullptr && IsHole(*direct) && !c.m_IsWarpInBoard) {
                    Board* left = c.DropLeft();
                    Board* right = c.DropRight();
                    if ((left != nullptr && SideSpawn(c, *left)) ||
                        (right != nullptr && SideSpawn(c, *right))) {
                        crtItemExist = true;
                    }
                }
            }
        } else if (drop->IsNowItemDrop()) {
            return true;
        }
    }
    return (crtItemExist || topDropPossible) && c.IsCondItemDrop();
}

// Finds the cell that feeds c, looking through holes: in a downward column with holes in rows 4
// and 5, row 6 is fed straight from row 3. Null means that the chain left the board or looped, and
// Pass then treats c as a top cell.
Board* Gravity::GetDropBoard(Board& c) {
    if (c.m_IsWarpOutBoard) return c.m_WarpInBoard;
    Board* cur = c.Drop();
    for (int steps = 0; cur != nullptr; ++steps) {
        if (steps > kMaxChain) {
            LogCycle(c);
            return nullptr;
        }
        if (!IsHole(*cur)) return cur;
        Board* source = cur->Drop();
        if (source != nullptr && source->PossibleDrop_Dirs.size() >= 2) return cur;
        cur = source;
    }
    return nullptr;
}

// Draws a random source, but if that one has no piece ready, another that has one is used. The
// scan runs to the end, so the last ready source wins: with 0 drawn and 1 and 2 ready, it is 2.
void Gravity::ChangeDropDir(Board& c) {
    const auto n = static_cast<int>(c.PossibleDrop_Dirs.size());
    if (n < 2) return;
    c.SeleteDropIndex = engine::Random::Range(0, n);
    Board* source = c.Drop();
    if (source == nullptr || source->IsNowItemDrop()) return;
    for (int i = 0; i < n; ++i) {
        Board* s = c[c.PossibleDrop_Dirs[static_cast<std::size_t>(i)]];
        if (s != nullptr && s->IsNowItemDrop()) c.SeleteDropIndex = i;
    }
}

bool Gravity::IsCheckDropLine(const Board& c, const Board* side) {
    if (side == nullptr) return false;
    for (const Board* source : c.Drops()) {
        if (source == nullptr) continue;
        for (const Board* further : source->Drops()) {
            if (further == side) return true;
        }
    }
    return false;
}

// Side_Dir names the side to try first and flips only when the other side had to supply the piece.
// A side qualifies if both cells have the same single drop direction, or if it feeds one of c's
// own sources.
Board* Gravity::SideDrop(Board& c) {
    const bool leftFirst = c.Side_Dir == SQR_DIR::TOPLEFT;
    Board* first = leftFirst ? c.DropLeft() : c.DropRight();
    Board* second = leftFirst ? c.DropRight() : c.DropLeft();
    auto sameSingle = [&c](const Board* s) {
        return s->PossibleDrop_Dirs.size() == 1 && c.PossibleDrop_Dirs.size() == 1 &&
               s->Drop_Dir() == c.Drop_Dir();
    };
    if (first != nullptr && first->IsNowItemDrop() &&
        (sameSingle(first) || IsCheckDropLine(c, first))) {
        return first;
    }
    if (second != nullptr && second->IsNowItemDrop() &&
        (sameSingle(second) || IsCheckDropLine(c, second))) {
        c.Side_Dir = leftFirst ? SQR_DIR::TOPRIGHT : SQR_DIR::TOPLEFT;
        return second;
    }
    return nullptr;
}

bool Gravity::CheckLastDrop(const Board& b) {
    return CheckLastDrop(b, 0);
}

// True when a piece in b has nowhere further to fall. A chain over the limit counts as its end, so
// a piece caught in a loop lands.
bool Gravity::CheckLastDrop(const Board& b, int depth) {
    if (depth > kMaxChain) {
        LogCycle(b);
        return true;
    }
    if (b.m_IsWarpInBoard) return ReferenceTest(b.m_WarpOutBoard, depth + 1);
    for (const Board* r : b.DropReference()) {
        if (!ReferenceTest(r, depth + 1)) return false;
    }
    return true;
}

// True when r leaves no room: it is absent, blocked, bursting, or held by a piece that stays.
// Blocked cells are sorted out before emptiness is read as room.
bool Gravity::ReferenceTest(const Board* r, int depth) {
    if (r == nullptr) return true;
    if (!IsHole(*r) && (!r->IsCondItemDrop() || r->m_ItemBrusting)) return true;
    if (r->IsNowItemEmpty()) return false;
    if (r->m_IsWarpInBoard) return CheckLastDrop(*r, depth);
    // A piece ahead that is still on its way leaves room behind it, so the piece arriving
    // behind it falls on rather than landing on every cell it passes.
    if (r->IsItemExist()) return !MovesOn(*r, depth);
    return true;
}

// Follows the stack downwards. Three movable pieces over an empty cell all move on: the lowest has
// room, the middle one sees it move, and so on.
bool Gravity::MovesOn(const Board& r, int depth) {
    return (r.m_DropAnim || r.IsNowItemDrop()) && !CheckLastDrop(r, depth);
}

bool Gravity::SpawnFromTop(Board& c) {
    if (m_Spawner.TopSpawnItem(c) == nullptr) return false;
    ItemDropAnim(c, c.GetBoardPos() + c.GetDropVector() * kCell, true, false);
    return true;
}

bool Gravity::CreatorSpawn(Board& c, Board& top) {
    if (c.m_IsWarpOutBoard) return WarpTransfer(c, top);
    if (m_Spawner.CreatorSpawnItem(c, top) == nullptr) return false;
    ItemDropAnim(c, c.GetBoardPos() + c.GetDropVector() * kCell, true, false);
    return true;
}

bool Gravity::SideSpawn(Board& c, Board& side) {
    if (m_Spawner.CreatorSpawnItem_Side(c, side) == nullptr) return false;
    ItemDropAnim(c, c.GetBoardPos() + c.GetDropVector() * kCell, true, false);
    return true;
}

// Passes a piece through a warp as two falls side by side: a new piece of the same type, colour
// and value comes out at w with the old speed, while the old one, now owned by its fall, sinks in
// at top until Arrive destroys it.
bool Gravity::WarpTransfer(Board& w, Board& top) {
    if (!top.IsNowItemDrop()) return false;
    Item* old = top.m_Item.get();
    Item* made = w.GenItem(old->m_ItemType, old->m_Color, old->m_Value, false, false, true);
    if (made == nullptr) return false;
    made->m_WarpPassCount = old->m_WarpPassCount + 1;
    // oldMotion is used again after the next line inserts into m_Motion, so that container has to
    // keep references valid while it grows.
    Motion& oldMotion = MotionFor(old, &top);
    Motion& newMotion = m_Motion[made];
    newMotion = Motion{};
    newMotion.drop.Copy(oldMotion.drop);
    newMotion.cell = &w;

    auto enter = std::make_unique<Fall>();
    enter->item = made;
    enter->bd = &w;
    enter->host = &w;
    enter->pos = w.GetBoardPos() - w.GetWarpDropVector();
    enter->des = w.GetBoardPos() + engine::Vector3{0.0f, 0.0f, kWarpDepth};
    enter->drop_Dir = w.Drop_Dir();
    enter->arrival = Arrival::WarpExit;
    w.m_DropAnim = true;

    auto leave = std::make_unique<Fall>();
    leave->leaving = std::move(top.m_Item);
    leave->item = leave->leaving.get();
    leave->pos = top.GetBoardPos() + engine::Vector3{0.0f, 0.0f, kWarpDepth};
    leave->des = top.GetBoardPos() + top.GetWarpDropVector();
    leave->drop_Dir = w.Drop_Dir();
    leave->arrival = Arrival::WarpLeave;
    oldMotion.cell = nullptr;

    m_Falls.push_back(std::move(enter));
    m_Falls.push_back(std::move(leave));
    return true;
}

Gravity::Motion& Gravity::MotionFor(Item* item, Board* from) {
    auto it = m_Motion.find(item);
    // A piece that was moved by something else since it last fell starts afresh.
    if (it == m_Motion.end() || it->second.cell != from) {
        Motion& fresh = m_Motion[item];
        fresh = Motion{};
        fresh.cell = from;
        return fresh;
    }
    return it->second;
}

void Gravity::ItemDropMove(Board& c, Board& drop, bool side) {
    const engine::Vector3 from = drop.GetBoardPos();
    Item* item = drop.m_Item.get();
    // Looked up under the old cell before the record is set to the new one; the other way round,
    // MotionFor would see a mismatch and reset the speed.
    Motion& motion = MotionFor(item, &drop);
    motion.cell = &c;
    c.m_Item = std::move(drop.m_Item);
    c.m_Item->m_Board = &c;
    ItemDropAnim(c, from, false, side);
}

void Gravity::ItemDropAnim(Board& c, const engine::Vector3& from, bool create, bool side) {
    Item* item = c.m_Item.get();
    // m_Motion is keyed by address, and a new piece can get the address of one long gone, so its
    // record is wiped.
    if (create) {
        Motion& motion = m_Motion[item];
        motion = Motion{};
        motion.cell = &c;
    }
    c.m_DropAnim = true;
    auto fall = std::make_unique<Fall>();
    fall->item = item;
    fall->bd = &c;
    fall->host = &c;
    fall->pos = from;
    fall->des = c.GetBoardPos();
    fall->drop_Dir = c.Drop_Dir();
    fall->create = create;
    fall->side = side;
    fall->scaleIn = create && item->m_CreateAnim ? kScaleInTime : 0.0f;
    m_Falls.push_back(std::move(fall));
}

bool Gravity::HoldsDropAnim(const Board* host, const Fall* except) const {
    return std::any_of(m_Falls.begin(), m_Falls.end(),
                       [&](const auto& f) { return f.get() != except && f->host == host; });
}

// Gives up a fall whose cell no longer shows its piece. The piece may be gone, so its pointer
// serves only as a key.
void Gravity::Release(Fall& fall) {
    Debug::LogError("Gravity: a falling piece is no longer active at (" +
                    std::to_string(fall.pos.x) + ", " + std::to_string(fall.pos.y) +
                    "); its cell is released");
    if (fall.host != nullptr && !HoldsDropAnim(fall.host, &fall)) {
        fall.host->m_DropAnim = false;
        fall.host->m_MatchingCheck = true;
        m_PassOwed = true;
    }
    m_Motion.erase(fall.item);
}

void Gravity::Begin(Fall& fall, Motion& motion) {
    // Side falls in quick succession count up and get faster: the first has an E_Speed of 1 + 2.4
    // = 3.4, the next 4.4. A straight fall ends the run.
    if (fall.side) {
        motion.drop.consecutively += 1;
        motion.permissibleFrame = 2;
        motion.windowOpen = true;
    } else if (motion.windowOpen) {
        motion.windowOpen = false;
        motion.drop.consecutively = 0;
    }
    if (fall.create) motion.drop.CreateDrop = true;
    if (fall.side) motion.drop.E_Speed = static_cast<float>(motion.drop.consecutively) + 2.4f;
    const engine::Vector3 delta = fall.des - fall.pos;
    fall.dir = delta.magnitude() <= 0.00001f ? engine::Vector3{} : delta.normalized();
    fall.started = true;
}

bool Gravity::Advance(Fall& fall, float dt) {
    // The piece is read only after the cell is found to hold it still, as it may have been
    // destroyed since the last frame.
    const bool active =
        fall.leaving != nullptr ||
        (fall.bd != nullptr && fall.bd->m_Item.get() == fall.item && fall.item->IsVisible());
    if (!active) {
        Release(fall);
        return false;
    }
    if (fall.scaleIn > 0.0f) {
        fall.scaleIn -= dt;
        if (fall.scaleIn > 0.0f) return true;
        fall.item->m_CreateAnim = false;
        fall.item->m_Scale = 1.0f;
    }
    Motion& motion = m_Motion[fall.item];
    if (!fall.started) Begin(fall, motion);
    const float speed = motion.drop.NextSpeed();
    fall.pos += fall.dir * (dt * speed);
    const float distance = engine::Vector3::Distance(fall.pos, fall.des);
    // A fall also ends when the piece has strayed too far, or when a leaving piece, which has no
    // bd, is near enough to its end point.
    const bool arrived = ItemDrop::Arrive(fall.drop_Dir, fall.pos, fall.des) ||
                         distance > kLostDistance ||
                         (fall.bd == nullptr && distance <= kLeaveDistance);
    if (!arrived) return true;
    if (distance > kLostDistance) {
        Debug::LogError(std::string("블록이 위로 이동 중이네...? ") +
                        std::string(EnumTable::NameOf(fall.drop_Dir).value_or("?")));
    }
    if (fall.item->m_ItemType == ItemType::Rainbow) fall.des.z = fall.pos.z;
    fall.pos = fall.des;
    Arrive(fall, motion);
    return false;
}

void Gravity::Arrive(Fall& fall, Motion& motion) {
    if (fall.arrival == Arrival::WarpLeave) {
        motion.drop.Init();
        fall.leaving->Destroy();
        m_Motion.erase(fall.item);
        return;
    }
    Board& bd = *fall.bd;
    // The piece is drawn from m_Position once its fall ends, wherever it stops.
    fall.item->m_Position = fall.arrival == Arrival::WarpExit ? bd.GetBoardPos() : fall.des;
    m_PassOwed = true;
    // A resting piece has its speed reset and is announced. OnLanded runs while m_DropAnim of its
    // cell is still set.
    if (CheckLastDrop(bd)) {
        motion.drop.Init();
        if (SoundManager* sound = SoundManager::Find()) sound->PlayEffect("drop", false, 1.0f);
        if (OnLanded) OnLanded(bd);
    } else if (fall.side) {
        motion.drop.Init_Side();
    } else {
        motion.drop.FirstBoardDrop = false;
        if (motion.drop.CreateDrop) {
            // A new piece slows down behind a piece that stays, not behind one still falling.
            const std::vector<Board*> refs = bd.GravityReference();
            if (std::any_of(refs.begin(), refs.end(), [this](const Board* r) {
                    return r->IsItemExist() && !MovesOn(*r, 0);
                })) {
                motion.drop.Init();
            }
        }
    }
    if (fall.arrival == Arrival::Cell) ChangeDropDir(bd);
    bd.m_MatchingCheck = true;
    // This fall is still in m_Falls, so it is left out of the test; otherwise it would hold the
    // flag itself.
    if (!HoldsDropAnim(&bd, &fall)) bd.m_DropAnim = false;
}

// Ends a run of side falls when the piece rests too long. permissibleFrame starts at 2 and drops
// once per Update while the cell has no fall running, so 1, 0, -1 closes the window on the third.
void Gravity::CloseWindows() {
    for (auto& [item, motion] : m_Motion) {
        if (!motion.windowOpen || motion.cell == nullptr || motion.cell->m_DropAnim) continue;
        motion.permissibleFrame -= 1;
        if (motion.permissibleFrame < 0) {
            motion.windowOpen = false;
            motion.drop.consecutively = 0;
        }
    }
}

// Drops records of pieces that are not falling and have left their cell or are back at their start
// values. Only addresses are compared, since the piece may no longer exist.
void Gravity::Prune() {
    for (auto it = m_Motion.begin(); it != m_Motion.end();) {
        const Item* item = it->first;
        const Motion& motion = it->second;
        const bool falling = std::any_of(m_Falls.begin(), m_Falls.end(),
                                         [item](const auto& f) { return f->item == item; });
        const bool stale = motion.cell == nullptr || motion.cell->m_Item.get() != item;
        const bool settled = !motion.windowOpen && !motion.drop.CreateDrop &&
                             motion.drop.FirstBoardDrop && motion.drop.Accel == 0.0f &&
                             motion.drop.E_Speed == ItemDrop::E_StartSpeed;
        if (!falling && (stale || settled)) {
            it = m_Motion.erase(it);
        } else {
            ++it;
        }
    }
}

bool Gravity::Update(float dt) {
    // An index and not an iterator, because OnLanded may add falls and make the vector grow; those
    // go to the end and still get this frame's step.
    for (std::size_t i = 0; i < m_Falls.size();) {
        if (Advance(*m_Falls[i], dt)) {
            ++i;
        } else {
            m_Falls.erase(m_Falls.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    CloseWindows();
    Prune();
    return AnyMoving();
}

// The sign of y changes because rows count downwards: 2.5 cells below zero is row 2.5. The scale
// grows evenly from kScaleInFrom to 1 as scaleIn runs down, so half the wait gives the midpoint.
std::optional<FallView> Gravity::View(const Item* item) const {
    for (const auto& fall : m_Falls) {
        if (fall->item != item) continue;
        FallView view;
        view.local = fall->pos;
        view.cell = {fall->pos.x / kCell, -fall->pos.y / kCell};
        view.scale = fall->scaleIn > 0.0f ? kScaleInFrom + (1.0f - kScaleInFrom) *
                                                               (1.0f - fall->scaleIn / kScaleInTime)
                                          : 1.0f;
        return view;
    }
    return std::nullopt;
}

// Includes pieces sinking into a warp, which no cell holds any more.
void Gravity::ForEachFalling(const std::function<void(const Item&, const FallView&)>& fn) const {
    for (const auto& fall : m_Falls) {
        if (std::optional<FallView> view = View(fall->item)) fn(*fall->item, *view);
    }
}
