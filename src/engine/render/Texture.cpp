/*
 * Reads a texture's size once at construction, and destroys the SDL handle only while the
 * renderer's weak_ptr has not expired.
 */
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Pre-increment makes the first id 1.
std::uint64_t NextId() {
    static std::uint64_t next = 0;
    return ++next;
}

}  // namespace

Texture::Texture(SDL_Texture* texture, std::weak_ptr<void> rendererAlive, bool opaque)
    : texture_(texture), rendererAlive_(std::move(rendererAlive)), opaque_(opaque), id_(NextId()) {
    if (texture_ != nullptr) SDL_QueryTexture(texture_, nullptr, nullptr, &width_, &height_);
}

Texture::~Texture() {
    if (texture_ != nullptr && !rendererAlive_.expired()) SDL_DestroyTexture(texture_);
}

}  // namespace engine
