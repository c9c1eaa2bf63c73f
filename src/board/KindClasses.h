#pragma once

#include <memory>
#include <span>

// The class that stands for each kind of a family (pieces, panels), one row per kind, so
// that a new kind is a row in its manager's table rather than a case in a switch.
template <class Kind, class Base>
struct KindClass {
    Kind type;
    std::unique_ptr<Base> (*make)();

    template <class T>
    static std::unique_ptr<Base> Make() {
        return std::make_unique<T>();
    }
};

// A new object of the kind's class; null for a kind without a row.
template <class Kind, class Base>
std::unique_ptr<Base> MakeKind(std::span<const KindClass<Kind, Base>> rows, Kind type) {
    for (const KindClass<Kind, Base>& row : rows)
        if (row.type == type) return row.make();
    return nullptr;
}
