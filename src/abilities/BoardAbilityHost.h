#pragma once

#include <functional>
#include <vector>

#include "abilities/ports/IAbilityHost.h"

// The abilities' host over the real board cells and the stage's goal keeper.
class BoardAbilityHost : public IAbilityHost {
public:
    using SpriteSource = std::function<std::vector<engine::Transform*>()>;

    // True while a PVP match runs; set by the PVP client.
    bool isPlayingPVP = false;

    // Where the board shake finds the piece sprites; the board's view sets it.
    void SetPieceSprites(SpriteSource source) { m_Sprites = std::move(source); }

    void Brust(Board& bd, bool rangebrust, float delay, bool sound, bool comboscore) override;
    void CombineBrust(Board& bd, ItemType combinetype) override;
    void JamPanelCreate(Board& bd) override;
    bool JamPanelCreateCountinue(Board& bd, bool jam) override;
    const std::vector<MissionInfo>& List_MsInfo_PC() const override;
    bool IsPlayingPVP() const override { return isPlayingPVP; }
    std::vector<engine::Transform*> PieceSprites() override;

private:
    SpriteSource m_Sprites;
};
