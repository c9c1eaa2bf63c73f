#pragma once

#include <string_view>

// One public field of a record as it appears in JSON: member name and field.
template <class R, class T>
struct JsonField {
    std::string_view name;
    T R::*member;
};

// Spelled out for compilers without deduction from aggregate initialisation (clang 14).
template <class R, class T>
JsonField(std::string_view, T R::*) -> JsonField<R, T>;

// Specialised per record with `static constexpr auto list = std::make_tuple(JsonField{...},
// ...)` in declaration order, which is also the member order of the written JSON. A
// specialisation may add `static std::optional<std::string> Check(const R&)` for rules
// that span fields; a fault it reports makes the record unreadable.
template <class R>
struct JsonFields;

template <class R>
concept JsonRecord = requires {
    JsonFields<R>::list;
};
