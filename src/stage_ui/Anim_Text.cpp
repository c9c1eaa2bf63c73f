/*
 * Shows a named sprite, plays the clip and schedules the object's return to its pool.
 */
#include "stage_ui/Anim_Text.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UISprite.h"
#include "stage_ui/HudPool.h"

void Anim_Text::Awake() {
    m_UISpr = GetComponent<engine::UISprite>();
    m_Anim = GetComponent<engine::Animation>();
    RegisterMethod("Restore", [this] { PoolReturn(gameObject()); });
}

void Anim_Text::SetSprite(const std::string& spriteName) {
    if (m_UISpr != nullptr) m_UISpr->SetSprite(spriteName);
    float length = 0;
    if (m_Anim != nullptr && m_Anim->clip()) {
        m_Anim->Play();
        length = m_Anim->clip()->length;
    }
    // Without an animation or clip the length stays 0, so the return is scheduled with no delay.
    Invoke("Restore", length);
}
