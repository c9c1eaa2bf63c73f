#pragma once

#include <nlohmann/json.hpp>
#include <string>

// The text forms of saved records. Members whose value is null or an empty text are left
// out; everything else is written in the order the value holds it.
class JsonLayout {
public:
    using Json = nlohmann::ordered_json;

    // One member or array element per line, one tab per nesting level, CR LF line ends,
    // "name": value with one space; empty arrays and objects as [] and {}. The stage text
    // compaction depends on exactly this layout.
    static std::string Indented(const Json& value);

    // The same content on one line without any white space between tokens.
    static std::string Compact(const Json& value);
};
