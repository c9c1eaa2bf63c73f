/*
 * Holds one cell of the match board: its piece, its stack of panels, and the direction its piece
 * comes from. Init wipes the cell for a stage and sets the drop directions; the panel and piece
 * makers then fill it, and panel placement depends on those directions. Queries combine the flags
 * of the panels with those of the piece to decide whether it may drop, switch, match or burst. The
 * run finders build on these queries, walking from neighbour to neighbour. Special panels live in
 * lists of their own, outside the stack that the queries read.
 */
#include "board/Board.h"

#include <algorithm>

#include "board/IMatchContext.h"
#include "board/gravity/ItemDrop.h"
#include "board/items/Item.h"
#include "board/items/ItemManager.h"
#include "board/items/JellyBearItem.h"
#include "board/panels/BottleCagePanel.h"
#include "board/panels/ConveyerBeltPanel.h"
#include "board/panels/FoodArvPanel.h"
#include "board/panels/Panel.h"
#include "board/panels/PanelManager.h"
#include "board/panels/RingPanel.h"
#include "data/Debug.h"
#include "data/stage/Stage.h"
#include "engine/base/Random.h"

namespace {

// Distance between the centres of neighbouring cells; Init, the drop vectors and the edge
// positions all scale by it.
constexpr float kCell = 0.72f;

// True for an empty stack, so a cell without panels permits everything that is asked through this
// helper.
template <class Pred>
bool AllPanels(const std::vector<std::shared_ptr<Panel>>& stack, Pred pred) {
    return std::all_of(stack.begin(), stack.end(), [&](const auto& p) { return pred(*p); });
}

// False for an empty stack, the opposite default to AllPanels.
template <class Pred>
bool AnyPanel(const std::vector<std::shared_ptr<Panel>>& stack, Pred pred) {
    return std::any_of(stack.begin(), stack.end(), [&](const auto& p) { return pred(*p); });
}

// Keeps the order in which cells were first found. The search is linear, which suits the short
// lists of one cell's matches.
void AppendUnique(std::vector<Board*>& into, const std::vector<Board*>& from) {
    for (Board* bd : from) {
        if (std::find(into.begin(), into.end(), bd) == into.end()) into.push_back(bd);
    }
}

}  // namespace

Board::Board(IMatchContext* matchMgr) : MatchMgr(matchMgr) {}

// Defined where Item.h is included, because destroying the unique_ptr in m_Item needs the complete
// Item type.
Board::~Board() = default;

// GenPanel appends to these lists and Init does not empty them, so without this call entries of an
// earlier stage would remain.
void Board::AddMgrVarClear() {
    m_ListMagicColorBoard.clear();
    m_ListBottlePanel.clear();
    m_ListRingPanel.clear();
}

// Lets pieces that HeldAtWarp stopped pass through warps again; empty cells are skipped.
void Board::WarpPassCountReset(const std::vector<Board*>& cells) {
    for (Board* bd : cells) {
        if (bd->m_Item) bd->m_Item->m_WarpPassCount = 0;
    }
}

// Clears what GenSpecialPanel gathers. m_WarpCount has to go to zero with the warp list, since
// each Warp_In adds one to it and HeldAtWarp compares against it.
void Board::SpecialPanelDestory() {
    m_WarpCount = 0;
    m_ListWarpPanel.clear();
    m_ListFoodArvPanel.clear();
    m_ListBearStartPanel.clear();
    m_ListConveyerBeltPanel.clear();
}

Board* Board::At(int x, int y) const {
    return MatchMgr == nullptr ? nullptr : MatchMgr->GetBoard(x, y);
}

Board* Board::operator[](SQR_DIR dir) const {
    switch (dir) {
        case SQR_DIR::TOP:
            return Top();
        case SQR_DIR::BOTTOM:
            return Bottom();
        case SQR_DIR::LEFT:
            return Left();
        case SQR_DIR::RIGHT:
            return Right();
        case SQR_DIR::TOPRIGHT:
            return TopRight();
        case SQR_DIR::TOPLEFT:
            return TopLeft();
        case SQR_DIR::BOTTOMLEFT:
            return BottomLeft();
        case SQR_DIR::BOTTOMRIGHT:
            return BottomRight();
        case SQR_DIR::NONE:
            break;
    }
    return nullptr;
}

Board* Board::operator[](DROP_DIR dir) const {
    switch (dir) {
        case DROP_DIR::U:
            return Top();
        case DROP_DIR::D:
            return Bottom();
        case DROP_DIR::L:
            return Left();
        case DROP_DIR::R:
            return Right();
        case DROP_DIR::List:
            break;
    }
    return nullptr;
}

// The numbering is top, bottom, right, left, with right before left. DropReference and
// GravityReference loop over 0 to 3, so their results come in this order.
Board* Board::operator[](int dir) const {
    switch (dir) {
        case 0:
            return Top();
        case 1:
            return Bottom();
        case 2:
            return Right();
        case 3:
            return Left();
        default:
            return nullptr;
    }
}

DROP_DIR Board::Drop_Dir() const {
    // A cell without a drop direction answers List, which names no neighbour.
    if (SeleteDropIndex < 0 || SeleteDropIndex >= static_cast<int>(PossibleDrop_Dirs.size())) {
        return DROP_DIR::List;
    }
    return PossibleDrop_Dirs[static_cast<std::size_t>(SeleteDropIndex)];
}

// Stores an index into PossibleDrop_Dirs, not the direction itself, so any change to that list
// calls for a new selection. A direction missing from the list gives -1, which Drop_Dir answers
// with List.
void Board::SetDrop_Dir(DROP_DIR dir) {
    auto it = std::find(PossibleDrop_Dirs.begin(), PossibleDrop_Dirs.end(), dir);
    SeleteDropIndex =
        it == PossibleDrop_Dirs.end() ? -1 : static_cast<int>(it - PossibleDrop_Dirs.begin());
}

// Runs parallel to PossibleDrop_Dirs and keeps a null where a direction has no neighbour, so
// entries need a check before use.
std::vector<Board*> Board::Drops() const {
    std::vector<Board*> drops;
    for (DROP_DIR dir : PossibleDrop_Dirs) drops.push_back((*this)[dir]);
    return drops;
}

// The drop direction points at the source: this is the cell that this one takes its piece from,
// not the one it passes it to. With U, pieces arrive from the top neighbour.
Board* Board::Drop() const {
    return (*this)[Drop_Dir()];
}

// A warp exit is fed by its paired entry instead of the adjacent cell. The result is null when
// FindWarpPartner found no entry.
Board* Board::RealDrop() const {
    return m_IsWarpOutBoard ? m_WarpInBoard : Drop();
}

// The cell beside the source, on the left hand of someone in this cell facing the source. With D
// they look down, so their left is the board's right; with L their left is the bottom.
Board* Board::DropLeft() const {
    Board* drop = Drop();
    if (drop == nullptr) return nullptr;
    switch (Drop_Dir()) {
        case DROP_DIR::U:
            return drop->Left();
        case DROP_DIR::D:
            return drop->Right();
        case DROP_DIR::L:
            return drop->Bottom();
        case DROP_DIR::R:
            return drop->Top();
        case DROP_DIR::List:
            break;
    }
    return nullptr;
}

// The mirror of DropLeft: the cell on the right hand when facing the source, so L gives the
// source's top neighbour.
Board* Board::DropRight() const {
    Board* drop = Drop();
    if (drop == nullptr) return nullptr;
    switch (Drop_Dir()) {
        case DROP_DIR::U:
            return drop->Right();
        case DROP_DIR::D:
            return drop->Left();
        case DROP_DIR::L:
            return drop->Top();
        case DROP_DIR::R:
            return drop->Bottom();
        case DROP_DIR::List:
            break;
    }
    return nullptr;
}

// Unit vector from this cell towards its source, zero without a direction. GenItem multiplies it
// by kCell to place a new piece outside the cell.
engine::Vector3 Board::GetDropVector() const {
    switch (Drop_Dir()) {
        case DROP_DIR::U:
            return {0.0f, 1.0f, 0.0f};
        case DROP_DIR::D:
            return {0.0f, -1.0f, 0.0f};
        case DROP_DIR::L:
            return {-1.0f, 0.0f, 0.0f};
        case DROP_DIR::R:
            return {1.0f, 0.0f, 0.0f};
        case DROP_DIR::List:
            break;
    }
    return {0.0f, 0.0f, 0.0f};
}

// For the four directions this is one whole cell away from the source, the reverse of
// GetDropVector: U gives y = -0.72 and L gives x = 0.72.
engine::Vector3 Board::GetWarpDropVector() const {
    switch (Drop_Dir()) {
        case DROP_DIR::U:
            return {0.0f, -kCell, 0.02f};
        case DROP_DIR::D:
            return {0.0f, kCell, 0.02f};
        case DROP_DIR::L:
            return {kCell, 0.0f, 0.02f};
        case DROP_DIR::R:
            return {-kCell, 0.0f, 0.02f};
        case DROP_DIR::List:
            break;
    }
    return {0.0f, 1.0f, 0.0f};
}

// Middle of the edge opposite the source, where pieces leave the cell. With U that is y = -0.36,
// half a cell below the centre; z comes from the panel type. Warp_Out negates x and y to reach the
// entry edge instead.
engine::Vector3 Board::GetDropPanelPostion(PanelType type) const {
    const float z = Panel::Depth(type);
    const float half = kCell * 0.5f;
    switch (Drop_Dir()) {
        case DROP_DIR::U:
            return {0.0f, -half, z};
        case DROP_DIR::D:
            return {0.0f, half, z};
        case DROP_DIR::L:
            return {half, 0.0f, z};
        case DROP_DIR::R:
            return {-half, 0.0f, z};
        case DROP_DIR::List:
            break;
    }
    return {};
}

// An angle of 0 belongs to a cell fed from above and the others turn from there. A cell without a
// direction leaves the panel's rotation as it was.
void Board::SetDropRotation(Panel& panel) const {
    switch (Drop_Dir()) {
        case DROP_DIR::U:
            panel.m_LocalRotation = 0.0f;
            return;
        case DROP_DIR::D:
            panel.m_LocalRotation = 180.0f;
            return;
        case DROP_DIR::L:
            panel.m_LocalRotation = 90.0f;
            return;
        case DROP_DIR::R:
            panel.m_LocalRotation = -90.0f;
            return;
        case DROP_DIR::List:
            return;
    }
}

bool Board::TakesFrom(const Board* source) const {
    // With several possible directions each of them counts as a source, not just the selected one.
    // With a single direction the selected one decides.
    if (PossibleDrop_Dirs.size() > 1) {
        const std::vector<Board*> drops = Drops();
        return std::find(drops.begin(), drops.end(), source) != drops.end();
    }
    return Drop() == source;
}

// Neighbours that can receive a piece from this cell. A fixed cell never holds a piece, so it
// neither feeds anyone nor appears in a result. Warps are not followed, because TakesFrom compares
// with adjacent cells.
std::vector<Board*> Board::DropReference() const {
    std::vector<Board*> refs;
    if (IsPanelFixed()) return refs;
    for (int dir = 0; dir < 4; ++dir) {
        Board* next = (*this)[dir];
        if (next != nullptr && !next->IsPanelFixed() && next->TakesFrom(this)) refs.push_back(next);
    }
    return refs;
}

// Like DropReference but blind to fixed panels: it follows the direction of flow even through
// cells that hold no piece, and leaves out only those marked m_IsCreatorEmpty.
std::vector<Board*> Board::GravityReference() const {
    std::vector<Board*> refs;
    for (int dir = 0; dir < 4; ++dir) {
        Board* next = (*this)[dir];
        if (next != nullptr && !next->m_IsCreatorEmpty && next->TakesFrom(this)) {
            refs.push_back(next);
        }
    }
    return refs;
}

// Scans a square of side 2 * range + 1 row by row and skips positions where At finds no cell.
// Range 1 gives up to 9 cells including this one, or 8 with onlyboundary; range 2 with
// onlyboundary gives up to 16.
std::vector<Board*> Board::GetBoardAround(int range, bool onlyboundary) const {
    std::vector<Board*> around;
    for (int y = Y - range; y <= Y + range; ++y) {
        for (int x = X - range; x <= X + range; ++x) {
            const bool boundary =
                y == Y - range || y == Y + range || x == X - range || x == X + range;
            if (onlyboundary && !boundary) continue;
            if (Board* bd = At(x, y)) around.push_back(bd);
        }
    }
    return around;
}

// Same scan around a 2x2 block whose lowest x and y are this cell, hence the extra +1 on the far
// sides. Range 0 gives the block's 4 cells; range 1 gives a 4x4 area, of which 12 are boundary.
std::vector<Board*> Board::GetBoardAround2X2(int range, bool onlyboundary) const {
    std::vector<Board*> around;
    const int x0 = X - range, x1 = X + range + 1, y0 = Y - range, y1 = Y + range + 1;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const bool boundary = y == y0 || y == y1 || x == x0 || x == x1;
            if (onlyboundary && !boundary) continue;
            if (Board* bd = At(x, y)) around.push_back(bd);
        }
    }
    return around;
}

// The line starts with this cell, and rimit counts it: 3 returns this cell and at most two beyond
// it. Zero or a negative rimit runs on until there is no next cell.
std::vector<Board*> Board::GetBoardDir(SQR_DIR dir, int rimit) {
    std::vector<Board*> line;
    for (Board* bd = this; bd != nullptr; bd = (*bd)[dir]) {
        line.push_back(bd);
        if (rimit > 0 && static_cast<int>(line.size()) >= rimit) break;
        if (dir == SQR_DIR::NONE) break;
    }
    return line;
}

// Builds and initialises a panel with this cell as its owner but does not place it anywhere.
// Failures are logged and return null, so every caller has to check before using the result.
std::shared_ptr<Panel> Board::MakePanel(PanelType type, int def, int val,
                                        const std::string& addInfo) {
    if (PanelManager::Instance == nullptr) {
        Debug::LogError("Board: no panel manager to make a panel");
        return nullptr;
    }
    std::shared_ptr<Panel> panel = PanelManager::Instance->CreatePanel(type);
    if (!panel) {
        Debug::LogError(std::string("Board: no template for panel ") +
                        std::string(EnumTable::NameOf(type).value_or("?")));
        return nullptr;
    }
    panel->Init(this, type, def, val, addInfo);
    return panel;
}

// Kept apart from m_ListPanel, so the default panel has no say in the IsPanel queries. A failed
// creation leaves the cell with a null default panel.
void Board::DefaultPanel(PanelType type, int def, int val, const std::string& addInfo) {
    m_DefaultPanel = MakePanel(type, def, val, addInfo);
}

// Adds a panel to the top of the stack and sets the matching cell flags. Parts of multi-cell
// panels take a second reference to the head's panel instead of making their own.
void Board::GenPanel(PanelType type, int def, int val, const std::string& addInfo) {
    // The parts of a tree and the cells of a stele share the panel of their head cell.
    Board* head = nullptr;
    // Tree part A is the top left of a 2x2 block: B looks left for it, C up, and D diagonally.
    PanelType headType = type;
    if (type == PanelType::OrvaneTree_B) {
        head = Left();
        headType = PanelType::OrvaneTree_A;
    } else if (type == PanelType::OrvaneTree_C) {
        head = Top();
        headType = PanelType::OrvaneTree_A;
    } else if (type == PanelType::OrvaneTree_D) {
        head = TopLeft();
        headType = PanelType::OrvaneTree_A;
    } else if (type == PanelType::Stele && val != Index()) {
        // For a stele, val is the index of the head cell in rows of 9: 40 means column 4, row 4. A
        // cell whose own index equals val is the head and goes on to make the panel.
        head = val >= 0 && val < 81 ? At(val % 9, val / 9) : nullptr;
        if (head == nullptr) {
            Debug::LogError("Board: stele part without a head cell");
            return;
        }
    }
    if (headType != type || head != nullptr) {
        if (head == nullptr) return;
        // The head must have been generated before its parts. If its panel is not on the stack
        // yet, the loop finds nothing and the part stays without a panel.
        for (const auto& panel : head->m_ListPanel) {
            if (panel->m_PanelType == headType) {
                m_ListPanel.push_back(panel);
                return;
            }
        }
        return;
    }

    std::shared_ptr<Panel> panel = MakePanel(type, def, val, addInfo);
    // FitsCell is asked after Init but before the push, so a rejected panel leaves the stack and
    // flags untouched.
    if (!panel || !panel->FitsCell(*this, def, val)) return;
    m_ListPanel.push_back(panel);
    switch (type) {
        case PanelType::Cake_A:
        case PanelType::Cake_B:
        case PanelType::Cake_C:
        case PanelType::Cake_D:
            m_IsCakeBoard = true;
            break;
        case PanelType::MagicColor:
            m_ListMagicColorBoard.push_back(this);
            break;
        case PanelType::Ring:
            m_IsRingBoard = true;
            m_ListRingPanel.push_back(std::static_pointer_cast<RingPanel>(panel));
            break;
        case PanelType::EnemyJam:
            // Jam and EnemyJam exclude each other on a cell. Removal is by type, so the new panel,
            // already on the stack, is not affected.
            PanelDestroy(PanelType::Jam);
            m_IsJamBoard = false;
            m_isEnemyJamBoard = true;
            break;
        case PanelType::Jam:
            PanelDestroy(PanelType::EnemyJam);
            m_isEnemyJamBoard = false;
            m_IsJamBoard = true;
            break;
        case PanelType::Creator_Empty:
            m_IsCreatorEmpty = true;
            break;
        case PanelType::Creator_Food:
            m_IsCreatorFood = true;
            break;
        case PanelType::Creator_Sprial:
            m_IsCreatorSprial = true;
            break;
        case PanelType::Creator_TimeBomb:
            m_IsCreatorTimeBomb = true;
            break;
        case PanelType::Creator_Food_Sprial:
            m_IsCreatorFoodSprial = true;
            break;
        case PanelType::Creator_Food_TimeBomb:
            m_IsCreatorFoodTimeBomb = true;
            break;
        case PanelType::Creator_Sprial_TimeBomb:
            m_IsCreatorSprialTimeBomb = true;
            break;
        case PanelType::Creator_Key:
            m_IsCreatorKey = true;
            break;
        case PanelType::Creator_Key_Food:
            m_IsCreatorKeyFood = true;
            break;
        case PanelType::Creator_Key_TimeBomb:
            m_IsCreatorKeyTimeBomb = true;
            break;
        case PanelType::Bottle_Cage:
            m_ListBottlePanel.push_back(std::static_pointer_cast<BottleCagePanel>(panel));
            break;
        default:
            break;
    }
}

// Searches the stage data rather than live panels, so a warp can be paired before its partner's
// panel exists. The partner has the other type and the same value; entry 20 is column 2, row 2.
// The first hit wins.
Board* Board::FindWarpPartner(PanelType partner, int val) const {
    if (m_CSD == nullptr) return nullptr;
    for (std::size_t i = 0; i < m_CSD->panels.size(); ++i) {
        for (const PanelData& data : m_CSD->panels[i].listinfo) {
            if (data.paneltype == partner && data.value == val) {
                return At(static_cast<int>(i % 9), static_cast<int>(i / 9));
            }
        }
    }
    return nullptr;
}

// Matches by owner, since a belt in the list need not belong to this cell.
ConveyerBeltPanel* Board::ConveyerBelt() const {
    for (const auto& belt : m_ListConveyerBeltPanel) {
        if (belt->m_Board == this) return belt.get();
    }
    return nullptr;
}

// These panels go into separate lists and never onto m_ListPanel, so they do not block or allow
// anything in the IsPanel queries. Positions and rotations read Drop_Dir, so Init must have set
// the directions first.
void Board::GenSpecialPanel(PanelType type, int def, int val, const std::string& addInfo) {
    switch (type) {
        case PanelType::ConveyerBelt: {
            auto panel =
                std::static_pointer_cast<ConveyerBeltPanel>(MakePanel(type, def, val, addInfo));
            if (!panel || !panel->FitsCell(*this, def, val)) return;
            m_ListConveyerBeltPanel.push_back(panel);
            m_IsConveyerBeltBoard = true;
            return;
        }
        case PanelType::JellyBearStart: {
            auto panel = MakePanel(type, def, val, addInfo);
            if (panel) m_ListBearStartPanel.push_back(panel);
            return;
        }
        case PanelType::FoodArrive: {
            auto panel = std::static_pointer_cast<FoodArvPanel>(MakePanel(type, def, val, addInfo));
            if (!panel) return;
            m_ListFoodArvPanel.push_back(panel);
            // A borrowed pointer: the list entry owns the panel, and Init sets this back to null.
            m_FoodArrive = panel.get();
            // Food leaves the board over the cell's exit edge.
            panel->m_LocalPosition = GetDropPanelPostion(type);
            SetDropRotation(*panel);
            return;
        }
        case PanelType::Warp_Out: {
            auto panel = MakePanel(type, def, val, addInfo);
            if (!panel) return;
            m_ListWarpPanel.push_back(panel);
            // The exit of a warp stands on the cell's entry edge.
            const engine::Vector3 edge = GetDropPanelPostion(type);
            panel->m_LocalPosition = {-edge.x, -edge.y, edge.z};
            SetDropRotation(*panel);
            m_IsWarpOutBoard = true;
            m_WarpInBoard = FindWarpPartner(PanelType::Warp_In, val);
            return;
        }
        case PanelType::Warp_In: {
            auto panel = MakePanel(type, def, val, addInfo);
            if (!panel) return;
            m_ListWarpPanel.push_back(panel);
            panel->m_LocalPosition = GetDropPanelPostion(type);
            SetDropRotation(*panel);
            m_IsWarpInBoard = true;
            m_WarpOutBoard = FindWarpPartner(PanelType::Warp_Out, val);
            // Counts entries only, not exits. The total is the limit that HeldAtWarp sets on a
            // piece's passes.
            m_WarpCount += 1;
            return;
        }
        default:
            Debug::LogError("특수한 패널 추가 ..");
            return;
    }
}

// Returns the lowest panel of that type in the stack. The pointer is borrowed and holds only while
// some cell keeps the panel.
Panel* Board::GetPanel(PanelType type) const {
    for (const auto& panel : m_ListPanel) {
        if (panel->m_PanelType == type) return panel.get();
    }
    return nullptr;
}

// Drops this cell's references only: a tree or stele panel lives on while other cells still share
// it. The cell's flags are not changed here.
void Board::PanelDestroy() {
    m_DefaultPanel.reset();
    m_ListPanel.clear();
}

// Removes just the first panel of the type; further ones of the same type stay.
void Board::PanelDestroy(PanelType type) {
    auto it = std::find_if(m_ListPanel.begin(), m_ListPanel.end(),
                           [type](const auto& p) { return p->m_PanelType == type; });
    if (it != m_ListPanel.end()) m_ListPanel.erase(it);
}

void Board::PanelDestroy(Panel* panel) {
    if (panel == nullptr) return;
    auto it = std::find_if(m_ListPanel.begin(), m_ListPanel.end(),
                           [panel](const auto& p) { return p.get() == panel; });
    if (it != m_ListPanel.end()) m_ListPanel.erase(it);
}

bool Board::IsPanelItemExist() const {
    return AllPanels(m_ListPanel, [](const Panel& p) { return p.ItemExist; });
}
bool Board::IsPanelItemDrop() const {
    return AllPanels(m_ListPanel, [](const Panel& p) { return p.ItemDrop; });
}
bool Board::IsPanelItemMatch() const {
    return AllPanels(m_ListPanel, [](const Panel& p) { return p.ItemMatch; });
}
bool Board::IsPanelItemSwitch() const {
    return AllPanels(m_ListPanel, [](const Panel& p) { return p.ItemSwitch; });
}
bool Board::IsPanelItemBrust() const {
    return AllPanels(m_ListPanel, [](const Panel& p) { return p.ItemBrust; });
}
bool Board::IsPanelAllBrust() const {
    return AllPanels(m_ListPanel, [](const Panel& p) { return p.PanelBrust; });
}
bool Board::IsPanelDestory() const {
    return AllPanels(m_ListPanel, [](const Panel& p) { return p.PanelDestroy; });
}
bool Board::IsPanelArountBrust() const {
    return AnyPanel(m_ListPanel, [](const Panel& p) { return p.ArountBrust; });
}
bool Board::IsPanelTogetherMission() const {
    return AnyPanel(m_ListPanel, [](const Panel& p) { return p.TogetherMission; });
}
// A cage lets a piece sit in the cell but keeps it from dropping.
bool Board::IsPanelCage() const {
    return AnyPanel(m_ListPanel, [](const Panel& p) { return p.ItemExist && !p.ItemDrop; });
}
// Permanently closed to pieces: a single panel that admits no piece and cannot be destroyed is
// enough.
bool Board::IsPanelFixed() const {
    return AnyPanel(m_ListPanel, [](const Panel& p) { return !p.ItemExist && !p.PanelDestroy; });
}
bool Board::IsPanelNeverMission() const {
    return AnyPanel(m_ListPanel,
                    [](const Panel& p) { return !p.TogetherMission && !p.PanelDestroy; });
}
// Only the last panel pushed counts, as it lies on top; those beneath are not consulted. An empty
// stack has nothing to burst.
bool Board::IsPanelBrustDestroy() const {
    return !m_ListPanel.empty() && m_ListPanel.back()->PanelBrust &&
           m_ListPanel.back()->PanelDestroy;
}
bool Board::IsNowPanelBrust() const {
    return !m_ListPanel.empty() && m_ListPanel.back()->PanelBrust;
}

bool Board::IsItemExist() const {
    return m_Item != nullptr;
}
bool Board::IsItemMatch() const {
    return m_Item && m_Item->Match;
}
bool Board::IsItemSwitch() const {
    return m_Item && m_Item->Switch;
}
bool Board::IsItemDrop() const {
    return m_Item && m_Item->Drop;
}
bool Board::IsItemBrust() const {
    return m_Item && m_Item->m_Brust;
}
bool Board::IsItemArountBrust() const {
    return m_Item && m_Item->ArountBrust;
}
bool Board::IsItemHaveNextItem() const {
    return m_Item && m_Item->HaveNextItem;
}

// Having no piece is not enough: each panel must also admit one, so a blocked cell does not count
// as empty.
bool Board::IsNowItemEmpty() const {
    return !IsItemExist() && IsPanelItemExist();
}
bool Board::IsNowItemMatch() const {
    return IsItemMatch() && IsPanelItemMatch();
}
bool Board::IsNowItemSwitch() const {
    return IsItemSwitch() && IsPanelItemSwitch();
}
bool Board::IsNowMatchSwitch() const {
    return IsItemMatch() && IsNowItemSwitch();
}
// m_ItemBrusting keeps a piece that is already bursting from being started a second time;
// m_PanelBrusting does the same for panels below.
bool Board::IsNowItemBrust() const {
    return IsItemExist() && IsPanelItemBrust() && IsItemBrust() && !m_ItemBrusting;
}
bool Board::IsNowPanelBrustDestroy() const {
    return IsPanelBrustDestroy() && !m_PanelBrusting;
}
bool Board::IsNowBoardBrust() const {
    return IsNowItemBrust() || (IsPanelBrustDestroy() && !m_PanelBrusting);
}

// Applies only on a warp entry. With two entries counted, a piece there is held once its pass
// count reaches 2, until WarpPassCountReset sets it to zero.
bool Board::HeldAtWarp() const {
    return m_IsWarpInBoard && m_Item && m_Item->m_WarpPassCount >= m_WarpCount;
}

// Asks whether the piece can start to fall right now, so bursting and a running drop animation
// both rule it out.
bool Board::IsNowItemDrop() const {
    return !m_ItemBrusting && !m_DropAnim && !HeldAtWarp() && IsItemDrop() && IsPanelItemDrop();
}

// Asks whether the cell's rules allow falling at all. An empty cell passes, and bursts or drop
// animations in progress are ignored, unlike in IsNowItemDrop.
bool Board::IsCondItemDrop() const {
    if (!IsPanelItemExist() || !IsPanelItemDrop()) return false;
    return !m_Item || (m_Item->Drop && !HeldAtWarp());
}

// Replaces the cell's piece. The new one is created before the old one is touched, so each early
// return leaves the cell as it was. The returned pointer is borrowed; the cell owns the piece.
Item* Board::GenItem(ItemType type, ColorType color, int val, bool falling, bool score, bool copy) {
    if (type == ItemType::None) return nullptr;
    if (ItemManager::Instance == nullptr) {
        Debug::LogError("Board: no piece manager to make a piece");
        return nullptr;
    }
    std::unique_ptr<Item> item = ItemManager::Instance->CreateItem(type);
    if (!item) {
        // The cell keeps its piece rather than losing it to a kind nothing can make.
        Debug::LogError(std::string("Board: no template for piece ") +
                        std::string(EnumTable::NameOf(type).value_or("?")));
        return nullptr;
    }
    if (m_Item) {
        const bool bearToNormal =
            type == ItemType::Normal && dynamic_cast<JellyBearItem*>(m_Item.get()) != nullptr;
        // The replaced piece is reported to the missions first, except when a jelly bear turns
        // into a normal piece.
        if (!bearToNormal) m_Item->MissionApply();
        ItemDestroy();
    }
    m_Item = std::move(item);
    m_Item->Init(this, type, color, val, copy);
    if (falling) {
        // One cell beyond the source edge, small; gravity grows it and lets it fall in.
        m_Item->m_Position = GetBoardPos() + GetDropVector() * kCell;
        m_Item->m_CreateAnim = true;
        m_Item->m_Scale = ItemDrop::SpawnScale;
    }
    // Comes after Init, as it reads the new piece's score and colour.
    if (score && MatchMgr != nullptr) {
        MatchMgr->ScoreTextShow(m_Item->CreateScore, this, m_Item->m_Color);
    }
    return m_Item.get();
}

// Makes a loose piece owned by the caller. The piece is initialised with this cell but m_Item is
// not touched, so whatever sits here stays.
std::unique_ptr<Item> Board::CreateItem(ItemType type, ColorType color) {
    if (ItemManager::Instance == nullptr) return nullptr;
    std::unique_ptr<Item> item = ItemManager::Instance->CreateItem(type);
    if (item) item->Init(this, type, color, 0, false);
    return item;
}

void Board::ItemDestroy() {
    if (m_Item) {
        m_Item->Destroy();
        m_Item.reset();
    }
    // Cleared even when the cell was empty; a leftover flag would make IsNowItemDrop and JoinsRun
    // refuse the next piece.
    m_DropAnim = false;
}

// Prepares the cell for a stage, and must run before any panel is generated because it empties the
// stack. Only the address of the stage is kept, so the stage has to outlive its use by the cell.
void Board::Init(int x, int y, const Stage& stage) {
    // The cell's own waits end here; late answers for the previous stage are dropped by the
    // stage's generation (StageLifetime).
    StopRoutines();
    m_CSD = &stage;
    X = x;
    Y = y;
    PossibleDrop_Dirs.clear();
    isListDrop = false;
    const auto index = static_cast<std::size_t>(Index());
    // A drop table too short for this cell leaves the list empty, and Drop_Dir then answers List.
    if (index < stage.DropDirs.size()) PossibleDrop_Dirs = stage.DropDirs[index];
    if (!PossibleDrop_Dirs.empty()) SetDrop_Dir(PossibleDrop_Dirs.front());
    // List in the stage data is a marker, not a direction, so it moves into isListDrop. The
    // selection is made again because erasing shifts the indices: {List, D} first selects List,
    // then becomes {D} with D selected.
    auto list = std::find(PossibleDrop_Dirs.begin(), PossibleDrop_Dirs.end(), DROP_DIR::List);
    if (list != PossibleDrop_Dirs.end()) {
        PossibleDrop_Dirs.erase(list);
        isListDrop = true;
        SetDrop_Dir(PossibleDrop_Dirs.empty() ? DROP_DIR::List : PossibleDrop_Dirs.front());
    }
    // Rows grow downwards while y grows upwards, hence the minus: column 2, row 3 lies at (1.44,
    // -2.16).
    m_LocalPosition = {kCell * static_cast<float>(x), -kCell * static_cast<float>(y), 0.0f};
    m_ItemBrusting = false;
    m_PanelBrusting = false;
    m_PanelBrusting_Ctn = 0;
    m_DropAnim = false;
    m_MatchingCheck = false;
    m_isMatchBrust = false;
    m_NextItemType = ItemType::None;
    m_BrustScore = 0;
    m_ItemScoreDelay = false;
    m_PanelScoreDelay = false;
    ScoreShowing = false;
    PointJamPanelRoutine = {};
    m_HighlightScale = 1.0f;
    m_HighlightDepth = 0.0f;
    List_Around.clear();
    // Clearing the old stage's piece does not go through MissionApply here, unlike a replacement
    // in GenItem.
    ItemDestroy();
    CoveyerItem.reset();
    PanelDestroy();
    m_FoodArrive = nullptr;
    m_WarpOutBoard = nullptr;
    m_WarpInBoard = nullptr;
    m_IsCreatorEmpty = m_IsCreatorFood = m_IsCreatorSprial = m_IsCreatorTimeBomb = false;
    m_IsCreatorFoodSprial = m_IsCreatorFoodTimeBomb = m_IsCreatorSprialTimeBomb = false;
    m_IsCreatorKey = m_IsCreatorKeyFood = m_IsCreatorKeyTimeBomb = false;
    m_IsWarpInBoard = m_IsWarpOutBoard = false;
    m_IsConveyerBeltBoard = m_IsCakeBoard = m_IsJamBoard = m_IsRingBoard = false;
    // Picks one of the two upper diagonals at random for each cell. This uses up a random number,
    // so adding or dropping a draw here changes everything a seeded run draws later.
    Side_Dir = engine::Random::Range(0, 2) == 0 ? SQR_DIR::TOPRIGHT : SQR_DIR::TOPLEFT;
}

ColorType Board::ItemColor() const {
    return m_Item ? m_Item->m_Color : ColorType::None;
}

// IsNowItemMatch comes first because it proves m_Item is not null before the colour is read.
// Bursting and dropping pieces do not join, which also ends the run at their cell.
bool Board::JoinsRun(ColorType color) const {
    return IsNowItemMatch() && !m_ItemBrusting && !m_DropAnim && m_Item->m_Color == color;
}

// Walks outwards until a cell fails to join. This cell is neither tested nor added, and existing
// entries of the list are kept, so two directions can share one list.
void Board::FindMatches_Dir_Recursive(ColorType color, std::vector<Board*>& countedItem,
                                      SQR_DIR dir) const {
    for (Board* next = (*this)[dir]; next != nullptr && next->JoinsRun(color);
         next = (*next)[dir]) {
        countedItem.push_back(next);
    }
}

// Adds to the count passed in, so calls for several directions can be chained. isJam is only ever
// raised, never lowered; the caller sets its starting value.
int Board::FindMatches_Dir_Recursive(ColorType color, SQR_DIR dir, bool& isJam,
                                     std::vector<Board*>& boards, int count) const {
    for (Board* next = (*this)[dir]; next != nullptr && next->JoinsRun(color);
         next = (*next)[dir]) {
        boards.push_back(next);
        ++count;
        if (!isJam && next->m_IsJamBoard) isJam = true;
    }
    return count;
}

bool Board::CheckColorMatch(ColorType color, SQR_DIR dir) const {
    Board* next = (*this)[dir];
    return next != nullptr && next->JoinsRun(color);
}

void Board::FindMatchesHorizontal(std::vector<Board*>& listx) const {
    listx.clear();
    FindMatches_Dir_Recursive(ItemColor(), listx, SQR_DIR::LEFT);
    FindMatches_Dir_Recursive(ItemColor(), listx, SQR_DIR::RIGHT);
    // Two neighbours plus this cell make three in a row. They may lie on both sides: one left and
    // one right are enough, while a single neighbour is discarded.
    if (listx.size() < 2) listx.clear();
}

void Board::FindMatchesVertical(std::vector<Board*>& listy) const {
    listy.clear();
    FindMatches_Dir_Recursive(ItemColor(), listy, SQR_DIR::TOP);
    FindMatches_Dir_Recursive(ItemColor(), listy, SQR_DIR::BOTTOM);
    if (listy.size() < 2) listy.clear();
}

// Gives either the three other cells of a 2x2 square or nothing. Corners are tried in a fixed
// order and the first complete one wins, so a cell in two squares reports one. The colour checks
// also prove that the listed neighbours are not null.
void Board::FindMatchesSquare(std::vector<Board*>& listsquare) const {
    listsquare.clear();
    const ColorType color = ItemColor();
    const bool top = CheckColorMatch(color, SQR_DIR::TOP);
    const bool bottom = CheckColorMatch(color, SQR_DIR::BOTTOM);
    const bool left = CheckColorMatch(color, SQR_DIR::LEFT);
    const bool right = CheckColorMatch(color, SQR_DIR::RIGHT);
    if (top && left && CheckColorMatch(color, SQR_DIR::TOPLEFT)) {
        listsquare = {Top(), Left(), TopLeft()};
    } else if (top && right && CheckColorMatch(color, SQR_DIR::TOPRIGHT)) {
        listsquare = {Top(), Right(), TopRight()};
    } else if (bottom && left && CheckColorMatch(color, SQR_DIR::BOTTOMLEFT)) {
        listsquare = {Bottom(), Left(), BottomLeft()};
    } else if (bottom && right && CheckColorMatch(color, SQR_DIR::BOTTOMRIGHT)) {
        listsquare = {Bottom(), Right(), BottomRight()};
    }
}

// Collects the cells that match with this one, which is itself not in the list. The returned
// reference is to a member that the next call clears, so copy it to keep it.
const std::vector<Board*>& Board::FindMatchesAround(int matches) {
    MatchItemList.clear();
    if (!m_Item || !m_Item->Match) return MatchItemList;
    const ColorType color = m_Item->m_Color;
    // A negative value is raised to 0 before the cast, which would otherwise turn it into a huge
    // size. The number counts neighbours, so 2 asks for three in a row.
    const auto need = static_cast<std::size_t>(std::max(matches, 0));

    TempList.clear();
    FindMatches_Dir_Recursive(color, TempList, SQR_DIR::LEFT);
    FindMatches_Dir_Recursive(color, TempList, SQR_DIR::RIGHT);
    if (TempList.size() >= need) AppendUnique(MatchItemList, TempList);
    TempList.clear();

    FindMatches_Dir_Recursive(color, TempList, SQR_DIR::TOP);
    FindMatches_Dir_Recursive(color, TempList, SQR_DIR::BOTTOM);
    if (TempList.size() >= need) AppendUnique(MatchItemList, TempList);
    TempList.clear();

    // The square ignores the requested number and can overlap the lines, so duplicates must be
    // filtered. If two cells to the left are already listed, a square of top, left and top left
    // adds only the top and top left ones.
    FindMatchesSquare(TempList);
    if (TempList.size() > 2) AppendUnique(MatchItemList, TempList);
    TempList.clear();
    return MatchItemList;
}
