#pragma once

#include "data/enums/EnumTable.h"

// Stepping through an enumeration's values in declaration order, wrapping at both ends.
// Only enumerations with a table can be stepped; anything else does not compile.
class Extensions {
public:
    // The value after src (the first after the last); the first for a value not declared.
    template <TabledEnum M>
    static M Next(M src) {
        const auto entries = EnumTable::Entries<M>();
        auto index = EnumTable::DeclarationIndex(src);
        if (!index) return static_cast<M>(entries.front().value);
        return static_cast<M>(entries[(*index + 1) % entries.size()].value);
    }

    // The value before src (the last before the first); the last for a value not declared.
    template <TabledEnum M>
    static M Before(M src) {
        const auto entries = EnumTable::Entries<M>();
        auto index = EnumTable::DeclarationIndex(src);
        if (!index) return static_cast<M>(entries.back().value);
        return static_cast<M>(entries[(*index + entries.size() - 1) % entries.size()].value);
    }
};
