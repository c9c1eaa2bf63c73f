/*
 * Writes a JSON value as text by walking it recursively and appending to one output string. Writer
 * chooses by type: objects and arrays call back into Value with the depth raised by one, other
 * values go to AppendScalar. The indented and compact forms share this walk and differ only in
 * line breaks and the space after a colon, so a change to the omission rule affects both.
 */
#include "data/json/JsonLayout.h"

#include <charconv>

namespace {

using Json = JsonLayout::Json;

// Applied to object members only; a null or empty text inside an array is kept, as leaving it out
// would shift the elements after it.
bool LeftOut(const Json& member) {
    return member.is_null() || (member.is_string() && member.get_ref<const std::string&>().empty());
}

void AppendString(std::string& out, const std::string& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "\\u00";
                    out += kHex[(c >> 4) & 0xf];
                    out += kHex[c & 0xf];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void AppendScalar(std::string& out, const Json& value) {
    // The longest 64-bit integer takes 20 characters, so both conversions below fit and their
    // error codes need no test.
    char buffer[32];
    switch (value.type()) {
        case Json::value_t::string:
            AppendString(out, value.get_ref<const std::string&>());
            break;
        case Json::value_t::boolean:
            out += value.get<bool>() ? "true" : "false";
            break;
        case Json::value_t::number_integer: {
            auto end = std::to_chars(buffer, buffer + sizeof buffer, value.get<std::int64_t>());
            out.append(buffer, end.ptr);
            break;
        }
        case Json::value_t::number_unsigned: {
            auto end = std::to_chars(buffer, buffer + sizeof buffer, value.get<std::uint64_t>());
            out.append(buffer, end.ptr);
            break;
        }
        default:
            out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
            break;
    }
}

class Writer {
public:
    Writer(std::string& out, bool indented) : out_(out), indented_(indented) {}

    void Value(const Json& value, int depth) {
        if (value.is_object()) {
            Object(value, depth);
        } else if (value.is_array()) {
            Array(value, depth);
        } else {
            AppendScalar(out_, value);
        }
    }

private:
    void Object(const Json& object, int depth) {
        bool first = true;
        for (const auto& [name, member] : object.items()) {
            if (LeftOut(member)) continue;
            // The opening brace waits for the first member that is kept, so {"a":null} becomes {}
            // and an omitted member leaves no comma behind.
            out_ += first ? "{" : ",";
            first = false;
            LineBreak(depth + 1);
            AppendString(out_, name);
            out_ += indented_ ? ": " : ":";
            Value(member, depth + 1);
        }
        if (first) {
            out_ += "{}";
            return;
        }
        LineBreak(depth);
        out_ += '}';
    }

    void Array(const Json& array, int depth) {
        if (array.empty()) {
            out_ += "[]";
            return;
        }
        bool first = true;
        for (const Json& element : array) {
            out_ += first ? "[" : ",";
            first = false;
            LineBreak(depth + 1);
            Value(element, depth + 1);
        }
        LineBreak(depth);
        out_ += ']';
    }

    void LineBreak(int depth) {
        if (!indented_) return;
        out_ += "\r\n";
        out_.append(static_cast<std::size_t>(depth), '\t');
    }

    std::string& out_;
    bool indented_;
};

}  // namespace

std::string JsonLayout::Indented(const Json& value) {
    std::string out;
    Writer(out, true).Value(value, 0);
    return out;
}

std::string JsonLayout::Compact(const Json& value) {
    std::string out;
    Writer(out, false).Value(value, 0);
    return out;
}
