/*
 * Finds sprites by name and keeps them, so an image is read or drawn on the first Get and reused
 * afterwards. Make prefers a PNG from the resources and falls back to a picture drawn by art_.
 * Borders set by name live in their own map, so SetBorder works before or after the sprite is
 * loaded.
 */
#include "engine/render/SpriteLibrary.h"

#include <SDL_image.h>

#include <system_error>

#include "engine/base/Log.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

std::filesystem::path ImagePath(std::string_view name) {
    return Resources::PathOf("Sprites/" + std::string(name), ".png");
}

}  // namespace

SpriteLibrary::SpriteLibrary(Renderer& renderer, TextRenderer* text)
    : renderer_(renderer), art_(text) {}

bool SpriteLibrary::HasImage(std::string_view name) {
    if (name.empty()) return false;
    const std::filesystem::path path = ImagePath(name);
    std::error_code error;
    // The error_code overload reports a failed lookup as false instead of throwing.
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

const Sprite& SpriteLibrary::Get(std::string_view name) {
    if (name.empty()) return empty_;
    if (const auto found = sprites_.find(name); found != sprites_.end()) return found->second;
    std::string key(name);
    Sprite sprite = Make(key);
    // Whatever Make returns is kept, a placeholder or an empty sprite too, so a failed load is not
    // retried.
    return sprites_.emplace(std::move(key), std::move(sprite)).first->second;
}

const Sprite& SpriteLibrary::Frame(const SpriteAnimation& animation, float time) {
    return Get(animation.FrameAt(time));
}

void SpriteLibrary::SetBorder(std::string_view name, const SpriteBorder& border) {
    borders_[std::string(name)] = border;
    // Make has already run for a loaded sprite, so its border is updated here.
    if (const auto found = sprites_.find(name); found != sprites_.end())
        found->second.border = border;
}

Sprite SpriteLibrary::Make(const std::string& name) {
    SurfacePtr surface;
    SpriteBorder border;
    if (HasImage(name)) {
        const std::filesystem::path path = ImagePath(name);
        surface.reset(IMG_Load(path.string().c_str()));
        if (!surface)
            Log::Error("[Render] cannot read sprite image " + path.string() + ": " +
                       IMG_GetError());
    }
    if (!surface) {
        PlaceholderImage art = art_.Draw(name);
        surface = std::move(art.surface);
        border = art.border;
    }
    // A border set by name wins over the one that came with the placeholder.
    if (const auto found = borders_.find(name); found != borders_.end()) border = found->second;
    Sprite sprite;
    if (surface) sprite = Sprite::FromTexture(name, renderer_.CreateTexture(*surface));
    // Set again because FromTexture is skipped when there is no surface.
    sprite.name = name;
    sprite.border = border;
    return sprite;
}

}  // namespace engine
