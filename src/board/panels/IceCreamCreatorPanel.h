#pragma once

#include "board/ActiveCount.h"
#include "board/panels/Panel.h"

// Grows ice cream onto neighbouring cells; hits leave it as it is.
class IceCreamCreatorPanel : public Panel, public ActiveCount<IceCreamCreatorPanel> {
public:
    static constexpr float kGlowUp = 0.25f;
    static constexpr float kGlowDown = 0.75f;

    // The alpha of the glow drawn over the creator, 0 (none) to 1; it flashes when the
    // creator gives ice cream.
    float AlphaAnimationRenderer = 0.0f;

    void Brust(Board* /*arroundRoot*/, PanelAction Complete) override {
        if (Complete) Complete(false, this);
    }
    void CreateAnimation();

protected:
    bool SpriteOnInit() const override { return false; }
};
