#include "abilities/BoardAbilityHost.h"

#include <utility>

#include "board/Board.h"
#include "match/mission/MissionManager.h"

void BoardAbilityHost::Brust(Board& bd, bool rangebrust, float delay, bool sound, bool comboscore) {
    bd.Brust(rangebrust, delay, sound, comboscore);
}

void BoardAbilityHost::CombineBrust(Board& bd, ItemType combinetype) {
    bd.CombineBrust(combinetype);
}

bool BoardAbilityHost::IsJamPanelPossible(const Board& bd) {
    return !bd.IsPanelFixed() && bd.IsPanelItemExist() && bd.IsPanelItemBrust() &&
           !bd.IsPanelNeverMission();
}

void BoardAbilityHost::JamPanelCreate(Board& bd) {
    if (bd.m_IsJamBoard || !IsJamPanelPossible(bd)) return;
    bd.GenPanel(PanelType::Jam, -1, 0, "");
}

bool BoardAbilityHost::JamPanelCreateCountinue(Board& bd, bool jam) {
    if (!jam) return false;
    if (IsJamPanelPossible(bd)) {
        JamPanelCreate(bd);
        return true;
    }
    return bd.IsPanelNeverMission();
}

const std::vector<MissionInfo>& BoardAbilityHost::List_MsInfo_PC() const {
    static const std::vector<MissionInfo> kNone;
    return MissionManager::Instance != nullptr ? MissionManager::Instance->List_MsInfo_PC : kNone;
}

std::vector<engine::Transform*> BoardAbilityHost::PieceSprites() {
    return m_Sprites ? m_Sprites() : std::vector<engine::Transform*>{};
}
