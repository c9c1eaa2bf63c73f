/*
 * Builds a small widget tree under a panel, lets ParticleOnUIPanel run for one step and checks the
 * sorting order and layer the particle system ends up with. The component sits on a child of the
 * panel and the particle system on a child of the component, so both have to be found through the
 * hierarchy. A table row builds its own hud and destroys it at the end, so rows do not see one
 * another's widgets.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "AbilityFixture.h"
#include "abilities/effects/ParticleOnUIPanel.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/view/ParticleSystem.h"

namespace {

class ParticleOnUIPanelTest : public AbilityFixture {};

// The particle goes one above the panel's lowest drawing widget, on the panel's layer; plain
// widgets draw nothing and the widgets of a nested panel are that panel's.
TEST_F(ParticleOnUIPanelTest, ParticleJoinsThePanelAboveItsFirstDraw) {
    struct Case {
        const char* name;
        std::vector<int> spriteDepths;
        std::optional<int> labelDepth;
        int expectedOrder;
        int expectedLayer;
    };
    // The value 9 is set on the particle before the component runs and expected again when nothing
    // draws, so it proves the order was left alone.
    constexpr int kUiLayer = 5, kUntouched = 9;
    // Sprites at 6 and 4 have the minimum 4, which gives order 4 + 1 = 5; a label at 2 beats the
    // sprite at 6 and gives 3.
    for (const Case& c : std::vector<Case>{{"sprites", {6, 4}, std::nullopt, 5, kUiLayer},
                                           {"label lowest", {6}, 2, 3, kUiLayer},
                                           {"nothing draws", {}, std::nullopt, kUntouched, 0}}) {
        engine::GameObject* hud = engine::GameObject::Create("Hud");
        hud->SetLayer(kUiLayer);
        hud->AddComponent<engine::UIPanel>();
        // Depth 0 lies below the sprites and labels of the table, so counting this widget would
        // give order 1.
        engine::GameObject::Create("Plain", hud)->AddComponent<engine::UIWidget>()->SetDepth(0);
        for (int depth : c.spriteDepths)
            engine::GameObject::Create("Sprite", hud)
                ->AddComponent<engine::UISprite>()
                ->SetDepth(depth);
        if (c.labelDepth)
            engine::GameObject::Create("Label", hud)
                ->AddComponent<engine::UILabel>()
                ->SetDepth(*c.labelDepth);
        engine::GameObject* inner = engine::GameObject::Create("Inner", hud);
        inner->AddComponent<engine::UIPanel>();
        // If the nested panel's sprite were counted, its depth of -3 would win and the order would
        // be -2.
        engine::GameObject::Create("Deep", inner)->AddComponent<engine::UISprite>()->SetDepth(-3);
        engine::GameObject* effect = engine::GameObject::Create("Effect", hud);
        auto* particle =
            engine::GameObject::Create("Burst", effect)->AddComponent<engine::ParticleSystem>();
        particle->SetSortingOrder(kUntouched);
        auto* onPanel = effect->AddComponent<ParticleOnUIPanel>();
        Steps(1);
        EXPECT_EQ(onPanel->m_UIPanel, hud->GetComponent<engine::UIPanel>()) << c.name;
        EXPECT_EQ(onPanel->m_Particle, particle) << c.name;
        EXPECT_EQ(particle->sortingOrder(), c.expectedOrder) << c.name;
        EXPECT_EQ(particle->gameObject().layer(), c.expectedLayer) << c.name;
        engine::GameObject::Destroy(hud);
        Steps(1);
    }
}

}  // namespace
