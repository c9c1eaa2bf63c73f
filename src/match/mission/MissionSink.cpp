#include "match/mission/MissionSink.h"

#include <memory>
#include <optional>

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/panels/Panel.h"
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
    const int high = a > b ? a : b;
    const int low = a > b ? b : a;
    return static_cast<MissionKind>(static_cast<int>(SingleKinds[high]) + 1 + low);
}

struct Report {
    MissionType type;
    MissionKind kind;
};

std::optional<Report> ReportOf(const Panel& panel) {
    switch (panel.m_PanelType) {
        case PanelType::Bread_Block:
            return Report{MissionType::OrderN, MissionKind::Bread};
        case PanelType::Lolly_Cage:
            return Report{MissionType::OrderN, MissionKind::LollyCage};
        case PanelType::Ice_Cage:
            return Report{MissionType::OrderN, MissionKind::IceCage};
        case PanelType::Cracker:
            return Report{MissionType::OrderN, MissionKind::Cracker};
        case PanelType::Bottle_Cage:
            return Report{MissionType::OrderN, MissionKind::Bottle};
        case PanelType::S_Tree:
            return Report{MissionType::OrderN, MissionKind::S_Tree};
        case PanelType::Wafer_floor:
            return Report{MissionType::Wafer, MissionKind::Wafer};
        case PanelType::IceCream_Block:
            return Report{MissionType::IceCream, MissionKind::IceCream};
        case PanelType::Jam:
            return Report{MissionType::Jam, MissionKind::Jam};
        case PanelType::EnemyJam:
            return Report{MissionType::EnemyJam, MissionKind::EnemyJam};
        default:
            return std::nullopt;
    }
}

GoalFlightSource SourceOf(const Board* bd) {
    return bd != nullptr ? GoalFlightSource{bd->X, bd->Y} : GoalFlightSource{};
}

}  // namespace

void MissionSink::MissionApply(const Item& item) {
    MissionManager* keeper = MissionManager::Instance;
    if (keeper == nullptr) return;
    const GoalFlightSource from = SourceOf(item.m_Board);
    const int value = static_cast<int>(item.m_ItemType);

    if (item.m_ItemType == ItemType::Normal) {
        const int color = static_cast<int>(item.m_Color);
        if (color >= static_cast<int>(ColorType::RED) &&
            color <= static_cast<int>(ColorType::ORANGE)) {
            keeper->MissionApply(from, MissionType::OrderN, static_cast<MissionKind>(color));
        }
    } else if (item.m_ItemType == ItemType::Donut) {
        keeper->MissionApply(from, MissionType::OrderN, MissionKind::Donut);
    } else if (item.m_ItemType == ItemType::Spiral) {
        keeper->MissionApply(from, MissionType::OrderN, MissionKind::Spiral);
    } else if (item.m_ItemType == ItemType::TimeBomb) {
        keeper->MissionApply(from, MissionType::OrderS, MissionKind::TimeBomb);
    } else if (item.m_ItemType == ItemType::JellyBear) {
        keeper->MissionApply(from, MissionType::Bear, MissionKind::Bear);
    } else if (value >= static_cast<int>(ItemType::Misson_Food1) &&
               value <= static_cast<int>(ItemType::Misson_Food6)) {
        keeper->MissionApply(
            from, MissionType::Food,
            static_cast<MissionKind>(static_cast<int>(MissionKind::StrawberryCake) + value -
                                     static_cast<int>(ItemType::Misson_Food1)));
    } else if (const std::optional<int> rank = SpecialRank(item.m_ItemType)) {
        keeper->MissionApply(from, MissionType::OrderS, SingleKinds[*rank]);
        if (const std::optional<int> partner = SpecialRank(item.m_Conbinetype)) {
            keeper->MissionApply(from, MissionType::OrderS, CombinationKind(*rank, *partner));
        }
    }
}

void MissionSink::MissionApply(const Panel& panel) {
    MissionManager* keeper = MissionManager::Instance;
    if (keeper == nullptr) return;
    if (panel.m_PanelType == PanelType::Stele) {
        // A stele's shape is its defence.
        keeper->MissionApply_Stele(SourceOf(panel.m_Board), MissionType::Stele, MissionKind::Stele,
                                   panel.Defence);
    } else if (const std::optional<Report> report = ReportOf(panel)) {
        keeper->MissionApply(SourceOf(panel.m_Board), report->type, report->kind);
    }
}

void MissionSink::MoveCount() {
    MissionManager* keeper = MissionManager::Instance;
    if (keeper == nullptr) return;
    keeper->MoveLimitApply();
    keeper->MissionInterval();
}
