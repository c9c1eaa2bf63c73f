#pragma once

#include "board/panels/Panel.h"

// A rotating panel that recolours the piece on it after every move.
class MagicColorPanel : public Panel {
public:
    static constexpr float rotate_speed = 500.0f;

    // The sprite spins clockwise at rotate_speed degrees a second while the panel recolours.
    bool m_IsRotate = false;

    bool IsRotate() const { return m_IsRotate; }
    void SetIsRotate(bool rotate) { m_IsRotate = rotate; }
    void Brust(Board* arroundRoot, PanelAction Complete) override;

protected:
    bool SpriteOnInit() const override { return false; }
};
