/*
 * Serves copies from a map keyed by texture id, source rectangle, size, flips and turn; a missing
 * one is stretched, mirrored, turned and uploaded on request. Get stamps the entry with the
 * current frame number, and NextFrame advances that number and evicts by it, with pixels_ as the
 * running area of the map. The pointer Get returns is owned by the map, so use it before the next
 * NextFrame, which may destroy the copy.
 */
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

// Works in place on 4-byte pixels, stepping rows by pitch because that may exceed w * 4. With an
// odd height the middle row stays put: h = 5 swaps rows 0 and 4, then 1 and 3.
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

// Turned a quarter counter-clockwise on screen `turns` times.
SurfacePtr Turn(const SDL_Surface& surface, int turns) {
    const int w = surface.w, h = surface.h;
    SurfacePtr turned = Surfaces::Create(turns % 2 == 1 ? h : w, turns % 2 == 1 ? w : h);
    if (!turned) return nullptr;
    const auto at = [](const SDL_Surface& s, int x, int y) -> std::uint32_t& {
        return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s.pixels) +
                                                y * s.pitch)[x];
    };
    // Walks the result and looks up where each pixel comes from. One turn of a 3 x 2 picture gives
    // 2 x 3, whose (0, 0) is read from (2, 0), the old top-right corner. The last branch is for
    // three turns, so 0 must not be passed.
    for (int y = 0; y < turned->h; ++y)
        for (int x = 0; x < turned->w; ++x)
            at(*turned, x, y) = turns == 1   ? at(surface, w - 1 - y, x)
                                : turns == 2 ? at(surface, w - 1 - x, h - 1 - y)
                                             : at(surface, y, h - 1 - x);
    return turned;
}

}  // namespace

std::size_t ScaledCopies::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::uint64_t>()(k.texture);
    // The flips take bits 0 and 1, the turns the bits above: flipX with three turns gives 1 | 12 =
    // 13.
    for (int v : {k.x, k.y, k.w, k.h, k.width, k.height,
                  (k.flipX ? 1 : 0) | (k.flipY ? 2 : 0) | k.quarterTurns << 2})
        h = h * 1000003u ^ std::hash<int>()(v);
    return h;
}

ScaledCopies::ScaledCopies(SDL_Renderer& renderer, std::weak_ptr<void> rendererAlive)
    : renderer_(renderer), rendererAlive_(std::move(rendererAlive)) {}

const Texture* ScaledCopies::Get(const Texture& texture, const SDL_Rect& source, int width,
                                 int height, bool flipX, bool flipY, int quarterTurns) {
    const SDL_Surface* pixels = texture.pixels();
    if (pixels == nullptr || width <= 0 || height <= 0 ||
        static_cast<long>(width) * height > kMaxPixels || source.w <= 0 || source.h <= 0 ||
        source.x < 0 || source.y < 0 || source.x + source.w > pixels->w ||
        source.y + source.h > pixels->h)
        return nullptr;
    // The mask lets equal turns share an entry: 5 becomes 1, -1 becomes 3.
    const Key key{texture.id(), source.x, source.y, source.w, source.h,
                  width,        height,   flipX,    flipY,    quarterTurns & 3};
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        // Copies already in the map are still served above this limit.
        if (pixels_ > 2 * kKeptPixels) return nullptr;
        std::shared_ptr<Texture> made =
            Make(*pixels, source, width, height, flipX, flipY, key.quarterTurns);
        // A failure leaves no entry, so the next request tries again.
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
        // A copy last used in frame 100 survives frame 130 and may go in 131. Subtracting from
        // frame_ instead would wrap below zero during the first frames.
        if (entry.second.lastUsed + kIdleFrames >= frame_) return false;
        // The same product Get added; it must stay so, or pixels_ drifts from the map.
        pixels_ -= static_cast<long>(entry.first.width) * entry.first.height;
        return true;
    });
}

std::shared_ptr<Texture> ScaledCopies::Make(const SDL_Surface& pixels, const SDL_Rect& source,
                                            int width, int height, bool flipX, bool flipY,
                                            int quarterTurns) const {
    SurfacePtr scaled = Surfaces::Create(width, height);
    if (!scaled) return nullptr;
    SDL_Rect from = source;
    if (SDL_SoftStretchLinear(const_cast<SDL_Surface*>(&pixels), &from, scaled.get(), nullptr) !=
        0) {
        Log::Error(std::string("[Render] scaled copy failed: ") + SDL_GetError());
        return nullptr;
    }
    // Mirroring comes first because the flips refer to the unturned picture; after an odd turn
    // they would act on the other axis.
    Mirror(*scaled, flipX, flipY);
    if (quarterTurns != 0) scaled = Turn(*scaled, quarterTurns);
    if (!scaled) return nullptr;
    SDL_Texture* native = SDL_CreateTextureFromSurface(&renderer_, scaled.get());
    if (native == nullptr) {
        Log::Error(std::string("[Render] scaled copy texture failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    auto made = std::make_shared<Texture>(native, rendererAlive_);
    made->KeepPixels(std::move(scaled));
    return made;
}

}  // namespace engine
