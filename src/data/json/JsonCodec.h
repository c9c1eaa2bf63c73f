/*
 * Turns C++ values into JSON and back by picking a branch at compile time from the value's type
 * and recursing through sequences, string maps and records down to booleans, texts, integers and
 * enumerations. Records are walked through the tuple in JsonFields, so a new record needs a table
 * and no code here. While reading, a fault travels up as a JsonReadError, and the levels it passes
 * put their path segments in front. FromJsonEachMember ends that journey at the outermost record's
 * members and reports the fault instead of throwing it.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "data/enums/EnumTable.h"
#include "data/json/JsonFields.h"
#include "data/json/JsonReadError.h"

// Conversion between records with a JsonFields table and JSON values: members in
// declaration order, enumerations by name, integers strictly (no fractions, no texts, in
// range). Reading keeps a field's default when its member is missing or null and throws
// JsonReadError for anything else that does not fit.
class JsonCodec {
public:
    using Json = nlohmann::ordered_json;

    template <class T>
    static Json ToJson(const T& value) {
        // bool is tested ahead of the integers because std::is_integral_v<bool> is true; in the
        // integer branch, true would be written as 1.
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
            return Json(value);
        } else if constexpr (std::is_integral_v<T>) {
            return Json(static_cast<std::int64_t>(value));
        } else if constexpr (TabledEnum<T>) {
            auto name = EnumTable::NameOf(value);
            if (name) return Json(std::string(*name));
            // A value without a name in the table is written as its number, so it is not lost;
            // ReadEnum takes integers as well as names.
            return Json(static_cast<std::int64_t>(value));
        } else if constexpr (IsSequence<T>::value) {
            // Starting from an explicit array makes an empty sequence come out as []; a
            // default-constructed Json would stay null.
            Json array = Json::array();
            for (const auto& element : value) array.push_back(ToJson(element));
            return array;
        } else if constexpr (IsStringMap<T>::value) {
            Json object = Json::object();
            for (const auto& [key, element] : value) object[key] = ToJson(element);
            return object;
        } else {
            static_assert(JsonRecord<T>, "no JSON form for this type");
            Json object = Json::object();
            std::apply(
                [&](const auto&... field) {
                    ((object[std::string(field.name)] = ToJson(value.*(field.member))), ...);
                },
                JsonFields<T>::list);
            return object;
        }
    }

    // Vectors and maps are built aside and moved in at the end, so a fault leaves the old value in
    // place. Fixed arrays and records are filled in place, and what was read ahead of the fault
    // stays changed. A caller that needs all or nothing has to read into a copy, as ReadMember
    // does.
    template <class T>
    static void FromJson(const Json& json, T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_boolean()) throw JsonReadError(Describe(json) + " is not a boolean");
            value = json.get<bool>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!json.is_string()) throw JsonReadError(Describe(json) + " is not a text");
            value = json.get<std::string>();
        } else if constexpr (std::is_integral_v<T>) {
            value = static_cast<T>(
                ReadInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        } else if constexpr (TabledEnum<T>) {
            value = ReadEnum<T>(json);
        } else if constexpr (IsStdArray<T>::value) {
            // This branch has to come before the IsSequence one, which is true for std::array too
            // but calls resize. The length must match exactly: [1,2] for an array of three fails
            // with "has 2 entries, expected 3".
            RequireArray(json);
            if (json.size() != value.size()) {
                throw JsonReadError("has " + std::to_string(json.size()) + " entries, expected " +
                                    std::to_string(value.size()));
            }
            for (std::size_t i = 0; i < value.size(); ++i) ReadElement(json[i], i, value[i]);
        } else if constexpr (IsSequence<T>::value) {
            RequireArray(json);
            T read;
            read.resize(json.size());
            for (std::size_t i = 0; i < read.size(); ++i) ReadElement(json[i], i, read[i]);
            value = std::move(read);
        } else if constexpr (IsStringMap<T>::value) {
            if (!json.is_object()) throw JsonReadError(Describe(json) + " is not an object");
            T read;
            for (const auto& [key, member] : json.items()) {
                try {
                    FromJson(member, read[key]);
                } catch (JsonReadError& error) {
                    error.Prepend("[\"" + key + "\"]");
                    throw;
                }
            }
            value = std::move(read);
        } else {
            static_assert(JsonRecord<T>, "no JSON form for this type");
            if (!json.is_object()) throw JsonReadError(Describe(json) + " is not an object");
            std::apply([&](const auto&... field) { (ReadField(json, field, value), ...); },
                       JsonFields<T>::list);
            // Check runs after the fields are read, so it sees the kept defaults of absent members
            // too. FromJsonEachMember does not call it for the outermost record, though nested
            // records pass through here.
            if constexpr (requires { JsonFields<T>::Check(value); }) {
                if (auto fault = JsonFields<T>::Check(value)) throw JsonReadError(*fault);
            }
        }
    }

    // Reads a record whose every member must be present, one member at a time: a member that
    // is missing or does not fit keeps its default and is reported to `fault` with its path;
    // the other members are still read. Returns whether every member was read.
    template <JsonRecord T>
    static bool FromJsonEachMember(const Json& json, T& value,
                                   const std::function<void(const std::string&)>& fault) {
        if (!json.is_object()) {
            fault(Describe(json) + " is not an object");
            return false;
        }
        // ReadMember stands to the left of && so that it runs for each member; with whole on the
        // left, the first fault would stop the later members from being read.
        bool whole = true;
        std::apply(
            [&](const auto&... field) {
                ((whole = ReadMember(json, field, value, fault) && whole), ...);
            },
            JsonFields<T>::list);
        return whole;
    }

    // A short text of a value for fault messages.
    static std::string Describe(const Json& json);

private:
    template <class T>
    struct IsStdArray : std::false_type {};
    template <class T, std::size_t N>
    struct IsStdArray<std::array<T, N>> : std::true_type {};

    template <class T>
    struct IsSequence : IsStdArray<T> {};
    template <class T, class A>
    struct IsSequence<std::vector<T, A>> : std::true_type {};

    template <class T>
    struct IsStringMap : std::false_type {};
    template <class V, class C, class A>
    struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};

    static std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max);
    static void RequireArray(const Json& json);
    [[noreturn]] static void ThrowNotEnum(const Json& json, std::string_view typeName);

    template <TabledEnum E>
    static E ReadEnum(const Json& json) {
        // A number with a fraction part in its text, such as 2.0, is a float to nlohmann, so it
        // matches neither branch and is refused.
        std::optional<E> read;
        if (json.is_string()) {
            read = EnumTable::FromName<E>(json.get_ref<const std::string&>());
        } else if (json.is_number_integer()) {
            read = EnumTable::FromValue<E>(json.get<std::int64_t>());
        }
        if (!read) ThrowNotEnum(json, EnumTable::TypeName<E>());
        return *read;
    }

    template <class T>
    static void ReadElement(const Json& json, std::size_t index, T& element) {
        try {
            FromJson(json, element);
        } catch (JsonReadError& error) {
            // Segments are added from the inside out: a fault in listinfo of the fourth panel
            // gathers ".listinfo", then "[3]", then ".panels". The joined path starts with a dot,
            // which JsonReadError drops from its text.
            error.Prepend("[" + std::to_string(index) + "]");
            throw;
        }
    }

    template <class R, class F>
    static bool ReadMember(const Json& object, const F& field, R& record,
                           const std::function<void(const std::string&)>& fault) {
        auto it = object.find(field.name);
        if (it == object.end() || it->is_null()) {
            fault(std::string(field.name) + " is missing");
            return false;
        }
        // Reading into a copy keeps the record's own value when FromJson throws halfway through a
        // nested record or array.
        auto read = record.*(field.member);
        try {
            FromJson(*it, read);
        } catch (JsonReadError& error) {
            error.Prepend("." + std::string(field.name));
            fault(error.what());
            return false;
        }
        record.*(field.member) = std::move(read);
        return true;
    }

    template <class R, class F>
    static void ReadField(const Json& object, const F& field, R& record) {
        auto it = object.find(field.name);
        // Absent and null are treated alike, and the record keeps what it held. This matches
        // JsonLayout, which leaves out nulls and empty texts: such a member comes back as the
        // record's default.
        if (it == object.end() || it->is_null()) return;
        try {
            FromJson(*it, record.*(field.member));
        } catch (JsonReadError& error) {
            error.Prepend("." + std::string(field.name));
            throw;
        }
    }
};

// Lets nlohmann's conversions (and so DataManager's generic operations) use the tables.
template <JsonRecord T>
void to_json(nlohmann::ordered_json& json, const T& value) {
    json = JsonCodec::ToJson(value);
}

// The constraint leaves vectors, texts and numbers to nlohmann's own conversions. Faults arrive as
// JsonReadError, which derives from std::exception and is not caught by a handler for nlohmann's
// exceptions.
template <JsonRecord T>
void from_json(const nlohmann::ordered_json& json, T& value) {
    JsonCodec::FromJson(json, value);
}
