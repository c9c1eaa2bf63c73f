/*
 * Checks text drawing with real fonts: which face supplies a glyph, how text is measured and
 * wrapped, what the drawn pixels look like, and how finished pictures are cached. Expected sizes
 * are mostly taken relative to another measurement, so they do not depend on exact font metrics.
 * Tests that count cache entries build their own TextRenderer with small limits, because the
 * shared one keeps its pictures from one test to the next. The pixel checks read surfaces as
 * 32-bit values with alpha in the top byte.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "RenderEnvironment.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextRenderer.h"

namespace engine {
namespace {

using test::InkBounds;
using test::RenderEnvironment;

TextRenderer& Text() {
    return RenderEnvironment::text();
}
FontLibrary& Fonts() {
    return RenderEnvironment::fonts();
}

TEST(FontLibraryTest, EveryLanguageOfTheGameHasItsGlyphs) {
    const struct {
        const char* language;
        const char* text;
        const char* expectedFace;  // face of the first letter
    } cases[] = {
        {"ko", "스테이지 클리어", "Noto Sans CJK"},
        {"en", "Stage clear", "Noto Sans"},
        {"ja", "ステージクリア！", "Noto Sans CJK"},
        {"zh_TW", "關卡完成", "Noto Sans CJK"},
        {"zh_CN", "关卡完成", "Noto Sans CJK"},
        {"hi", "स्तर पूरा हुआ", "Noto Sans Devanagari"},
        {"ar", "اكتملت المرحلة", "Noto Sans Arabic"},
        {"ru", "Уровень пройден", "Noto Sans"},
        {"de", "Glückwunsch, Straße", "Noto Sans"},
        {"pl", "Poziom ukończony, źdźbło", "Noto Sans"},
        {"fr", "Niveau terminé, ça va", "Noto Sans"},
    };
    for (const auto& c : cases) {
        const std::u32string text = TextLayout::DecodeUtf8(c.text);
        const auto first = Fonts().FaceWithGlyph(text.front());
        ASSERT_TRUE(first.has_value()) << c.language;
        EXPECT_EQ(Fonts().Face(*first).name, c.expectedFace) << c.language;
        // Spaces and punctuation are included, so a language passes only if some face covers its
        // whole sentence.
        for (char32_t ch : text) {
            const auto face = Fonts().FaceWithGlyph(ch);
            ASSERT_TRUE(face.has_value())
                << c.language << " U+" << std::hex << static_cast<int>(ch);
            EXPECT_TRUE(Fonts().HasGlyph(*face, ch));
        }
        // A default style is enough here. The ink must cover more than a twentieth of the
        // picture's area.
        TextStyle style;
        SurfacePtr picture = Text().RenderSurface(c.text, style);
        ASSERT_NE(picture, nullptr) << c.language;
        // Real glyphs leave ink over a good part of the line, not just a few box outlines.
        EXPECT_GT(Surfaces::CountInk(*picture), picture->w * picture->h / 20) << c.language;
    }
    EXPECT_FALSE(Fonts().FaceWithGlyph(0xE000).has_value());  // private use: nobody has it
}

TEST(TextRendererTest, WrappedLinesStayWithinTheWidth) {
    const struct {
        const char* text;
        int maxWidth;
        std::size_t minLines;
    } cases[] = {
        {"Clear the stage in as few moves as you can to earn three stars.", 240, 3},
        {"ステージをクリアして星を三つ集めましょう。", 200, 2},
        {"가장 적은 횟수로 스테이지를 클리어하고 별 세 개를 모으세요.", 220, 2},
    };
    for (const auto& c : cases) {
        TextStyle style;
        style.size = 24;
        style.maxWidth = c.maxWidth;
        const TextMetrics metrics = Text().Measure(c.text, style);
        EXPECT_GE(metrics.lines.size(), c.minLines) << c.text;
        // The limit is checked line by line and again for the whole block, whose width is reported
        // separately.
        for (int width : metrics.lineWidths) EXPECT_LE(width, c.maxWidth) << c.text;
        EXPECT_LE(metrics.width, c.maxWidth) << c.text;
        std::string joined;
        for (const std::string& line : metrics.lines) joined += line;
        std::string compact;  // nothing lost but the spaces at the breaks
        for (const char* p = c.text; *p; ++p) compact += *p;
        std::erase(joined, ' ');
        std::erase(compact, ' ');
        EXPECT_EQ(joined, compact);
    }
}

TEST(TextRendererTest, AlignmentPlacesShortLinesWithinTheWidest) {
    TextStyle style;
    style.size = 30;
    const TextMetrics metrics = Text().Measure("Hi\nWWWWWWWWWW", style);
    ASSERT_EQ(metrics.lineWidths.size(), 2u);
    const int width = metrics.width, shortWidth = metrics.lineWidths[0];
    // The short line must be under a third of the wide one. Centred, it then starts more than a
    // third of the way across, and right-aligned more than two thirds, so the three cases cannot
    // be confused within the 4-pixel tolerance.
    ASSERT_LT(shortWidth * 3, width);
    const struct {
        TextAlign align;
        int expectedLeft;
    } cases[] = {{TextAlign::Left, 0},
                 {TextAlign::Center, (width - shortWidth) / 2},
                 {TextAlign::Right, width - shortWidth}};
    for (const auto& c : cases) {
        style.align = c.align;
        SurfacePtr picture = Text().RenderSurface("Hi\nWWWWWWWWWW", style);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->w, width);
        // Ink of the first line only.
        const SDL_Rect ink = InkBounds(*picture, {0, 0, picture->w, picture->h / 2 - 2});
        ASSERT_GT(ink.w, 0);
        // Glyphs do not fill their advance width exactly, so the ink may begin and end a few
        // pixels away from the computed box.
        EXPECT_NEAR(ink.x, c.expectedLeft, 4) << static_cast<int>(c.align);
        EXPECT_NEAR(ink.x + ink.w, c.expectedLeft + shortWidth, 4) << static_cast<int>(c.align);
    }
}

TEST(TextRendererTest, LineBreaksSpacingAndEffectsSizeThePicture) {
    TextStyle style;
    style.size = 20;
    const TextMetrics one = Text().Measure("a", style);
    const TextMetrics three = Text().Measure("a\nb\nc", style);
    EXPECT_EQ(three.lines, (std::vector<std::string>{"a", "b", "c"}));
    // Going from one line to three adds two line heights, hence the division by 2.
    const int lineHeight = (three.height - one.height) / 2;
    EXPECT_GT(lineHeight, 15);
    style.lineSpacing = 2;
    // Two line steps, each twice as tall, add four line heights in place of two. The tolerance
    // leaves room for rounding.
    EXPECT_NEAR(Text().Measure("a\nb\nc", style).height - one.height, lineHeight * 4, 4);
    // Spacing goes back to 1 so that the sizes below can be compared with the plain "a" measured
    // at the start.
    style.lineSpacing = 1;
    style.effect = TextEffect::Outline;
    style.outlineWidth = 3;
    const TextMetrics outlined = Text().Measure("a", style);
    // An outline of 3 goes all round, adding 3 on each side and so 6 in both directions.
    EXPECT_EQ(outlined.width, one.width + 6);
    EXPECT_EQ(outlined.height, one.height + 6);
    style.effect = TextEffect::Shadow;
    style.shadowOffset = {4, -2};
    const TextMetrics shadowed = Text().Measure("a", style);
    // A shadow sticks out on one side only, so the picture grows by the size of the offset
    // whatever its sign: 4 across, and 2 up for -2. The outline width is still 3 here but adds
    // nothing under this effect.
    EXPECT_EQ(shadowed.width, one.width + 4);
    EXPECT_EQ(shadowed.height, one.height + 2);
}

TEST(TextRendererTest, OutlineAndShadowDrawInTheirColour) {
    TextStyle style;
    style.size = 40;
    style.color = Color::FromBytes(255, 255, 255);
    style.effectColor = Color::FromBytes(255, 0, 0);
    style.effect = TextEffect::Outline;
    style.outlineWidth = 3;
    SurfacePtr picture = Text().RenderSurface("O", style);
    ASSERT_NE(picture, nullptr);
    int red = 0, white = 0;
    for (int y = 0; y < picture->h; ++y)
        for (int x = 0; x < picture->w; ++x) {
            // The pitch is in bytes and may include padding, so the row start is y * pitch / 4 in
            // 32-bit pixels, not y * w.
            const std::uint32_t p =
                static_cast<const std::uint32_t*>(picture->pixels)[y * picture->pitch / 4 + x];
            // Soft edge pixels are skipped, as their partial alpha makes the colour unreliable.
            if ((p >> 24) < 250) continue;
            const int r = (p >> 16) & 255, g = (p >> 8) & 255;
            // Both colours have full red, so green tells them apart: low in the outline, high in
            // the fill. Each comparison adds 0 or 1.
            red += r > 200 && g < 60;
            white += r > 200 && g > 200;
        }
    EXPECT_GT(red, 50);
    EXPECT_GT(white, 50);
}

TEST(TextRendererTest, CacheReturnsTheSameTextureAndStaysBounded) {
    // A renderer of its own, limited to three entries, so that nothing cached by other tests
    // affects the count.
    TextRenderer text(RenderEnvironment::renderer(), Fonts(), 3);
    TextStyle style;
    const auto first = text.Render("cached", style);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(text.Render("cached", style), first);
    style.color = Color::FromBytes(255, 0, 0);
    // The colour is part of the cache key, so the same words in red are a second picture.
    EXPECT_NE(text.Render("cached", style), first);
    // With the two "cached" pictures these make five, so the two oldest have to go.
    for (const char* other : {"one", "two", "three"}) text.Render(other, style);
    EXPECT_EQ(text.CacheSize(), 3u);
    // Evicted but still held: the texture lives on.
    EXPECT_NE(first->texture->Native(), nullptr);
    style.color = Color::white();
    // The old picture was evicted, so this one is made anew. Because first still holds the old
    // one, its address cannot be reused, and comparing pointers is sound.
    EXPECT_NE(text.Render("cached", style), first);
    EXPECT_EQ(text.Render("", style), nullptr);
}

TEST(TextRendererTest, CachedGivesOnlyWhatRenderMadeAndKeepsItFresh) {
    TextRenderer text(RenderEnvironment::renderer(), Fonts(), 2);
    TextStyle style;
    // A look-up that misses returns null and adds no entry, as the count of 0 confirms.
    EXPECT_EQ(text.Cached("a", style), nullptr);
    EXPECT_EQ(text.CacheSize(), 0u);
    const auto a = text.Render("a", style);
    EXPECT_EQ(text.Cached("a", style), a);
    TextStyle bold = style;
    bold.bold = true;
    // The whole style has to match: the entry made without bold is not offered for a bold request.
    EXPECT_EQ(text.Cached("a", bold), nullptr);
    EXPECT_EQ(text.Cached("", style), nullptr);
    // A look-up counts as a use: "b", not "a", is the oldest when "c" comes.
    text.Render("b", style);
    EXPECT_EQ(text.Cached("a", style), a);
    text.Render("c", style);
    EXPECT_EQ(text.Cached("a", style), a);
    // The limit is 2, so adding "c" pushes out "b", which has gone unused longest since "a" was
    // looked up.
    EXPECT_EQ(text.Cached("b", style), nullptr);
}

TEST(TextRendererTest, ThePixelBudgetDropsTheOldestPicturesButNeverTheNewest) {
    TextStyle style;
    const auto probe = Text().Render("on1", style);
    ASSERT_NE(probe, nullptr);
    // The budget counts width times height, so the size of one picture lets the cases below be
    // stated in whole pictures.
    const long picture = static_cast<long>(probe->width) * probe->height;
    // A budget of 1 is smaller than any of these pictures, yet the newest stays. Two and a half
    // pictures' worth keeps 2, and ten pictures' worth keeps all 3.
    const struct {
        long budget;
        std::size_t kept;
    } cases[] = {{1, 1}, {picture * 2 + picture / 2, 2}, {picture * 10, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.budget);
        // The entry limit of 100 is far out of reach, so only the pixel budget can cause an
        // eviction.
        TextRenderer text(RenderEnvironment::renderer(), Fonts(), 100, c.budget);
        // Pictures of one size: digits are all as wide.
        for (const char* digit : {"1", "2", "3"}) text.Render(std::string("on") + digit, style);
        EXPECT_EQ(text.CacheSize(), c.kept);
        EXPECT_NE(text.Cached("on3", style), nullptr);
    }
}

// Ink pixels per column, which does not depend on where a run sits vertically.
std::vector<int> ColumnInk(const SDL_Surface& s, int from, int count) {
    // A pixel counts as ink when its alpha is above 64, which leaves out faint edges. Columns are
    // read without a bounds check, so from + count must not exceed the width of the surface.
    std::vector<int> columns;
    for (int x = from; x < from + count; ++x) {
        int ink = 0;
        for (int y = 0; y < s.h; ++y)
            ink += (static_cast<const std::uint32_t*>(s.pixels)[y * s.pitch / 4 + x] >> 24) > 64;
        columns.push_back(ink);
    }
    return columns;
}

int Difference(const std::vector<int>& a, const std::vector<int>& b) {
    int sum = 0;
    // Only the columns both have are compared. Equal profiles give 0, and each pixel more or less
    // in a column adds 1.
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) sum += std::abs(a[i] - b[i]);
    return sum;
}

TEST(TextRendererTest, ArabicLinesRunRightToLeft) {
    // Read right to left, digits after an Arabic word stand to the left of it.
    TextStyle style;
    style.size = 30;
    const std::string word = "مرحبا";
    SurfacePtr wordOnly = Text().RenderSurface(word, style);
    SurfacePtr digits = Text().RenderSurface("123", style);
    // The word comes first in the string, so in a right-to-left line it belongs at the right end
    // with the digits on its left.
    SurfacePtr line = Text().RenderSurface(word + " 123", style);
    ASSERT_TRUE(wordOnly && digits && line);
    // Makes sure both slices below lie inside the line: the start of the right one, line width
    // minus word width, cannot be negative.
    ASSERT_GE(line->w, wordOnly->w + digits->w);
    const std::vector<int> left = ColumnInk(*line, 0, digits->w);
    const std::vector<int> right = ColumnInk(*line, line->w - wordOnly->w, wordOnly->w);
    // The left end must resemble the digits drawn alone more than it resembles the word. Comparing
    // the two differences avoids needing an exact match.
    EXPECT_LT(Difference(left, ColumnInk(*digits, 0, digits->w)),
              Difference(left, ColumnInk(*wordOnly, 0, digits->w)));
    // The right end may differ from the word drawn alone by less than a quarter of the word's ink,
    // which allows for small shifts in placement.
    EXPECT_LT(Difference(right, ColumnInk(*wordOnly, 0, wordOnly->w)) * 4,
              Surfaces::CountInk(*wordOnly));
}

}  // namespace
}  // namespace engine
