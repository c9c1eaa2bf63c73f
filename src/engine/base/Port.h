#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

namespace detail {

// One interface's registration: the implementation and the token of the handle that set it.
struct PortSlot {
    explicit PortSlot(const std::type_info& type);
    void* implementation = nullptr;
    std::uint64_t token = 0;
    std::string name;
};

void ReportUnregistered(const PortSlot& slot);

}  // namespace detail

// Keeps an implementation registered while it lives; dropping it (or the owner that holds it
// as a member) unregisters it, so no pointer outlives its owner.
class [[nodiscard]] PortRegistration {
public:
    PortRegistration() = default;
    PortRegistration(detail::PortSlot& slot, void* implementation);
    PortRegistration(PortRegistration&& other) noexcept;
    PortRegistration& operator=(PortRegistration&& other) noexcept;
    PortRegistration(const PortRegistration&) = delete;
    PortRegistration& operator=(const PortRegistration&) = delete;
    ~PortRegistration();

    // Unregisters now, unless a later registration or a reset took the interface over.
    void Reset();

private:
    detail::PortSlot* m_Slot = nullptr;
    std::uint64_t m_Token = 0;
};

// The registry through which a lower layer reaches the implementation of an interface it
// declares: the owner above registers itself at the composition root. A use without one is
// an error, logged with the interface's name, never a silent no-op.
template <class T>
class Port {
public:
    // The latest registration wins until its handle goes.
    static PortRegistration Register(T& implementation) {
        return PortRegistration(Slot(), static_cast<void*>(&implementation));
    }

    // For an owner that lives as long as the program (a singleton): the registry keeps the
    // handle until the next registration or reset.
    static void RegisterForProgram(T& implementation) { Kept() = Register(implementation); }

    // The registered implementation; nullptr, with the error logged, when there is none.
    static T* Get() {
        detail::PortSlot& slot = Slot();
        if (slot.implementation == nullptr) detail::ReportUnregistered(slot);
        return static_cast<T*>(slot.implementation);
    }

    static bool IsRegistered() { return Slot().implementation != nullptr; }

private:
    static PortRegistration& Kept() {
        static PortRegistration kept;
        return kept;
    }

    static detail::PortSlot& Slot() {
        // Never destroyed: handles held by objects that outlive static destruction still
        // find it.
        static detail::PortSlot& slot = *new detail::PortSlot(typeid(T));
        return slot;
    }
};

// Every interface of the registry at once.
class Ports {
public:
    using UnregisteredHook = std::function<void(std::string_view message)>;

    // Forgets every registration (tests start from none).
    static void ResetAll();
    // Called after the error of a use without registration, with the logged text; the test
    // support fails the running test with it. Returns the hook it replaces.
    static UnregisteredHook SetUnregisteredHook(UnregisteredHook hook);
};

}  // namespace engine
