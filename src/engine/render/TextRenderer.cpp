/*
 * Lays out text and draws it into surfaces and cached textures. BuildLayout wraps the decoded
 * text, measuring each candidate line by shaping it, then works out the shared line metrics and
 * the picture size; Draw paints that layout, with the effect beneath the fill. Render adds a
 * lookup before this work and a texture upload after it. The cache is a list in order of use plus
 * a map from key to list position, and the two must change together with the pixel total.
 */
#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {
namespace {

using TextLayout::Script;

// Copies raw bytes, so floats match by bit pattern: 0.0 and -0.0 make different keys, which costs
// an extra picture but never mixes two styles.
template <typename T>
void AppendBytes(std::string& key, const T& value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    key.append(bytes, sizeof(T));
}

// The style fields have fixed sizes and the text comes last, so no separator is needed to keep
// keys apart. The alpha of the main colour is left out because drawing does not use it. A new
// style field that changes the picture must be added here, or Render would return a picture made
// in another style.
std::string CacheKey(std::string_view text, const TextStyle& s) {
    std::string key;
    key.reserve(text.size() + 80);
    for (float f :
         {s.color.r, s.color.g, s.color.b, s.lineSpacing, s.effectColor.r, s.effectColor.g,
          s.effectColor.b, s.effectColor.a, s.shadowOffset.x, s.shadowOffset.y})
        AppendBytes(key, f);
    for (int i : {s.size, s.maxWidth, s.outlineWidth, static_cast<int>(s.align),
                  static_cast<int>(s.effect), s.bold ? 1 : 0})
        AppendBytes(key, i);
    key.append(text);
    return key;
}

// Neutral characters, such as spaces, punctuation and marks, take on the direction of the text
// around them. Digits are excluded because they keep their left-to-right order inside Arabic.
bool IsNeutral(char32_t c) {
    return (TextLayout::ScriptOf(c) == Script::Common && !TextLayout::IsDigit(c)) ||
           TextLayout::IsCombining(c);
}

int Ceil(float v) {
    return static_cast<int>(std::ceil(v));
}

}  // namespace

TextRenderer::TextRenderer(Renderer& renderer, FontLibrary& fonts, std::size_t cacheCapacity,
                           long cachePixels)
    : renderer_(renderer),
      fonts_(fonts),
      capacity_(std::max<std::size_t>(1, cacheCapacity)),
      pixelCapacity_(cachePixels) {}

// Cuts a line into runs that share one face and one direction, in logical order. The characters of
// the open run gather in `current`, and a non-empty `current` means runs.back() is that run.
std::vector<TextRenderer::Run> TextRenderer::SplitRuns(std::u32string_view text) const {
    std::vector<Run> runs;
    std::u32string current;
    bool hasDigits = false;
    auto flush = [&] {
        if (current.empty()) return;
        runs.back().utf8 = TextLayout::EncodeUtf8(current);
        current.clear();
    };
    for (char32_t c : text) {
        // A neutral stays in the open run if that run's face can draw it, even when an earlier
        // face in the chain could too. This keeps spaces and commas from splitting a sentence into
        // many runs.
        if (!current.empty() && IsNeutral(c) && fonts_.HasGlyph(runs.back().face, c)) {
            current += c;
            continue;
        }
        // A character that no face has goes to face 0.
        const std::size_t face = fonts_.FaceWithGlyph(c).value_or(0);
        const Script script = IsNeutral(c) ? Script::Common : TextLayout::ScriptOf(c);
        const bool digit = TextLayout::IsDigit(c);
        if (!current.empty() && runs.back().face == face) {
            Run& run = runs.back();
            // In "12 " followed by Arabic, the digits open a Common run with hasDigits set, so the
            // first Arabic letter starts a new run. A digit after Arabic letters starts one as
            // well, since it is not right to left. Latin text followed by digits stays together.
            const bool runRtl = TextLayout::IsRightToLeft(run.script);
            const bool rtl = TextLayout::IsRightToLeft(script);
            // Left-to-right scripts share a run; right-to-left ones take neutrals but not
            // digits, which must keep their own order.
            const bool joins =
                run.script == Script::Common ? !(rtl && hasDigits) : (runRtl ? rtl : !rtl);
            if (joins) {
                // A run that began with punctuation or digits takes the script of the first letter
                // that joins it. Later letters do not change it, so Latin followed by Cyrillic in
                // one face is shaped as Latin.
                if (run.script == Script::Common) run.script = script;
                hasDigits = hasDigits || digit;
                current += c;
                continue;
            }
        }
        // Must come before the push, because flush writes into runs.back().
        flush();
        runs.push_back({face, script, {}, 0});
        hasDigits = digit;
        current += c;
    }
    flush();
    return runs;
}

// Call this right before measuring or drawing each run; the font may still hold the script and
// direction of the run before.
TTF_Font* TextRenderer::PrepareFont(const Run& run, const TextStyle& style, int outline) {
    TTF_Font* font = fonts_.Get(run.face, style.size, style.bold, outline);
    // Shaping settings live on the font, which runs of other scripts share.
    TTF_SetFontScriptName(font, TextLayout::ScriptTag(run.script));
    TTF_SetFontDirection(
        font, TextLayout::IsRightToLeft(run.script) ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    return font;
}

TextRenderer::Line TextRenderer::ShapeLine(std::u32string_view text, const TextStyle& style) {
    Line line;
    line.text = text;
    line.runs = SplitRuns(text);
    for (Run& run : line.runs) {
        int w = 0, h = 0;
        // Widths are taken without the outline, so the outline and fill layers advance alike and
        // stay aligned. A run that cannot be measured keeps width 0.
        if (TTF_SizeUTF8(PrepareFont(run, style, 0), run.utf8.c_str(), &w, &h) == 0) run.width = w;
        line.width += run.width;
    }
    // The first run with a real script sets the direction of the line; a line of digits and
    // punctuation alone stays left to right.
    const auto strong = std::find_if(line.runs.begin(), line.runs.end(),
                                     [](const Run& r) { return r.script != Script::Common; });
    // Arabic, "12", Arabic is reversed as whole runs, so the first Arabic run ends up rightmost.
    // The order inside each run is left to the shaper.
    if (strong != line.runs.end() && TextLayout::IsRightToLeft(strong->script))
        std::reverse(line.runs.begin(), line.runs.end());
    return line;
}

TextRenderer::Layout TextRenderer::BuildLayout(std::u32string_view text, const TextStyle& style) {
    Layout layout;
    const auto measure = [&](std::u32string_view s) { return ShapeLine(s, style).width; };
    for (const std::u32string& line : TextLayout::Wrap(text, style.maxWidth, measure))
        layout.lines.push_back(ShapeLine(line, style));

    std::vector<bool> used(fonts_.FaceCount(), false);
    // Face 0 counts even when no run uses it, so a blank line still has a height.
    used[0] = true;
    for (const Line& line : layout.lines)
        for (const Run& run : line.runs) used[run.face] = true;
    for (std::size_t face = 0; face < used.size(); ++face) {
        if (!used[face]) continue;
        TTF_Font* font = fonts_.Get(face, style.size, style.bold, 0);
        layout.ascent = std::max(layout.ascent, TTF_FontAscent(font));
        // SDL_ttf gives the descent as a negative number below the baseline.
        layout.descent = std::max(layout.descent, -TTF_FontDescent(font));
    }
    // One height serves all lines, so a line with a taller fallback font does not upset the
    // spacing. Ascent 20, descent 5 and spacing 1.2 give 30.
    layout.lineHeight = std::max(
        1, static_cast<int>(std::lround((layout.ascent + layout.descent) * style.lineSpacing)));

    if (style.effect == TextEffect::Outline) {
        const int o = std::max(0, style.outlineWidth);
        layout.padLeft = layout.padTop = layout.padRight = layout.padBottom = o;
    } else if (style.effect == TextEffect::Shadow) {
        // Room is added on the side the shadow falls: an offset of (3, -2) pads the right by 3 and
        // the top by 2. Rounding up covers the rounded shift that DrawLayer uses.
        layout.padLeft = Ceil(std::max(0.0f, -style.shadowOffset.x));
        layout.padRight = Ceil(std::max(0.0f, style.shadowOffset.x));
        layout.padTop = Ceil(std::max(0.0f, -style.shadowOffset.y));
        layout.padBottom = Ceil(std::max(0.0f, style.shadowOffset.y));
    }
    int widest = 0;
    for (const Line& line : layout.lines) widest = std::max(widest, line.width);
    layout.width = std::max(1, layout.padLeft + widest + layout.padRight);
    // The last line adds its ascent and descent rather than a full line height. With the 20, 5 and
    // 30 above, three lines take 25 + 2 * 30 = 85 pixels plus padding. The subtraction needs at
    // least one line, which Wrap provides.
    layout.height = layout.padTop + layout.ascent + layout.descent +
                    static_cast<int>(layout.lines.size() - 1) * layout.lineHeight +
                    layout.padBottom;
    return layout;
}

void TextRenderer::DrawLayer(SDL_Surface& target, const Layout& layout, const TextStyle& style,
                             int outline, Color color, Vector2 offset) {
    const int widest = layout.width - layout.padLeft - layout.padRight;
    const int dx = static_cast<int>(std::lround(offset.x));
    const int dy = static_cast<int>(std::lround(offset.y));
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const Line& line = layout.lines[i];
        int x = layout.padLeft;
        if (style.align == TextAlign::Center)
            x += (widest - line.width) / 2;
        else if (style.align == TextAlign::Right)
            x += widest - line.width;
        const int baseline =
            layout.padTop + layout.ascent + static_cast<int>(i) * layout.lineHeight;
        for (const Run& run : line.runs) {
            // Each face has its own ascent, so the top is worked back from the common baseline;
            // aligning the tops would make mixed fonts jump up and down.
            const int top =
                baseline - TTF_FontAscent(fonts_.Get(run.face, style.size, style.bold, 0));
            TTF_Font* font = PrepareFont(run, style, outline);
            // The glyphs are drawn white because just their alpha is used; the blend puts in the
            // layer's colour.
            SurfacePtr glyphs(TTF_RenderUTF8_Blended(font, run.utf8.c_str(), {255, 255, 255, 255}));
            if (glyphs) {
                // An outlined glyph picture is larger by the outline on each side, so it is moved
                // back by that much to stay centred on the fill. With outline 2 and left padding
                // 2, the first run of a left-aligned line starts at column 0.
                Surfaces::BlendOverTinted(target, *glyphs, x - outline + dx, top - outline + dy,
                                          color.Byte(color.r), color.Byte(color.g),
                                          color.Byte(color.b));
            }
            x += run.width;
        }
    }
}

SurfacePtr TextRenderer::RenderSurface(std::string_view text, const TextStyle& style) {
    if (text.empty()) return nullptr;
    return Draw(BuildLayout(TextLayout::DecodeUtf8(text), style), style);
}

SurfacePtr TextRenderer::Draw(const Layout& layout, const TextStyle& style) {
    SurfacePtr surface = Surfaces::Create(layout.width, layout.height);
    if (!surface) return nullptr;
    // The effect goes in first so that the fill covers it where they overlap.
    if (style.effect == TextEffect::Shadow)
        DrawLayer(*surface, layout, style, 0, style.effectColor, style.shadowOffset);
    else if (style.effect == TextEffect::Outline && style.outlineWidth > 0)
        DrawLayer(*surface, layout, style, style.outlineWidth, style.effectColor, {});
    DrawLayer(*surface, layout, style, 0, style.color, {});
    return surface;
}

// Uses the same layout as Render, so the sizes match the picture without drawing it. Empty text
// gives zeros and no lines.
TextMetrics TextRenderer::Measure(std::string_view text, const TextStyle& style) {
    TextMetrics metrics;
    if (text.empty()) return metrics;
    const Layout layout = BuildLayout(TextLayout::DecodeUtf8(text), style);
    for (const Line& line : layout.lines) {
        metrics.lines.push_back(TextLayout::EncodeUtf8(line.text));
        metrics.lineWidths.push_back(line.width);
    }
    metrics.width = layout.width;
    metrics.height = layout.height;
    return metrics;
}

std::shared_ptr<const RenderedText> TextRenderer::Cached(std::string_view text,
                                                         const TextStyle& style) {
    if (text.empty()) return nullptr;
    const auto found = cache_.find(CacheKey(text, style));
    if (found == cache_.end()) return nullptr;
    // Moves the entry to the front without copying it. Splicing keeps list iterators valid, so the
    // map needs no update.
    lru_.splice(lru_.begin(), lru_, found->second);
    return found->second->text;
}

std::shared_ptr<const RenderedText> TextRenderer::Render(std::string_view text,
                                                         const TextStyle& style) {
    if (text.empty()) return nullptr;
    std::string key = CacheKey(text, style);
    if (const auto found = cache_.find(key); found != cache_.end()) {
        lru_.splice(lru_.begin(), lru_, found->second);
        return found->second->text;
    }
    const Layout layout = BuildLayout(TextLayout::DecodeUtf8(text), style);
    SurfacePtr surface = Draw(layout, style);
    // A failure is not cached, so the next call tries again.
    if (!surface) return nullptr;
    auto rendered = std::make_shared<RenderedText>();
    rendered->texture = renderer_.CreateTexture(*surface);
    if (!rendered->texture) return nullptr;
    rendered->width = surface->w;
    rendered->height = surface->h;
    rendered->lineCount = static_cast<int>(layout.lines.size());
    // The entry keeps its own copy of the key so that eviction can find the map item; the copy
    // must be made before the key is moved into the map below.
    lru_.push_front({key, rendered});
    cache_.emplace(std::move(key), lru_.begin());
    pixels_ += static_cast<long>(rendered->width) * rendered->height;
    // Drops the least recently used pictures until both limits hold, but stops at one entry, so a
    // picture larger than the whole pixel limit is still kept.
    while (lru_.size() > 1 && (lru_.size() > capacity_ || pixels_ > pixelCapacity_)) {
        const RenderedText& oldest = *lru_.back().text;
        pixels_ -= static_cast<long>(oldest.width) * oldest.height;
        // The map item goes first, because its key is read from the list entry that pop_back
        // destroys.
        cache_.erase(lru_.back().key);
        lru_.pop_back();
    }
    return rendered;
}

// Pictures already handed out stay alive through their shared pointers.
void TextRenderer::ClearCache() {
    cache_.clear();
    lru_.clear();
    pixels_ = 0;
}

}  // namespace engine
