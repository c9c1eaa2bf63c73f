/*
 * Chooses the background on each enable, using the renderer found in Awake: picture 1 for PVP,
 * otherwise 0, also without a host.
 */
#include "abilities/effects/Background.h"

#include "abilities/ports/IAbilityHost.h"
#include "engine/core/GameObject.h"
#include "engine/view/SpriteRenderer.h"

void Background::Awake() {
    m_Renderer = gameObject().GetComponent<engine::SpriteRenderer>();
}

void Background::OnEnable() {
    const std::size_t index = m_Host != nullptr && m_Host->IsPlayingPVP() ? 1 : 0;
    if (m_Renderer != nullptr && index < m_ListBG.size()) m_Renderer->SetSprite(m_ListBG[index]);
}
