/*
 * Opens the fonts for text and answers which of them has a given character. SystemChain lists the
 * installed files in order of preference, and Create keeps each one that opens, together with a
 * small probe font. Glyph questions go to the probes, while Get opens fonts in the requested size
 * and style and keeps recent ones in a list for reuse.
 */
#include "engine/render/FontLibrary.h"

#include <algorithm>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr std::size_t kMaxOpenFonts = 48;
constexpr int kProbeSize = 16;

std::filesystem::path FirstExisting(std::initializer_list<const char*> candidates) {
    std::error_code error;
    // The error_code overload does not throw, so a path that cannot be checked counts as missing.
    // An empty path means that none was found.
    for (const char* candidate : candidates)
        if (std::filesystem::exists(candidate, error)) return candidate;
    return {};
}

}  // namespace

std::vector<FontFace> FontLibrary::SystemChain() {
    struct Candidate {
        const char* name;
        std::initializer_list<const char*> regular;
        std::initializer_list<const char*> bold;
    };
    // The order decides which font wins when several have the same glyph.
    const Candidate candidates[] = {
        {"Noto Sans",
         {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"},
         {"/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"}},
        {"Noto Sans CJK",
         {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"},
         {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"}},
        {"Noto Sans Devanagari",
         {"/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf"},
         {"/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf"}},
        {"Noto Sans Arabic",
         {"/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf"},
         {"/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf"}},
        {"DejaVu Sans",
         {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
         {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}},
    };
    std::vector<FontFace> chain;
    for (const Candidate& c : candidates) {
        FontFace face{c.name, FirstExisting(c.regular), FirstExisting(c.bold), 0};
        // Only the regular file is required. A missing bold file leaves an empty path, and Get
        // then uses the regular one for bold text.
        if (face.regular.empty()) {
            Log::Warning(std::string("[Render] font not installed: ") + c.name);
            continue;
        }
        chain.push_back(std::move(face));
    }
    return chain;
}

std::unique_ptr<FontLibrary> FontLibrary::Create(std::vector<FontFace> chain) {
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<FontLibrary> library(new FontLibrary());
    if (TTF_Init() != 0) {
        Log::Error(std::string("[Render] font engine start-up failed: ") + TTF_GetError());
        return nullptr;
    }
    // Set only after a successful start, so that the destructor calls TTF_Quit just for a matching
    // TTF_Init. This also covers the early return below when no face opens.
    library->ttfInitialised_ = true;
    for (FontFace& face : chain) {
        FontPtr probe(TTF_OpenFontIndex(face.regular.string().c_str(), kProbeSize, face.index));
        if (!probe) {
            Log::Warning("[Render] cannot open font " + face.regular.string() + ": " +
                         TTF_GetError());
            continue;
        }
        library->faces_.push_back({std::move(face), std::move(probe)});
    }
    if (library->faces_.empty()) {
        Log::Error("[Render] no usable font found; text cannot be drawn");
        return nullptr;
    }
    return library;
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed before TTF_Quit. Left to the members' own destructors, they would be
    // closed after it.
    open_.clear();
    faces_.clear();
    if (ttfInitialised_) TTF_Quit();
}

bool FontLibrary::HasGlyph(std::size_t face, char32_t c) const {
    return face < faces_.size() && TTF_GlyphIsProvided32(faces_[face].probe.get(), c) != 0;
}

std::optional<std::size_t> FontLibrary::FaceWithGlyph(char32_t c) const {
    for (std::size_t i = 0; i < faces_.size(); ++i)
        if (HasGlyph(i, c)) return i;
    return std::nullopt;
}

TTF_Font* FontLibrary::Get(std::size_t face, int size, bool bold, int outline) {
    // An index past the end takes the last face. This relies on at least one face being loaded,
    // which Create ensures, since 0 - 1 would wrap around.
    face = std::min(face, faces_.size() - 1);
    size = std::clamp(size, 1, 512);
    outline = std::max(0, outline);
    // Outline is part of the key because SDL_ttf stores it in the font itself, so one font cannot
    // serve two outlines at once.
    const auto found = std::find_if(open_.begin(), open_.end(), [&](const OpenFont& f) {
        return f.face == face && f.size == size && f.bold == bold && f.outline == outline;
    });
    if (found != open_.end()) {
        // Splicing moves the list node to the front without reopening or moving the font, so
        // pointers to it stay good.
        open_.splice(open_.begin(), open_, found);
        return open_.front().font.get();
    }
    const FontFace& source = faces_[face].face;
    const std::filesystem::path& file = bold && !source.bold.empty() ? source.bold : source.regular;
    FontPtr font(TTF_OpenFontIndex(file.string().c_str(), size, source.index));
    if (!font) {
        // The probe opened, so this only fails on memory: draw with the probe's size.
        Log::Error("[Render] cannot open font " + file.string() + ": " + TTF_GetError());
        // The probe ignores the requested size, bold and outline. It is not added to the list, so
        // the next call tries to open the file again.
        return faces_[face].probe.get();
    }
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(font.get(), outline);
    open_.push_front({face, size, bold, outline, std::move(font)});
    // The 49th font pushes out the one unused for longest. The new font is at the front and so
    // cannot be the one closed; probes are not counted.
    if (open_.size() > kMaxOpenFonts) open_.pop_back();
    return open_.front().font.get();
}

}  // namespace engine
