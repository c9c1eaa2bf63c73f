/*
 * Finds the lowest depth at which a panel draws and sorts a particle system one step above it.
 * Awake fills in whatever was left empty, and Start then works from the result. Without a panel, a
 * particle system or a drawing widget nothing is changed.
 */
#include "abilities/effects/ParticleOnUIPanel.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/view/ParticleSystem.h"

namespace {

// The depth of the panel's first draw: its lowest drawing widget, none when nothing draws.
std::optional<int> FirstDrawDepth(const engine::UIPanel& panel) {
    std::optional<int> lowest;
    for (engine::UIWidget* widget :
         panel.gameObject().GetComponentsInChildren<engine::UIWidget>()) {
        const bool draws = dynamic_cast<engine::UISprite*>(widget) != nullptr ||
                           dynamic_cast<engine::UILabel*>(widget) != nullptr;
        // A widget under a nested panel belongs to that panel and must not lower the result.
        if (!draws || engine::UIPanel::Find(widget->gameObject()) != &panel) continue;
        if (!lowest || widget->depth() < *lowest) lowest = widget->depth();
    }
    return lowest;
}

}  // namespace

void ParticleOnUIPanel::Awake() {
    if (m_UIPanel == nullptr) m_UIPanel = engine::UIPanel::Find(gameObject());
    if (m_Particle == nullptr)
        m_Particle = gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
}

void ParticleOnUIPanel::Start() {
    if (m_UIPanel == nullptr || m_Particle == nullptr) return;
    const std::optional<int> first = FirstDrawDepth(*m_UIPanel);
    if (!first) return;
    m_Particle->gameObject().SetLayer(m_UIPanel->gameObject().layer());
    // Depths 5, 2 and 9 give a lowest of 2 and thus order 3.
    m_Particle->SetSortingOrder(*first + 1);
}
