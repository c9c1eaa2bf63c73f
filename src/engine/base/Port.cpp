/*
 * Keeps one slot per interface, holding the implementation and the token of the handle that
 * registered it. A handle clears its slot only while the tokens match, so an older handle going
 * away leaves a newer registration alone.
 */
#include "engine/base/Port.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Slots are never taken off this list, so each must live as long as the program.
std::vector<detail::PortSlot*>& slots() {
    static std::vector<detail::PortSlot*> list;
    return list;
}

Ports::UnregisteredHook& hook() {
    static Ports::UnregisteredHook current;
    return current;
}

std::uint64_t NextToken() {
    // Tokens start at 1; 0 marks an empty slot or handle.
    static std::uint64_t last = 0;
    return ++last;
}

std::string Demangled(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence the deleter.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name != nullptr ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

namespace detail {

PortSlot::PortSlot(const std::type_info& type) : name(Demangled(type)) {
    slots().push_back(this);
}

void ReportUnregistered(const PortSlot& slot) {
    const std::string message = "No " + slot.name + " is registered";
    Log::Error(message);
    if (hook()) hook()(message);
}

}  // namespace detail

PortRegistration::PortRegistration(detail::PortSlot& slot, void* implementation)
    : m_Slot(&slot), m_Token(NextToken()) {
    slot.implementation = implementation;
    slot.token = m_Token;
}

PortRegistration::PortRegistration(PortRegistration&& other) noexcept
    : m_Slot(std::exchange(other.m_Slot, nullptr)), m_Token(std::exchange(other.m_Token, 0)) {}

PortRegistration& PortRegistration::operator=(PortRegistration&& other) noexcept {
    if (this != &other) {
        // Gives up the old registration first. If the incoming handle is for the same slot, the
        // slot already carries its token, so this leaves it registered.
        Reset();
        m_Slot = std::exchange(other.m_Slot, nullptr);
        m_Token = std::exchange(other.m_Token, 0);
    }
    return *this;
}

PortRegistration::~PortRegistration() {
    Reset();
}

void PortRegistration::Reset() {
    if (m_Slot != nullptr && m_Slot->token == m_Token) {
        m_Slot->implementation = nullptr;
        m_Slot->token = 0;
    }
    m_Slot = nullptr;
    m_Token = 0;
}

void Ports::ResetAll() {
    for (detail::PortSlot* slot : slots()) {
        // Handles still alive keep their old tokens, which no longer match, so their later Reset
        // does not touch the slot.
        slot->implementation = nullptr;
        slot->token = 0;
    }
}

Ports::UnregisteredHook Ports::SetUnregisteredHook(UnregisteredHook replacement) {
    return std::exchange(hook(), std::move(replacement));
}

}  // namespace engine
