#pragma once

#include "board/panels/Panel.h"

// A spawner of gimmick pieces; its handle turns when a piece leaves it.
class CreatorPanel : public Panel {
public:
    int m_HandleTurns = 0;
    void AddAction() override { ++m_HandleTurns; }
    void Brust(Board* /*arroundRoot*/, PanelAction Complete) override {
        if (Complete) Complete(false, this);
    }

protected:
    bool SpriteOnInit() const override { return false; }
};
