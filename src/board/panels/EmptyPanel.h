#pragma once

#include "board/MatchDefine.h"
#include "board/panels/Panel.h"
#include "engine/base/Math.h"

// The one-cell mask of a hole: pieces passing over the hole are not shown. Its origin is its
// lower-left corner, placed relative to the cell's centre.
struct HoleMask {
    engine::Vector3 m_LocalPosition{};
    float Width = MatchDefine::BoardWidth;
    float Height = MatchDefine::BoardHeight;

    // The point, given relative to the cell's centre, lies on the mask.
    bool Covers(engine::Vector3 local) const {
        return local.x >= m_LocalPosition.x && local.x < m_LocalPosition.x + Width &&
               local.y >= m_LocalPosition.y && local.y < m_LocalPosition.y + Height;
    }
};

// A hole: a cell outside the playable board.
class EmptyPanel : public Panel {
public:
    // The mask's depth; half of it lies in front of the panel.
    static constexpr float kMaskDepth = 1.0f;

    HoleMask m_Mask;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override {
        Panel::Init(board, type, def, val, addInfo);
        m_Mask.m_LocalPosition = {-MatchDefine::BoardWidth / 2, -MatchDefine::BoardHeight / 2,
                                  kMaskDepth * 0.5f - m_LocalPosition.z};
    }
    void Brust(Board* /*arroundRoot*/, PanelAction Complete) override {
        if (Complete) Complete(false, this);
    }

protected:
    bool SpriteOnInit() const override { return false; }
};
