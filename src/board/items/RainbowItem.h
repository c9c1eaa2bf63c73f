#pragma once

#include <string>

#include "board/items/CombineRules.h"
#include "board/items/Item.h"

// Colourless; bursts every piece of one colour. From its burst until the cell takes it away
// it shows its charged look: the glow animation plays and it spins fast.
class RainbowItem : public Item {
public:
    int BrustRotateSpeed = 720;
    int RotateSpeed = 60;

    bool CheckCombine(ItemType combinetype) override {
        return CombineRules::Accepts(CombineRules::AnyPiece, combinetype);
    }
    void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override;
    // Keeps its cell closed to falling pieces until its power has completed.
    void Brust(ItemAction Complete) override;
    void CombineBrust(ItemType combinetype, ItemAction Complete) override;
    void Destroy() override;

    // The colour-thunder booster charges it.
    void SetThunder();
    void OnBrustEffect();
    void offBrustEffect();
    // The charged animation has ended; the fast spin goes on.
    void OnAnimationEnd();

    // The animation state shown ("idle" or "rainbow item"), whether it plays, and the spin
    // in degrees per second.
    const std::string& AnimationState() const { return m_AnimState; }
    bool AnimationPlaying() const { return m_AnimPlay; }
    int SpinSpeed() const { return m_SpinSpeed; }

private:
    void Rest();

    std::string m_AnimState = "idle";
    bool m_AnimPlay = false;
    int m_SpinSpeed = 60;
};
