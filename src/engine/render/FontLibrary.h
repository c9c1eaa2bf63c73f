#pragma once

#include <SDL_ttf.h>

#include <cstddef>
#include <filesystem>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// One font of the fallback chain: a file (and face index inside a collection), with its
// bold cut when there is one.
struct FontFace {
    std::string name;
    std::filesystem::path regular;
    std::filesystem::path bold;
    long index = 0;
};

// The fonts text is drawn with: a chain of faces where each character takes the first face
// that has a glyph for it, so that every language of the game renders.
class FontLibrary {
public:
    // Noto Sans, Noto Sans CJK, Noto Sans Devanagari, Noto Sans Arabic and DejaVu Sans, as
    // far as they are installed.
    static std::vector<FontFace> SystemChain();

    // Null, logged, when the font engine fails or no face of the chain can be opened.
    static std::unique_ptr<FontLibrary> Create(std::vector<FontFace> chain = SystemChain());
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    std::size_t FaceCount() const { return faces_.size(); }
    const FontFace& Face(std::size_t face) const { return faces_[face].face; }
    bool HasGlyph(std::size_t face, char32_t c) const;
    // The first face with a glyph for c; nullopt when no face has one.
    std::optional<std::size_t> FaceWithGlyph(char32_t c) const;

    // An open font of `face` at `size` pixels, with an outline of `outline` pixels (0 none).
    // The least recently used fonts are closed once more than a few dozen are open, so
    // keep the pointer only for the drawing at hand.
    TTF_Font* Get(std::size_t face, int size, bool bold = false, int outline = 0);

private:
    struct FontCloser {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;
    struct LoadedFace {
        FontFace face;
        FontPtr probe;
    };
    struct OpenFont {
        std::size_t face;
        int size;
        bool bold;
        int outline;
        FontPtr font;
    };

    FontLibrary() = default;

    std::vector<LoadedFace> faces_;
    // Most recently used first.
    std::list<OpenFont> open_;
    bool ttfInitialised_ = false;
};

}  // namespace engine
