/*
 * Holds the parts of JsonCodec that do not depend on the target type: the range check for
 * integers, the array check and the texts of faults. The templates in the header call these and
 * let the JsonReadError pass up.
 */
#include "data/json/JsonCodec.h"

std::string JsonCodec::Describe(const Json& json) {
    // Containers are not written out: they may be nested arbitrarily deep.
    if (json.is_array()) return json.empty() ? "[]" : "[...]";
    if (json.is_object()) return json.empty() ? "{}" : "{...}";
    constexpr std::size_t kLimit = 40;
    std::string text = json.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > kLimit) text = text.substr(0, kLimit) + "...";
    return text;
}

std::int64_t JsonCodec::ReadInteger(const Json& json, std::int64_t min, std::int64_t max) {
    // nlohmann stores a non-negative integer parsed from text as unsigned. It is compared before
    // the cast, because a value above the signed 64-bit maximum would turn negative; 300 read for
    // an 8-bit unsigned field fails here against 255.
    if (json.is_number_unsigned()) {
        auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(max)) {
            throw JsonReadError(Describe(json) + " is out of range");
        }
        return static_cast<std::int64_t>(value);
    }
    if (!json.is_number_integer()) throw JsonReadError(Describe(json) + " is not an integer");
    auto value = json.get<std::int64_t>();
    if (value < min || value > max) throw JsonReadError(Describe(json) + " is out of range");
    return value;
}

void JsonCodec::RequireArray(const Json& json) {
    if (!json.is_array()) throw JsonReadError(Describe(json) + " is not an array");
}

void JsonCodec::ThrowNotEnum(const Json& json, std::string_view typeName) {
    throw JsonReadError(Describe(json) + " is not a " + std::string(typeName));
}
