#pragma once

#include "board/panels/Panel.h"
#include "data/enums/ColorType.h"

// A coloured block broken by a hit on its cell or a burst of its colour next to it.
class CrackerPanel : public Panel {
public:
    ColorType Color = ColorType::None;
    bool _ok = false;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, PanelAction Complete) override;
    // The colour (Rnd draws one of the stage's appearing colours) and its sprite.
    void SetColorSprite(int def);

protected:
    bool SpriteOnInit() const override { return false; }
};
