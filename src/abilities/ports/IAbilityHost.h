#pragma once

#include <vector>

#include "data/enums/ItemType.h"
#include "data/stage/MissionInfo.h"

class Board;

namespace engine {
class Transform;
}

// What the abilities need of the board and the stage that the cells do not offer as plain
// fields: the cell burst operations, the stage goals, the PVP flag and the piece sprites
// the board shake moves. The match scene implements it and registers it with the manager.
class IAbilityHost {
public:
    virtual ~IAbilityHost() = default;

    // The cell's burst: its piece when it can burst now, else a hit on its top panel.
    virtual void Brust(Board& bd, bool rangebrust, float delay, bool sound, bool comboscore) = 0;
    // Ends the cell's special piece as a used combination partner (combinetype None).
    virtual void CombineBrust(Board& bd, ItemType combinetype) = 0;
    // The player's jam onto the cell at once, with its effect.
    virtual void JamPanelCreate(Board& bd) = 0;
    // Jam carried along a shot: lays jam when possible and answers whether it goes on.
    virtual bool JamPanelCreateCountinue(Board& bd, bool jam) = 0;

    // The stage goals in their order, with what is still to do.
    virtual const std::vector<MissionInfo>& List_MsInfo_PC() const = 0;
    virtual bool IsPlayingPVP() const = 0;

    // The sprite objects under the board's pieces (not the pieces themselves).
    virtual std::vector<engine::Transform*> PieceSprites() = 0;
};
