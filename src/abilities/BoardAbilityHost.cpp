/*
 * Forwards the abilities' requests to the cell they name and to the goal keeper. Where a source is
 * not set it answers with an empty list, so callers can loop without testing.
 */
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

void BoardAbilityHost::JamPanelCreate(Board& bd) {
    bd.JamPanelCreate(0.0f, false, false);
}

bool BoardAbilityHost::JamPanelCreateCountinue(Board& bd, bool jam) {
    return bd.JamPanelCreateCountinue(jam);
}

const std::vector<MissionInfo>& BoardAbilityHost::List_MsInfo_PC() const {
    // Returned by reference, so the empty list has to outlive the call.
    static const std::vector<MissionInfo> kNone;
    return MissionManager::Instance != nullptr ? MissionManager::Instance->List_MsInfo_PC : kNone;
}

std::vector<engine::Transform*> BoardAbilityHost::PieceSprites() {
    return m_Sprites ? m_Sprites() : std::vector<engine::Transform*>{};
}
