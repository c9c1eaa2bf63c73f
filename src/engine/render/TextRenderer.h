#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Surface.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextStyle.h"
#include "engine/render/Texture.h"

namespace engine {

struct RenderedText {
    std::shared_ptr<Texture> texture;
    int width = 0;
    int height = 0;
    int lineCount = 0;

    // For drawing with the renderer's sprite calls, at its own size.
    Sprite AsSprite() const { return Sprite::FromTexture({}, texture); }
};

struct TextMetrics {
    // The lines after wrapping and the width of each one's glyphs.
    std::vector<std::string> lines;
    std::vector<int> lineWidths;
    // Size of the whole picture, effects included.
    int width = 0;
    int height = 0;
};

// Draws UTF-8 text into pictures: lines at '\n', word wrap, alignment, line spacing,
// shadow or outline. Each run of characters uses the first font of the chain that has its
// glyphs, shaped for its script (Arabic right to left).
class TextRenderer {
public:
    // The cache keeps up to `cacheCapacity` pictures while they hold no more than
    // `cachePixels` pixels together; the newest stays whatever its size.
    TextRenderer(Renderer& renderer, FontLibrary& fonts, std::size_t cacheCapacity = 1024,
                 long cachePixels = 16L << 20);

    // A texture of the text, from the cache when the same text was drawn in the same style
    // lately. Null for empty text. Holding the result keeps the texture alive after it
    // leaves the cache.
    std::shared_ptr<const RenderedText> Render(std::string_view text, const TextStyle& style);
    // What Render would take from the cache; null, drawing nothing, when it is not there.
    std::shared_ptr<const RenderedText> Cached(std::string_view text, const TextStyle& style);
    // The same picture as an ARGB surface with straight alpha; not cached.
    SurfacePtr RenderSurface(std::string_view text, const TextStyle& style);
    TextMetrics Measure(std::string_view text, const TextStyle& style);

    std::size_t CacheSize() const { return cache_.size(); }
    void ClearCache();
    FontLibrary& Fonts() { return fonts_; }

private:
    struct Run {
        std::size_t face;
        TextLayout::Script script;
        std::string utf8;
        int width = 0;
    };
    struct Line {
        std::u32string text;
        std::vector<Run> runs;  // in visual order, left to right
        int width = 0;
    };
    struct Layout {
        std::vector<Line> lines;
        int ascent = 0;
        int descent = 0;
        int lineHeight = 0;
        int padLeft = 0, padTop = 0, padRight = 0, padBottom = 0;
        int width = 0;
        int height = 0;
    };
    struct CacheEntry {
        std::string key;
        std::shared_ptr<const RenderedText> text;
    };

    Layout BuildLayout(std::u32string_view text, const TextStyle& style);
    Line ShapeLine(std::u32string_view text, const TextStyle& style);
    std::vector<Run> SplitRuns(std::u32string_view text) const;
    TTF_Font* PrepareFont(const Run& run, const TextStyle& style, int outline);
    SurfacePtr Draw(const Layout& layout, const TextStyle& style);
    void DrawLayer(SDL_Surface& target, const Layout& layout, const TextStyle& style, int outline,
                   Color color, Vector2 offset);

    Renderer& renderer_;
    FontLibrary& fonts_;
    std::size_t capacity_;
    long pixelCapacity_;
    long pixels_ = 0;
    // Most recently used first.
    std::list<CacheEntry> lru_;
    std::unordered_map<std::string, std::list<CacheEntry>::iterator> cache_;
};

}  // namespace engine
