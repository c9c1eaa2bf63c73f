/*
 * Places a stele over several cells and collects it when they are uncovered. The Shapes table
 * drives everything: Footprint turns a shape into cells, FitsCell checks them before placing, and
 * Init stores them on the head. Each broken cover calls Brust, which searches the stored cells for
 * remaining covers and only then reports the goal, scores and removes the stele.
 */
#include "board/panels/StelePanel.h"

#include <algorithm>
#include <string>

#include "board/Board.h"
#include "board/BoardFeedback.h"
#include "board/IMatchContext.h"
#include "board/panels/SteleHidePanel.h"
#include "data/Debug.h"
#include "data/enums/SteleType.h"

namespace {

constexpr float kHalf = 0.36f;

// Column and row steps of every covered cell, in list order.
struct Shape {
    SteleType type;
    std::vector<std::pair<int, int>> cells;
    // Runs from the head's centre to the middle of the area: kHalf for each column and row beyond
    // the first, rows going towards negative y. Three columns by two rows give (0.72, -0.36).
    engine::Vector3 offset;
};

const std::vector<Shape>& Shapes() {
    static const std::vector<Shape> shapes = {
        {SteleType::Stele_2X1, {{0, 0}, {1, 0}}, {kHalf, 0, 0}},
        {SteleType::Stele_1X2, {{0, 0}, {0, 1}}, {0, -kHalf, 0}},
        {SteleType::Stele_2X2, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {kHalf, -kHalf, 0}},
        {SteleType::Stele_3X2,
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}},
         {2 * kHalf, -kHalf, 0}},
        {SteleType::Stele_2X3,
         {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}},
         {kHalf, -2 * kHalf, 0}},
    };
    return shapes;
}

// The pointer stays valid because the table is a constant static, built on the first call.
const Shape* ShapeOf(int type) {
    for (const Shape& shape : Shapes())
        if (static_cast<int>(shape.type) == type) return &shape;
    return nullptr;
}

}  // namespace

// Empty when the shape is unknown or the head has no match to look cells up in.
std::vector<Board*> StelePanel::Footprint(const Board& head, int type) {
    std::vector<Board*> cells;
    const Shape* shape = ShapeOf(type);
    if (shape == nullptr || head.MatchMgr == nullptr) return cells;
    for (const auto& [dx, dy] : shape->cells)
        cells.push_back(head.MatchMgr->GetBoard(head.X + dx, head.Y + dy));
    return cells;
}

bool StelePanel::FitsCell(const Board& board, int def, int val) const {
    // Only the head, whose value is its own index, is checked; the other cells pass.
    if (val != board.Index()) return true;
    const std::vector<Board*> cells = Footprint(board, def);
    // An empty list means no usable shape, a null entry a cell off the board.
    if (cells.empty() || std::find(cells.begin(), cells.end(), nullptr) != cells.end()) {
        Debug::LogError("StelePanel: the stele of shape " + std::to_string(def) + " at cell " +
                        std::to_string(board.Index()) + " does not fit the board; it is left out");
        return false;
    }
    return true;
}

void StelePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    m_Revealed = false;
    m_ListSteleBoard.clear();
    // On any other cell the list stays empty, which makes Brust return at once.
    if (board != nullptr && val == board->Index()) SetSteleBoards(def);
}

engine::Vector3 StelePanel::GetCorrectPos(int steletype) {
    const Shape* shape = ShapeOf(steletype);
    return shape != nullptr ? shape->offset : engine::Vector3{};
}

void StelePanel::SetSteleBoards(int type) {
    m_ListSteleBoard.clear();
    if (m_Board == nullptr) return;
    for (Board* bd : Footprint(*m_Board, type))
        if (bd != nullptr) m_ListSteleBoard.push_back(bd);
}

void StelePanel::Brust(Board* /*arroundRoot*/, PanelAction /*Complete*/) {
    if (m_Revealed || m_ListSteleBoard.empty()) return;
    for (Board* bd : m_ListSteleBoard) {
        for (const auto& panel : bd->m_ListPanel) {
            // A cover calls in from its own OnHit, while it may still be in the stack with Defence
            // 0, so presence alone does not count as covering.
            if (panel->m_PanelType == PanelType::Stele_Hide && panel->Defence > 0) return;
        }
    }
    // Set before the steps below, so another hit cannot collect the stele twice.
    m_Revealed = true;
    BoardFeedback::Sound("slate_find");
    // The goal's flight starts from the stele while it still stands on the board.
    MissionApply();
    Board* head = m_Board;
    const int score = DestoryScore;
    // A copy, because the member list would be destroyed with the stele in the middle of the
    // removal loop.
    const std::vector<Board*> cells = m_ListSteleBoard;
    if (head->MatchMgr != nullptr) head->MatchMgr->ScoreTextShow(score, head, ColorType::None);
    // Last: the cells' stacks may hold the only references to the stele.
    for (Board* bd : cells) bd->PanelDestroy(PanelType::Stele);
}
