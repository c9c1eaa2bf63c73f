#pragma once

#include <memory>

#include "board/panels/Panel.h"
#include "data/enums/ColorType.h"
#include "engine/core/Routine.h"

// A ring that catches a plain piece of its colour falling in and turns it into a line piece.
class RingPanel : public Panel {
public:
    ColorType m_Color = ColorType::None;
    bool _ok = false;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    // Catches the piece of `arroundRoot`; a ring that is catching already refuses.
    void Brust(Board* arroundRoot, PanelAction Complete) override;
    void SetColorSprite(int def);

protected:
    bool SpriteOnInit() const override { return false; }

private:
    // The piece of `arroundRoot` falls into the ring cell.
    void Catch(Board& arroundRoot);
    // Waits for the caught piece to land, then turns it into a line piece.
    engine::Routine Co_ItemCombine(std::shared_ptr<RingPanel> self, unsigned generation);
    void TurnIntoLine();

    bool m_Catching = false;
};
