/*
 * Loads a JSON table and hands back its entry array, or logs and returns none, and checks scores
 * for the template reader.
 */
#include "board/TemplateTable.h"

#include <fstream>
#include <sstream>

#include "engine/io/Resources.h"

std::optional<TemplateTable::Json> TemplateTable::Entries(const Source& source, std::string* file) {
    const std::filesystem::path path = engine::Resources::PathOf(source.resourceName, ".json");
    *file = path.string();
    const std::string who(source.who);
    const std::string noun(source.noun);
    std::ifstream in(path);
    if (!in) {
        Debug::LogError(who + ": cannot read the " + noun + " templates " + *file);
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Parsing without exceptions gives a discarded value on bad text; that is no object, so it
    // ends in the broken-table branch, as an empty file does.
    Json doc = Json::parse(text.str(), nullptr, false);
    const auto list = doc.is_object() ? doc.find(source.list) : doc.end();
    if (!doc.is_object() || list == doc.end() || !list->is_array()) {
        Debug::LogError(who + ": broken " + noun + " template table " + *file);
        return std::nullopt;
    }
    return std::move(*list);
}

// A score out of range is replaced, not clamped: 10001 and -1 both give 0.
int TemplateTable::Score(int score, std::string_view member, const std::string& where) {
    if (score >= 0 && score <= kMaxScore) return score;
    Debug::LogError(where + ": " + std::string(member) + " = " + std::to_string(score) +
                    " is out of range 0.." + std::to_string(kMaxScore) + "; 0 is used");
    return 0;
}
