/*
 * Switches banner sprites and times the banner's return to the pool.
 */
#include "stage_ui/Text_Ani.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UISprite.h"
#include "stage_ui/HudPool.h"

void Text_Ani::Awake() {
    // The name must match the one SetTextAni passes to Invoke.
    RegisterMethod("Restore", [this] { PoolReturn(gameObject()); });
}

void Text_Ani::SetTextAni(int index) {
    for (engine::UISprite* sprite : text_spr) sprite->gameObject().SetActive(false);
    sel_spr = nullptr;
    if (index >= 0 && static_cast<std::size_t>(index) < text_spr.size()) {
        sel_spr = text_spr[static_cast<std::size_t>(index)];
        sel_spr->gameObject().SetActive(true);
    }
    // Scheduled even for an index without a sprite.
    Invoke("Restore", ShowSeconds);
}
