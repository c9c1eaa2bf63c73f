/*
 * Turns UTF-8 into code points and back, sorts code points into scripts and character classes, and
 * breaks text into lines. Wrap cuts the text at newlines, then WrapParagraph cuts each paragraph
 * into pieces that must stay whole and fills lines with them greedily. The caller's measure
 * function decides what fits, so no font is needed here. Nothing is kept between calls.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

namespace engine::TextLayout {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool InRange(char32_t c, char32_t lo, char32_t hi) {
    return c >= lo && c <= hi;
}

// Characters that may stand alone on either side of a line break in Chinese and Japanese.
bool IsIdeographicBreakable(char32_t c) {
    // Hangul is left out, so Korean text breaks at its spaces and not between syllables.
    const Script s = ScriptOf(c);
    return s == Script::Han || s == Script::Kana || InRange(c, 0x3000, 0x303F) ||
           InRange(c, 0xFF00, 0xFFEF);
}

// Closing punctuation and small kana must not begin a line.
bool NoBreakBefore(char32_t c) {
    // The ASCII marks are listed too, so a break is refused before them even after a space.
    static constexpr std::u32string_view kChars =
        U"、。，．！？：；）」』】〉》〕｝ー…‥・ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.!?:;)"
        U"]}%";
    return kChars.find(c) != std::u32string_view::npos || IsCombining(c);
}

// Opening brackets must not end a line.
bool NoBreakAfter(char32_t c) {
    static constexpr std::u32string_view kChars = U"（「『【〈《〔｛([{";
    return kChars.find(c) != std::u32string_view::npos;
}

// The prohibitions are tested first and win over the other two rules. A break at spaces comes
// after the last one, so spaces stay at the end of the piece before them, where TrimEnd can drop
// them.
bool BreakBetween(char32_t before, char32_t after) {
    if (NoBreakBefore(after) || NoBreakAfter(before)) return false;
    if (IsSpace(before) && !IsSpace(after)) return true;
    return IsIdeographicBreakable(before) || IsIdeographicBreakable(after);
}

// The result is a view into the argument, so it must be copied before that string changes;
// WrapParagraph does so with emplace_back ahead of clear.
std::u32string_view TrimEnd(std::u32string_view s) {
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

void WrapParagraph(std::u32string_view paragraph, int maxWidth, const MeasureFn& measure,
                   std::vector<std::u32string>& lines) {
    // Pieces that stay together; a break may follow each of them.
    std::vector<std::u32string_view> pieces;
    std::size_t start = 0;
    // "ab cd" becomes "ab " and "cd". An empty paragraph gives no pieces.
    for (std::size_t i = 1; i <= paragraph.size(); ++i)
        if (i == paragraph.size() || BreakBetween(paragraph[i - 1], paragraph[i])) {
            pieces.push_back(paragraph.substr(start, i - start));
            start = i;
        }

    std::u32string line;
    // Trailing spaces are not measured, so a word that fits exactly is not pushed down by the
    // space after it.
    auto fits = [&](std::u32string_view candidate) {
        return measure(TrimEnd(candidate)) <= maxWidth;
    };
    for (std::u32string_view piece : pieces) {
        // The whole line is measured again with the new piece, because shaping can make the joined
        // width differ from the sum of the parts.
        std::u32string candidate = line + std::u32string(piece);
        if (fits(candidate)) {
            line = std::move(candidate);
            continue;
        }
        // The piece does not fit behind the current text, so that line is finished and the piece
        // is tried on a line of its own.
        if (!line.empty()) {
            lines.emplace_back(TrimEnd(line));
            line.clear();
        }
        if (fits(piece)) {
            line = piece;
            continue;
        }
        // A word wider than the line: break it between characters (never before a mark),
        // keeping at least one character per line.
        for (std::size_t i = 0; i < piece.size(); ++i) {
            std::size_t end = i + 1;
            while (end < piece.size() && IsCombining(piece[end])) ++end;
            const std::u32string_view cluster = piece.substr(i, end - i);
            // The empty-line test lets one character go in even when it is wider than maxWidth;
            // without it an empty line would be emitted first.
            if (!line.empty() && !fits(line + std::u32string(cluster))) {
                lines.emplace_back(TrimEnd(line));
                line.clear();
            }
            line += cluster;
            // The loop adds 1, so this moves on to the character after the cluster.
            i = end - 1;
        }
    }
    // Runs for an empty paragraph as well, which keeps blank lines. The tail of a broken word also
    // ends up here, unless later pieces filled its line first.
    lines.emplace_back(TrimEnd(line));
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // Each code point or replacement uses up at least one byte, so this is enough room.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // A continuation byte in lead position, or a byte from 0xF8 up, gets length 0 and is
        // treated as malformed.
        const int length = b < 0x80             ? 1
                           : (b & 0xE0) == 0xC0 ? 2
                           : (b & 0xF0) == 0xE0 ? 3
                           : (b & 0xF8) == 0xF0 ? 4
                                                : 0;
        static constexpr unsigned char kLeadMask[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};
        char32_t c = b & kLeadMask[length];
        // A sequence cut off by the end of the text fails here, before the loop could read past
        // it.
        bool ok = length > 0 && i + length <= text.size();
        for (int k = 1; ok && k < length; ++k) {
            const auto cb = static_cast<unsigned char>(text[i + k]);
            ok = (cb & 0xC0) == 0x80;
            c = (c << 6) | (cb & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are malformed too.
        static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
        // The bytes C0 80 decode to 0, which is below the two-byte minimum 0x80, so they are
        // refused.
        if (ok && (c < kMin[length] || c > 0x10FFFF || InRange(c, 0xD800, 0xDFFF))) ok = false;
        if (!ok) {
            out.push_back(kReplacement);
            // Skips one byte rather than the whole sequence, so a valid character right after a
            // broken lead byte is still found. C0 80 therefore gives two replacements.
            ++i;
            continue;
        }
        out.push_back(c);
        i += length;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        // Surrogates and values past the Unicode range have no UTF-8 form, so the output stays
        // valid whatever comes in. As an example of the branches below, U+20AC takes the
        // three-byte one and becomes E2 82 AC.
        if (c > 0x10FFFF || InRange(c, 0xD800, 0xDFFF)) c = kReplacement;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// Anything outside the listed ranges is Common, including letters of scripts that have no entry in
// the enum.
Script ScriptOf(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || InRange(c, 0xC0, 0x24F) ||
        InRange(c, 0x1E00, 0x1EFF)) {
        // The multiplication and division signs sit among the accented Latin letters but belong to
        // no script.
        return c == 0xD7 || c == 0xF7 ? Script::Common : Script::Latin;
    }
    if (InRange(c, 0x400, 0x52F)) return Script::Cyrillic;
    if (InRange(c, 0x600, 0x6FF) || InRange(c, 0x750, 0x77F) || InRange(c, 0x8A0, 0x8FF) ||
        InRange(c, 0xFB50, 0xFDFF) || InRange(c, 0xFE70, 0xFEFF)) {
        // Arabic-Indic digits read left to right like ours.
        return InRange(c, 0x660, 0x669) || InRange(c, 0x6F0, 0x6F9) ? Script::Common
                                                                    : Script::Arabic;
    }
    if (InRange(c, 0x900, 0x97F) || InRange(c, 0xA8E0, 0xA8FF)) {
        return InRange(c, 0x966, 0x96F) ? Script::Common : Script::Devanagari;
    }
    if (InRange(c, 0x1100, 0x11FF) || InRange(c, 0x3130, 0x318F) || InRange(c, 0xAC00, 0xD7AF))
        return Script::Hangul;
    if (InRange(c, 0x3040, 0x30FF) || InRange(c, 0x31F0, 0x31FF) || InRange(c, 0xFF66, 0xFF9F))
        return Script::Kana;
    if (InRange(c, 0x3400, 0x4DBF) || InRange(c, 0x4E00, 0x9FFF) || InRange(c, 0xF900, 0xFAFF) ||
        InRange(c, 0x20000, 0x2FFFF))
        return Script::Han;
    return Script::Common;
}

bool IsRightToLeft(Script script) {
    return script == Script::Arabic;
}

const char* ScriptTag(Script script) {
    switch (script) {
        case Script::Latin:
            return "Latn";
        case Script::Cyrillic:
            return "Cyrl";
        case Script::Arabic:
            return "Arab";
        case Script::Devanagari:
            return "Deva";
        case Script::Hangul:
            return "Hang";
        case Script::Kana:
            // Kana covers both hiragana and katakana, and both are shaped under the hiragana tag.
            return "Hira";
        case Script::Han:
            return "Hani";
        case Script::Common:
            break;
    }
    return "Zyyy";
}

bool IsDigit(char32_t c) {
    return (c >= '0' && c <= '9') || InRange(c, 0x660, 0x669) || InRange(c, 0x6F0, 0x6F9) ||
           InRange(c, 0x966, 0x96F) || InRange(c, 0xFF10, 0xFF19);
}

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0xA0 || c == 0x3000;
}

// Includes the zero-width joiners and the variation selectors, so these too stay with the
// character before them.
bool IsCombining(char32_t c) {
    return InRange(c, 0x300, 0x36F) || InRange(c, 0x610, 0x61A) || InRange(c, 0x64B, 0x65F) ||
           c == 0x670 || InRange(c, 0x6D6, 0x6ED) || InRange(c, 0x900, 0x903) ||
           InRange(c, 0x93A, 0x94F) || InRange(c, 0x951, 0x957) || InRange(c, 0x962, 0x963) ||
           InRange(c, 0x200C, 0x200D) || InRange(c, 0x3099, 0x309A) || InRange(c, 0xFE00, 0xFE0F);
}

// Returns at least one line: empty text gives one empty line, and "a\n" gives "a" and an empty
// one. Callers may rely on that when they count the gaps between lines.
std::vector<std::u32string> Wrap(std::u32string_view text, int maxWidth, const MeasureFn& measure) {
    std::vector<std::u32string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(U'\n', start);
        std::u32string_view paragraph =
            text.substr(start, end == text.npos ? text.npos : end - start);
        // Drops the carriage return of a "\r\n" line end, which would otherwise be measured and
        // drawn.
        if (!paragraph.empty() && paragraph.back() == U'\r') paragraph.remove_suffix(1);
        if (maxWidth > 0)
            WrapParagraph(paragraph, maxWidth, measure, lines);
        else
            lines.emplace_back(paragraph);
        if (end == text.npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace engine::TextLayout
