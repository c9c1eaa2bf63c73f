/*
 * Asks the current render system for sprites by name and has labels render their text ahead of
 * their first draw.
 */
#include "engine/ui/UIArtPreload.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/view/RenderSystem.h"

namespace engine {

void UIArtPreload::Widgets(GameObject& root) {
    RenderSystem* system = RenderSystem::Current();
    if (system == nullptr) return;
    for (const UISprite* sprite : root.GetComponentsInChildren<UISprite>(true))
        system->sprites().Get(sprite->spriteName());
    // The sprites are fetched even when there is no text renderer. Prepare skips a label whose
    // picture is up to date.
    if (TextRenderer* text = system->text())
        for (UILabel* label : root.GetComponentsInChildren<UILabel>(true)) label->Prepare(*text);
}

void UIArtPreload::Sprites(std::span<const std::string_view> names) {
    RenderSystem* system = RenderSystem::Current();
    if (system == nullptr) return;
    for (std::string_view name : names) system->sprites().Get(name);
}

}  // namespace engine
