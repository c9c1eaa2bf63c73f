/*
 * Answers questions about a cell's contents in terms of goals, without changing the cell. KindOf
 * maps a piece or panel to its MissionKind, and the comparisons build on it. The panel counts
 * share CountPanels and differ only in the test they pass.
 */
#include "board/sim/CellKinds.h"

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/panels/CakePanel.h"
#include "board/panels/CrackerPanel.h"
#include "board/panels/OrvaneTreePanel.h"
#include "board/panels/Panel.h"
#include "data/enums/KindGoals.h"

namespace CellKinds {

namespace {

template <class Pred>
int CountPanels(const Board& bd, Pred pred) {
    int count = 0;
    for (const auto& panel : bd.m_ListPanel) {
        if (panel && pred(*panel)) ++count;
    }
    return count;
}

}  // namespace

MissionKind KindOf(const Item& item) {
    // The goal table comes first, so a type listed there counts by type whatever its colour.
    if (const auto goal = KindGoals::OfItem(item.m_ItemType)) return goal->kind;
    const int color = static_cast<int>(item.m_Color);
    if (item.m_ItemType == ItemType::Normal && color >= 1 && color <= 6) {
        // Relies on colours 1..6 and their goal kinds having the same numbers: colour 3 becomes
        // kind 3. Renumbering either enum breaks this.
        return static_cast<MissionKind>(color);
    }
    return MissionKind::None;
}

MissionKind KindOf(const Panel& panel) {
    const auto goal = KindGoals::OfPanel(panel.m_PanelType);
    return goal ? goal->kind : MissionKind::None;
}

bool ItemSameKind(const Board& bd, MissionKind kind) {
    return bd.m_Item && KindOf(*bd.m_Item) == kind;
}

int PanelSameKind(const Board& bd, MissionKind kind) {
    return CountPanels(bd, [kind](const Panel& p) { return KindOf(p) == kind; });
}

bool ItemAroundSameKind(const Board& bd, MissionKind kind) {
    // The dereference relies on IsItemArountBrust being true only when the cell has a piece.
    return bd.IsItemArountBrust() && KindOf(*bd.m_Item) == kind;
}

int PanelAroundSameKind(const Board& bd, MissionKind kind, ColorType color) {
    return CountPanels(bd, [kind, color](const Panel& p) {
        if (!p.ArountBrust) return false;
        // Crackers are judged by colour alone and never compared with the requested kind.
        if (KindOf(p) == MissionKind::Cracker) {
            const auto* cracker = dynamic_cast<const CrackerPanel*>(&p);
            return cracker != nullptr && cracker->Color == color;
        }
        return KindOf(p) == kind;
    });
}

int PanelAroundBrustCount(const Board& bd) {
    return CountPanels(bd, [](const Panel& p) { return p.ArountBrust; });
}

int CakePanelBrustCount(const Board& bd) {
    return CountPanels(bd, [](const Panel& p) {
        // Defence -1 takes a cake out of the count; 0 still counts.
        return dynamic_cast<const CakePanel*>(&p) != nullptr && p.Defence != -1;
    });
}

int OrvaneTreePanelBrustCount(const Board& bd) {
    // Tests the class, so the kinds OrvaneTree_A to OrvaneTree_D all count, whatever their
    // defence.
    return CountPanels(bd, [](const Panel& p) { return dynamic_cast<const OrvaneTreePanel*>(&p); });
}

int PanelBrustCount(const Board& bd) {
    return CountPanels(bd, [](const Panel& p) { return p.PanelBrust; });
}

}  // namespace CellKinds
