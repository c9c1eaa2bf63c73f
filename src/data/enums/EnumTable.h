#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// One entry of an enumeration's table: its value and its name as written in data files.
struct EnumEntry {
    std::int32_t value;
    std::string_view name;
};

// Specialised once per enumeration by PELORIN_DECLARE_ENUM; everything else about the
// enumeration (names, values, code positions, stepping) is derived from this table.
template <class E>
struct EnumTraits;

template <class E>
concept TabledEnum = std::is_enum_v<E> && requires {
    { EnumTraits<E>::typeName } -> std::convertible_to<std::string_view>;
    EnumTraits<E>::entries;
};

#define PELORIN_ENUM_CONSTANT(name, value) name = value,
#define PELORIN_ENUM_ENTRY(name, value) EnumEntry{value, #name},

// Declares `enum class Type : std::int32_t` from an X-macro list of (name, value) pairs,
// together with its table.
#define PELORIN_DECLARE_ENUM(Type, LIST)                                                      \
    enum class Type : std::int32_t { LIST(PELORIN_ENUM_CONSTANT) };                           \
    template <>                                                                               \
    struct EnumTraits<Type> {                                                                 \
        static constexpr std::string_view typeName = #Type;                                   \
        static constexpr auto entries = std::to_array<EnumEntry>({LIST(PELORIN_ENUM_ENTRY)}); \
    };

// Look-ups over an enumeration's table.
class EnumTable {
public:
    // The entries in declaration order.
    template <TabledEnum E>
    static constexpr std::span<const EnumEntry> Entries() {
        return EnumTraits<E>::entries;
    }

    template <TabledEnum E>
    static constexpr std::size_t Count() {
        return EnumTraits<E>::entries.size();
    }

    template <TabledEnum E>
    static constexpr std::string_view TypeName() {
        return EnumTraits<E>::typeName;
    }

    // Index of the value in declaration order, or none for a value the table does not name.
    template <TabledEnum E>
    static constexpr std::optional<std::size_t> DeclarationIndex(E value) {
        const auto& entries = EnumTraits<E>::entries;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].value == static_cast<std::int32_t>(value)) return i;
        }
        return std::nullopt;
    }

    template <TabledEnum E>
    static constexpr std::optional<std::string_view> NameOf(E value) {
        auto index = DeclarationIndex(value);
        if (!index) return std::nullopt;
        return EnumTraits<E>::entries[*index].name;
    }

    template <TabledEnum E>
    static constexpr std::optional<E> FromName(std::string_view name) {
        for (const EnumEntry& entry : EnumTraits<E>::entries) {
            if (entry.name == name) return static_cast<E>(entry.value);
        }
        return std::nullopt;
    }

    // The value when the table names it.
    template <TabledEnum E>
    static constexpr std::optional<E> FromValue(std::int64_t value) {
        for (const EnumEntry& entry : EnumTraits<E>::entries) {
            if (entry.value == value) return static_cast<E>(entry.value);
        }
        return std::nullopt;
    }

    // The entries sorted by ascending signed value: entry i has code position i.
    template <TabledEnum E>
    static constexpr std::span<const EnumEntry> ByCodePosition() {
        return sorted<E>;
    }

    template <TabledEnum E>
    static constexpr std::optional<std::size_t> CodePosition(E value) {
        const auto& order = sorted<E>;
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (order[i].value == static_cast<std::int32_t>(value)) return i;
        }
        return std::nullopt;
    }

    template <TabledEnum E>
    static constexpr std::optional<E> FromCodePosition(std::size_t position) {
        const auto& order = sorted<E>;
        if (position >= order.size()) return std::nullopt;
        return static_cast<E>(order[position].value);
    }

private:
    template <TabledEnum E>
    static constexpr auto SortByValue() {
        auto order = EnumTraits<E>::entries;
        std::sort(order.begin(), order.end(),
                  [](const EnumEntry& a, const EnumEntry& b) { return a.value < b.value; });
        return order;
    }

    template <TabledEnum E>
    static constexpr auto sorted = SortByValue<E>();
};
