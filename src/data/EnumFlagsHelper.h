/*
 * Tests, sets and clears bits of an enumeration value through its underlying integer type.
 */
#pragma once

#include <type_traits>

// Bit tests on flag enumerations.
class EnumFlagsHelper {
public:
    // One shared bit is enough: flags 4 and flag 6 give true. A flag of zero gives false.
    template <class E>
    requires std::is_enum_v<E>
    static bool IsSet(E flags, E flag) { return (Bits(flags) & Bits(flag)) != 0; }

    template <class E>
    requires std::is_enum_v<E>
    static void Set(E& flags, E flag) { flags = static_cast<E>(Bits(flags) | Bits(flag)); }

    template <class E>
    requires std::is_enum_v<E>
    static void Unset(E& flags, E flag) { flags = static_cast<E>(Bits(flags) & ~Bits(flag)); }

private:
    template <class E>
    static auto Bits(E value) {
        return static_cast<std::underlying_type_t<E>>(value);
    }
};
