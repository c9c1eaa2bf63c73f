/*
 * Checks the parts of text layout that need no font: decoding and encoding UTF-8, breaking lines,
 * and telling scripts apart. Wrap takes its width measure as a function, so a fixed width per
 * character makes each expected break countable by hand. Text goes in and comes out as UTF-8,
 * while the wrapping itself works on code points.
 */
#include <gtest/gtest.h>

#include "engine/render/TextLayout.h"

namespace engine {
namespace {

using TextLayout::DecodeUtf8;
using TextLayout::EncodeUtf8;
using TextLayout::Wrap;

// Every character 10 pixels wide.
int FixedWidth(std::u32string_view s) {
    // Counts code points, not bytes or visible letters, so a combining mark takes 10 pixels as
    // well.
    return static_cast<int>(s.size()) * 10;
}

std::vector<std::string> WrapUtf8(std::string_view text, int maxWidth) {
    std::vector<std::string> out;
    for (const auto& line : Wrap(DecodeUtf8(text), maxWidth, FixedWidth))
        out.push_back(EncodeUtf8(line));
    return out;
}

TEST(TextLayoutTest, Utf8RoundTripsAndReplacesMalformedBytes) {
    // The characters take 1, 2, 3, 3 and 4 bytes, which covers each length UTF-8 has.
    const std::string valid = "Aé한글😀";
    EXPECT_EQ(DecodeUtf8(valid), (std::u32string{U'A', 0xE9, 0xD55C, 0xAE00, 0x1F600}));
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(valid)), valid);
    // Each rejected byte gives its own U+FFFD, so a three-byte surrogate gives three. The first
    // literal is split because "\xFFb" would be read as one hex escape.
    const struct {
        const char* bytes;
        std::u32string expected;
    } malformed[] = {
        {"a\xFF"
         "b",
         U"a\uFFFDb"},                            // not a lead byte
        {"\xC3", U"\uFFFD"},                      // cut short
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong '/'
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
        {"\xE4\xB8x", U"\uFFFD\uFFFDx"},          // bad continuation
    };
    for (const auto& c : malformed) EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.bytes;
}

TEST(TextLayoutTest, WrapsByTheRulesOfEachScript) {
    // At 10 pixels a character, 75 holds seven, just enough for "one two". A width of 0 means no
    // limit, leaving only the breaks in the text. At 60, six characters of "完成しました。" would fit,
    // but that would leave "。" alone on the next line, so "た" moves down with it.
    const struct {
        const char* text;
        int maxWidth;
        std::vector<std::string> lines;
    } cases[] = {
        {"one two three", 0, {"one two three"}},
        {"one two three", 75, {"one two", "three"}},
        {"one two three", 30, {"one", "two", "thr", "ee"}},  // a word too long breaks
        {"a\nb\n\nc", 0, {"a", "b", "", "c"}},
        {"first line\r\nsecond", 100, {"first line", "second"}},
        {"ab  cd", 30, {"ab", "cd"}},  // the spaces at the break are dropped
        {"ステージクリア", 30, {"ステー", "ジクリ", "ア"}},
        {"完成しました。", 60, {"完成しまし", "た。"}},  // no line starts with "。"
        {"「はい」です", 20, {"「は", "い」", "です"}},  // brackets stay with their text
        {"다음 스테이지", 50, {"다음", "스테이지"}},     // Korean breaks at spaces
        {"नमस्ते दुनिया", 40, {"नमस्", "ते", "दुनि", "या"}},   // marks stay with their letter
    };
    for (const auto& c : cases) EXPECT_EQ(WrapUtf8(c.text, c.maxWidth), c.lines) << c.text;
}

TEST(TextLayoutTest, ScriptsOfTheGamesLanguages) {
    using TextLayout::Script;
    // Digits and spaces belong to no script: 0x663 is Common just like '7', although it lies in
    // the Arabic block.
    const struct {
        char32_t c;
        Script script;
    } cases[] = {
        {U'a', Script::Latin},   {0x142, Script::Latin},      {0x416, Script::Cyrillic},
        {0x627, Script::Arabic}, {0x915, Script::Devanagari}, {0xD55C, Script::Hangul},
        {0x30B9, Script::Kana},  {0x5B8C, Script::Han},       {U'7', Script::Common},
        {U' ', Script::Common},  {0x663, Script::Common},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextLayout::ScriptOf(c.c), c.script) << std::hex << static_cast<int>(c.c);
    EXPECT_TRUE(TextLayout::IsRightToLeft(Script::Arabic));
    EXPECT_FALSE(TextLayout::IsRightToLeft(Script::Hangul));
}

}  // namespace
}  // namespace engine
