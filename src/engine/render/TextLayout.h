#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::TextLayout {

// Malformed bytes decode to U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// The writing systems the game's eleven languages use; Common covers digits, spaces and
// punctuation shared by all of them.
enum class Script { Common, Latin, Cyrillic, Arabic, Devanagari, Hangul, Kana, Han };

Script ScriptOf(char32_t c);
bool IsRightToLeft(Script script);
// ISO 15924 tag, as the shaper wants it.
const char* ScriptTag(Script script);
bool IsDigit(char32_t c);
bool IsSpace(char32_t c);
// Marks that belong to the character before them and are never split from it.
bool IsCombining(char32_t c);

// Width in pixels of one line of text.
using MeasureFn = std::function<int(std::u32string_view)>;

// Lines of `text` split at '\n' and, when maxWidth > 0, wrapped so that no line is wider
// than maxWidth: at spaces, between Chinese and Japanese characters (not before closing
// punctuation), and between characters of a word that is too long on its own. Trailing
// spaces of wrapped lines are dropped.
std::vector<std::u32string> Wrap(std::u32string_view text, int maxWidth, const MeasureFn& measure);

}  // namespace engine::TextLayout
