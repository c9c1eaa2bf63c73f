#pragma once

#include <optional>

#include "board/panels/Panel.h"

// A spawner of gimmick pieces; its handle turns when a piece leaves it.
class CreatorPanel : public Panel {
public:
    // The handle's turn about z in degrees at game time `now`: one full turn back (to -360,
    // out-quart) over 0.5 s after the last spawn, then at rest at 0 again.
    float HandleRotation(float now) const;
    void AddAction() override;
    void Brust(Board* /*arroundRoot*/, PanelAction Complete) override {
        if (Complete) Complete(false, this);
    }

protected:
    bool SpriteOnInit() const override { return false; }

private:
    std::optional<float> m_TurnStart;
};
