/*
 * Turns a sprite name into the description a placeholder picture is drawn from. Parse lowercases
 * the name once, matches it against ordered patterns for the kind, and splits it into words for
 * the tint and the muted flag. The label is built from the name as spelled, so its letter case
 * survives. Results depend on nothing but the arguments and constant tables, so equal names give
 * equal descriptions.
 */
#include "engine/render/PlaceholderName.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

using Kind = PlaceholderName::Kind;

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}
bool Contains(std::string_view s, std::string_view part) {
    return s.find(part) != s.npos;
}

// False for an empty token. The cast matters because std::isdigit is undefined for negative char
// values, which non-ASCII bytes can give.
bool IsNumber(std::string_view token) {
    return !token.empty() && std::all_of(token.begin(), token.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
    });
}

// Expects h in [0, 360) and s and v in 0 to 1. The hue's sector picks which channel gets c and
// which gets x; m lifts all three so the largest equals v. For h 30, s 0.55, v 0.85: c is 0.4675,
// x 0.234 and m 0.3825, giving about (0.85, 0.62, 0.38).
Color FromHsv(float h, float s, float v) {
    const float c = v * s;
    const float x = c * (1 - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1));
    const float m = v - c;
    float r = 0, g = 0, b = 0;
    if (h < 60)
        r = c, g = x;
    else if (h < 120)
        r = x, g = c;
    else if (h < 180)
        g = c, b = x;
    else if (h < 240)
        g = x, b = c;
    else if (h < 300)
        r = x, b = c;
    else
        r = c, b = x;
    return {r + m, g + m, b + m, 1};
}

// Expects a lowercase name. The first match wins, so the order of the tests is part of the rule:
// "btn_star" is a button, "icon_coin" a coin and "progress_bar_bg" a gauge.
Kind KindOf(std::string_view lower) {
    if (Contains(lower, "particle") || StartsWith(lower, "glow") || StartsWith(lower, "fx_"))
        return Kind::Glow;
    if (StartsWith(lower, "btn") || StartsWith(lower, "button") || Contains(lower, "_btn") ||
        Contains(lower, "button"))
        return Kind::Button;
    if (Contains(lower, "gauge") || Contains(lower, "progress") || Contains(lower, "_bar") ||
        StartsWith(lower, "bar_"))
        return Kind::Gauge;
    if (StartsWith(lower, "gold_") || Contains(lower, "coin")) return Kind::Coin;
    for (std::string_view prefix : {"icon_", "count_"})
        if (StartsWith(lower, prefix)) return Kind::Icon;
    // "star", not "start".
    for (std::size_t at = lower.find("star"); at != lower.npos; at = lower.find("star", at + 1))
        if (at + 4 == lower.size() || lower[at + 4] != 't') return Kind::Star;
    for (std::string_view part : {"ticket", "box", "character", "charactor"})
        if (Contains(lower, part)) return Kind::Icon;
    // These short parts also turn up inside longer names, so they are tested last: "btn_back" has
    // to stay a button and "icon_board" an icon.
    for (std::string_view part : {"frame", "popup", "bg", "back", "board", "base", "window"})
        if (Contains(lower, part)) return Kind::Frame;
    return Kind::Tile;
}

}  // namespace

std::string PlaceholderName::Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::vector<std::string> PlaceholderName::Tokens(std::string_view s) {
    std::vector<std::string> tokens;
    std::string current;
    for (char c : s) {
        if (c == '_' || c == ' ' || c == '-' || c == '/') {
            // Runs of separators yield no empty words: "a__b" gives two. The clear that follows
            // puts the moved-from string back into a known state.
            if (!current.empty()) tokens.push_back(std::move(current));
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) tokens.push_back(std::move(current));
    return tokens;
}

// For example, "btn_red_Start_01" loses "btn" as prefix and "red" as colour word, and "01" becomes
// "1", leaving "Start 1".
std::string PlaceholderName::Label(std::string_view name, std::string_view prefix) {
    static constexpr std::array<std::string_view, 4> kPrefixes = {"btn", "button", "icon", "count"};
    std::vector<std::string> tokens = Tokens(name);
    // A prefix standing alone is kept, since dropping it would leave nothing to show.
    if (tokens.size() > 1) {
        const std::string first = Lower(tokens.front());
        if (first == Lower(prefix) ||
            std::find(kPrefixes.begin(), kPrefixes.end(), first) != kPrefixes.end())
            tokens.erase(tokens.begin());
    }
    // Colour words choose the picture's colour; they need not be spelled out on it too.
    static constexpr std::array<std::string_view, 8> kColourWords = {
        "red", "yellow", "green", "blue", "purple", "orange", "pink", "gold"};
    // The count is taken after the prefix is gone, so "btn_gold" keeps "gold" as its label.
    if (tokens.size() > 1)
        std::erase_if(tokens, [](const std::string& token) {
            return std::find(kColourWords.begin(), kColourWords.end(), Lower(token)) !=
                   kColourWords.end();
        });
    std::string label;
    for (std::string& token : tokens) {
        if (IsNumber(token)) {
            // "007" becomes "7"; a token of zeros alone has no other digit to start from and
            // becomes "0".
            const std::size_t nonZero = token.find_first_not_of('0');
            token = nonZero == std::string::npos ? "0" : token.substr(nonZero);
        }
        if (!label.empty()) label.push_back(' ');
        label += token;
    }
    // A name made only of colour words, such as "red_blue", has lost them all by now and is shown
    // whole.
    return label.empty() ? std::string(name) : label;
}

Color PlaceholderName::TintOf(std::string_view name, std::span<const NamedColor> extra) {
    static const NamedColor kNamed[] = {
        {"red", Color::FromBytes(229, 72, 77)},     {"yellow", Color::FromBytes(245, 200, 40)},
        {"green", Color::FromBytes(72, 190, 60)},   {"blue", Color::FromBytes(40, 140, 230)},
        {"purple", Color::FromBytes(160, 90, 220)}, {"orange", Color::FromBytes(250, 150, 30)},
        {"pink", Color::FromBytes(250, 130, 190)},  {"white", Color::FromBytes(235, 235, 240)},
        {"black", Color::FromBytes(50, 50, 60)},    {"gray", Color::FromBytes(140, 140, 150)},
        {"grey", Color::FromBytes(140, 140, 150)},  {"gold", Color::FromBytes(240, 185, 40)},
        {"brown", Color::FromBytes(150, 100, 60)},  {"sky", Color::FromBytes(110, 200, 245)},
    };
    const std::string lower = Lower(name);
    // The order of words in the name decides, not the order of the table: "blue_red" is blue.
    // Whole words are compared in lower case, so "redbox" names no colour and `extra` words must
    // be lowercase to match.
    for (const std::string& token : Tokens(lower)) {
        for (const NamedColor& named : extra)
            if (token == named.word) return named.color;
        for (const NamedColor& named : kNamed)
            if (token == named.word) return named.color;
    }
    // FNV-1a: a stable colour per name, so the same name always looks the same.
    std::uint32_t hash = 2166136261u;
    // The unsigned product wraps at 32 bits as the hash intends. Hashing the lowercase form gives
    // "Box" and "box" one colour.
    for (char c : lower) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return FromHsv(static_cast<float>(hash % 360), 0.55f, 0.85f);
}

PlaceholderName PlaceholderName::Parse(std::string_view spriteName) {
    const std::string lower = Lower(spriteName);
    PlaceholderName out;
    out.kind = KindOf(lower);
    out.tint = TintOf(lower);
    for (const std::string& token : Tokens(lower))
        if (token == "gray" || token == "grey") out.muted = true;
    out.label = out.kind == Kind::Coin ? "G" : Label(spriteName);
    return out;
}

}  // namespace engine
