#include "engine/render/ScaledCopies.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Surface.h"

namespace engine {
namespace {

// Beyond this many copies or pixels, those unused for kIdleFrames frames are dropped; at
// twice the pixels no more are made until some are dropped.
constexpr std::size_t kKeptCopies = 1024;
constexpr long kKeptPixels = 8L * 1024 * 1024;
constexpr std::uint64_t kIdleFrames = 30;
// A board-wide beam is the biggest picture worth keeping.
constexpr long kMaxPixels = 1024L * 256;

void Mirror(SDL_Surface& surface, bool flipX, bool flipY) {
    auto* pixels = static_cast<std::uint8_t*>(surface.pixels);
    const int w = surface.w, h = surface.h;
    if (flipX)
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(pixels + y * surface.pitch);
            std::reverse(row, row + w);
        }
    if (flipY)
        for (int y = 0; y < h / 2; ++y)
            std::swap_ranges(pixels + y * surface.pitch, pixels + y * surface.pitch + w * 4,
                             pixels + (h - 1 - y) * surface.pitch);
}

}  // namespace

std::size_t ScaledCopies::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::uint64_t>()(k.texture);
    for (int v : {k.x, k.y, k.w, k.h, k.width, k.height, (k.flipX ? 1 : 0) | (k.flipY ? 2 : 0)})
        h = h * 1000003u ^ std::hash<int>()(v);
    return h;
}

ScaledCopies::ScaledCopies(SDL_Renderer& renderer, std::weak_ptr<void> rendererAlive)
    : renderer_(renderer), rendererAlive_(std::move(rendererAlive)) {}

const Texture* ScaledCopies::Get(const Texture& texture, const SDL_Rect& source, int width,
                                 int height, bool flipX, bool flipY) {
    const SDL_Surface* pixels = texture.pixels();
    if (pixels == nullptr || width <= 0 || height <= 0 ||
        static_cast<long>(width) * height > kMaxPixels || source.w <= 0 || source.h <= 0 ||
        source.x < 0 || source.y < 0 || source.x + source.w > pixels->w ||
        source.y + source.h > pixels->h)
        return nullptr;
    const Key key{texture.id(), source.x, source.y, source.w, source.h,
                  width,        height,   flipX,    flipY};
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        if (pixels_ > 2 * kKeptPixels) return nullptr;
        std::shared_ptr<Texture> made = Make(*pixels, source, width, height, flipX, flipY);
        if (!made) return nullptr;
        pixels_ += static_cast<long>(width) * height;
        found = entries_.emplace(key, Entry{std::move(made)}).first;
    }
    found->second.lastUsed = frame_;
    return found->second.texture.get();
}

void ScaledCopies::NextFrame() {
    ++frame_;
    if (entries_.size() <= kKeptCopies && pixels_ <= kKeptPixels) return;
    std::erase_if(entries_, [&](const auto& entry) {
        if (entry.second.lastUsed + kIdleFrames >= frame_) return false;
        pixels_ -= static_cast<long>(entry.first.width) * entry.first.height;
        return true;
    });
}

std::shared_ptr<Texture> ScaledCopies::Make(const SDL_Surface& pixels, const SDL_Rect& source,
                                            int width, int height, bool flipX, bool flipY) const {
    SurfacePtr scaled = Surfaces::Create(width, height);
    if (!scaled) return nullptr;
    SDL_Rect from = source;
    if (SDL_SoftStretchLinear(const_cast<SDL_Surface*>(&pixels), &from, scaled.get(), nullptr) !=
        0) {
        Log::Error(std::string("[Render] scaled copy failed: ") + SDL_GetError());
        return nullptr;
    }
    Mirror(*scaled, flipX, flipY);
    SDL_Texture* native = SDL_CreateTextureFromSurface(&renderer_, scaled.get());
    if (native == nullptr) {
        Log::Error(std::string("[Render] scaled copy texture failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    return std::make_shared<Texture>(native, rendererAlive_);
}

}  // namespace engine
