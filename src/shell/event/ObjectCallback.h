#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

namespace Zunik::Event {

// One element of an event's data.
using EventArg = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
using ObjectArray = std::vector<EventArg>;

// The text of an element as the bus logs it; an empty element gives the empty text.
std::string ToText(const EventArg& arg);

// A multicast callback taking an object array: a list of (target, method) entries, called
// in list order. Two entries are equal when they have the same target and the same method.
class ObjectCallback {
public:
    ObjectCallback() = default;

    template <class T>
    ObjectCallback(T* target, void (T::*method)(const ObjectArray&)) {
        static_assert(sizeof method <= sizeof(MethodKey));
        Entry entry{target, std::type_index(typeid(method)), {}, nullptr};
        std::memcpy(entry.method.data(), &method, sizeof method);
        entry.call = [target, method](const ObjectArray& data) { (target->*method)(data); };
        entries_.push_back(std::move(entry));
    }

    explicit ObjectCallback(void (*function)(const ObjectArray&)) {
        Entry entry{nullptr, std::type_index(typeid(function)), {}, function};
        std::memcpy(entry.method.data(), &function, sizeof function);
        entries_.push_back(std::move(entry));
    }

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    const void* TargetAt(std::size_t index) const { return entries_[index].target; }

    void operator()(const ObjectArray& data) const;

    // Appends the entries of `other`.
    void Append(const ObjectCallback& other);
    // Takes out the last contiguous run of entries equal to all of `other`'s; nothing when
    // there is none.
    void RemoveLast(const ObjectCallback& other);
    // Takes out every entry whose target is `target`.
    void RemoveTarget(const void* target);

    bool operator==(const ObjectCallback& other) const;

private:
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Entry {
        const void* target = nullptr;
        std::type_index methodType;
        MethodKey method{};
        std::function<void(const ObjectArray&)> call;

        bool SameAs(const Entry& other) const {
            return target == other.target && methodType == other.methodType &&
                   method == other.method;
        }
    };

    std::vector<Entry> entries_;
};

}  // namespace Zunik::Event
