/*
 * Turns the text of a clip list into name and kind pairs, one line at a time. Both fields are
 * trimmed, the kind is looked up in a fixed table, and accepted names are remembered to catch
 * repeats. The first bad line ends the parse and drops the clips gathered so far, so the caller
 * gets the whole list or nothing.
 */
#include "ClipList.h"

#include <array>
#include <set>
#include <string_view>
#include <utility>

namespace soundgen {
namespace {

constexpr std::array<std::pair<std::string_view, Kind>, 10> kKinds{{
    {"click", Kind::Click},
    {"crack", Kind::Crack},
    {"pop", Kind::Pop},
    {"chime", Kind::Chime},
    {"whoosh", Kind::Whoosh},
    {"fanfare", Kind::Fanfare},
    {"lament", Kind::Lament},
    {"boom", Kind::Boom},
    {"zap", Kind::Zap},
    {"music", Kind::Music},
}};

// The result is a view into the caller's text, valid only while that text is unchanged. Stripping
// '\r' lets lists with Windows line ends parse the same.
std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::optional<Kind> kindNamed(std::string_view name) {
    for (const auto& [text, kind] : kKinds) {
        if (text == name) return kind;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<ClipSpec>> ParseClipList(std::istream& in, std::string& error) {
    std::vector<ClipSpec> clips;
    std::set<std::string, std::less<>> seen;
    std::string line;
    // Skipped lines are counted too, so the number in an error matches the line in the file.
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string_view text = trim(line);
        if (text.empty() || text.front() == '#') continue;
        const auto comma = text.find(',');
        // Without a comma this takes the whole line as the name and the kind stays empty, so a
        // bare "door" is reported as an unknown kind.
        const std::string_view name = trim(text.substr(0, comma));
        const std::string_view kindText =
            comma == std::string_view::npos ? std::string_view{} : trim(text.substr(comma + 1));
        const std::string where = "line " + std::to_string(number) + ": ";
        if (name.empty() || name.find_first_of("/\\") != std::string_view::npos ||
            name.starts_with('.')) {
            error = where + "bad clip name \"" + std::string(name) + "\"";
            return std::nullopt;
        }
        const std::optional<Kind> kind = kindNamed(kindText);
        if (!kind) {
            error = where + "unknown kind \"" + std::string(kindText) + "\"";
            return std::nullopt;
        }
        if (!seen.emplace(name).second) {
            error = where + "clip \"" + std::string(name) + "\" listed twice";
            return std::nullopt;
        }
        clips.push_back(ClipSpec{std::string(name), *kind});
    }
    return clips;
}

}  // namespace soundgen
