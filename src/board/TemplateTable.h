#pragma once

#include <cstddef>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "data/Debug.h"
#include "data/enums/EnumTable.h"
#include "data/json/JsonCodec.h"

// Reads a template table resource {"<list>": [entry, ...]}: each entry names its kind in
// "type" and carries every member of its record. Faults are logged with the reader's name,
// the file and the entry: a member that is missing or does not fit keeps its default, an
// and an entry without a usable kind is left out.
class TemplateTable {
public:
    using Json = nlohmann::ordered_json;

    // The highest create or destroy score of a kind: scores add up over a whole stage.
    static constexpr int kMaxScore = 10000;

    struct Source {
        std::string_view resourceName;
        std::string_view list;  // "items", "panels"
        std::string_view who;   // "ItemManager"
        std::string_view noun;  // "piece", "panel"
    };

    // One template per kind that `makeable(kind)` accepts; none (logged) when the file is
    // missing or is not such a table.
    template <TabledEnum Kind, JsonRecord Obj, class Makeable>
    static std::optional<std::map<Kind, Obj>> Read(const Source& source, Makeable makeable) {
        std::string file;
        std::optional<Json> entries = Entries(source, &file);
        if (!entries) return std::nullopt;
        std::map<Kind, Obj> loaded;
        for (std::size_t i = 0; i < entries->size(); ++i) {
            const Json& entry = (*entries)[i];
            const std::string where = std::string(source.who) + ": " + file + " " +
                                      std::string(source.list) + "[" + std::to_string(i) + "]";
            const std::optional<Kind> kind = KindOf<Kind>(entry, where, source.noun);
            if (!kind) continue;
            if (!makeable(*kind)) {
                Debug::LogError(where + ": unknown " + std::string(source.noun) +
                                " kind in templates: " + KindName(*kind));
                continue;
            }
            Obj obj;
            JsonCodec::FromJsonEachMember(entry, obj, [&](const std::string& fault) {
                Debug::LogError(where + " (" + KindName(*kind) + "): " + fault +
                                "; the default is used");
            });
            obj.createScore = Score(obj.createScore, "CreateScore", where);
            obj.destoryScore = Score(obj.destoryScore, "DestoryScore", where);
            loaded[*kind] = std::move(obj);
        }
        return loaded;
    }

private:
    static std::optional<Json> Entries(const Source& source, std::string* file);
    static int Score(int score, std::string_view member, const std::string& where);

    template <TabledEnum Kind>
    static std::string KindName(Kind kind) {
        return std::string(EnumTable::NameOf(kind).value_or("?"));
    }

    template <TabledEnum Kind>
    static std::optional<Kind> KindOf(const Json& entry, const std::string& where,
                                      std::string_view noun) {
        const auto type = entry.is_object() ? entry.find("type") : entry.end();
        if (!entry.is_object() || type == entry.end()) {
            Debug::LogError(where + ": the entry names no " + std::string(noun) + " kind");
            return std::nullopt;
        }
        if (!type->is_string()) {
            Debug::LogError(where + ": type " + JsonCodec::Describe(*type) + " is not a text");
            return std::nullopt;
        }
        const std::string& name = type->get_ref<const std::string&>();
        std::optional<Kind> kind = EnumTable::FromName<Kind>(name);
        if (!kind) {
            Debug::LogError(where + ": unknown " + std::string(noun) +
                            " kind in templates: " + name);
        }
        return kind;
    }
};
