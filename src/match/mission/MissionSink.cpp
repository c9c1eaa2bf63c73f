/*
 * Translates each report of a destroyed piece or panel into at most two goal reports, choosing the
 * goal from what was destroyed and the start of the flight from its cell. The keeper is looked up
 * afresh on every call and a missing one drops the report, so the board can run without goals.
 * Nothing is stored between calls.
 */
#include "match/mission/MissionSink.h"

#include <memory>
#include <optional>

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/panels/Panel.h"
#include "board/panels/StelePanel.h"
#include "data/enums/KindGoals.h"
#include "match/mission/MissionManager.h"

namespace {

// Rank of a special piece in the names of combination goals: Line < Cross < Bomb < Rainbow.
std::optional<int> SpecialRank(ItemType type) {
    switch (type) {
        case ItemType::Line_X:
        case ItemType::Line_Y:
            return 0;
        case ItemType::Line_C:
            return 1;
        case ItemType::Bomb:
            return 2;
        case ItemType::Rainbow:
            return 3;
        default:
            return std::nullopt;
    }
}

constexpr MissionKind SingleKinds[] = {MissionKind::Line, MissionKind::Cross, MissionKind::Bomb,
                                       MissionKind::Rainbow};

// The combination goal named higher piece first: Bomb_Line, Rainbow_Cross, ...
MissionKind CombinationKind(int a, int b) {
    // Relies on the enum's order: each single kind is followed directly by its combinations,
    // lowest partner first. Bomb with Line has ranks 2 and 0, which gives Bomb + 1 + 0 whichever
    // of the two comes first.
    const int high = a > b ? a : b;
    const int low = a > b ? b : a;
    return static_cast<MissionKind>(static_cast<int>(SingleKinds[high]) + 1 + low);
}

// Without a board there is no cell to name, so the flight starts from cell 0, 0 with no offset.
GoalFlightSource SourceOf(const Board* bd) {
    return bd != nullptr ? GoalFlightSource{bd->X, bd->Y} : GoalFlightSource{};
}

}  // namespace

void MissionSink::MissionApply(const Item& item) {
    MissionManager* keeper = MissionManager::Instance;
    if (keeper == nullptr) return;
    const GoalFlightSource from = SourceOf(item.m_Board);

    if (item.m_ItemType == ItemType::Normal) {
        const int color = static_cast<int>(item.m_Color);
        // Colours outside RED to ORANGE report no goal. Inside the range the colour's number is
        // used as the kind's number, so the two enums must stay aligned.
        if (color >= static_cast<int>(ColorType::RED) &&
            color <= static_cast<int>(ColorType::ORANGE)) {
            keeper->MissionApply(from, MissionType::OrderN, static_cast<MissionKind>(color));
        }
    } else if (const std::optional<KindGoal> goal = KindGoals::OfItem(item.m_ItemType)) {
        keeper->MissionApply(from, goal->type, goal->kind);
    } else if (const std::optional<int> rank = SpecialRank(item.m_ItemType)) {
        keeper->MissionApply(from, MissionType::OrderS, SingleKinds[*rank]);
        // A combined piece reports twice, once for its own kind and once for the pair; a partner
        // that isn't special adds nothing.
        if (const std::optional<int> partner = SpecialRank(item.m_Conbinetype)) {
            keeper->MissionApply(from, MissionType::OrderS, CombinationKind(*rank, *partner));
        }
    }
}

void MissionSink::MissionApply(const Panel& panel) {
    MissionManager* keeper = MissionManager::Instance;
    if (keeper == nullptr) return;
    if (panel.m_PanelType == PanelType::Stele) {
        // A stele's shape is its defence; it flies from the middle of its footprint.
        GoalFlightSource from = SourceOf(panel.m_Board);
        from.offset = StelePanel::GetCorrectPos(panel.Defence);
        keeper->MissionApply_Stele(from, MissionType::Stele, MissionKind::Stele, panel.Defence);
    } else if (const std::optional<KindGoal> goal = KindGoals::OfPanel(panel.m_PanelType)) {
        keeper->MissionApply(SourceOf(panel.m_Board), goal->type, goal->kind);
    }
}

void MissionSink::MoveCount() {
    MissionManager* keeper = MissionManager::Instance;
    if (keeper == nullptr) return;
    keeper->MoveLimitApply();
    keeper->MissionInterval();
}
