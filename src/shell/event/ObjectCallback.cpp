/*
 * Carries out the list work behind a multicast callback: calling, appending, removing and
 * comparing entries in order. Removal works either by a matching run of entries or by target, and
 * both leave the other entries in their order.
 */
#include "shell/event/ObjectCallback.h"

#include <algorithm>

#include "data/Debug.h"

namespace Zunik::Event {

std::string ToText(const EventArg& arg) {
    return std::visit(
        [](const auto& value) -> std::string {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return {};
            } else {
                return Debug::ToText(value);
            }
        },
        arg);
}

// Walks the live list, so a callback must not change this same object while it runs; the bus calls
// a copy for that reason.
void ObjectCallback::operator()(const ObjectArray& data) const {
    for (const Entry& entry : entries_) entry.call(data);
}

void ObjectCallback::Append(const ObjectCallback& other) {
    entries_.insert(entries_.end(), other.entries_.begin(), other.entries_.end());
}

void ObjectCallback::RemoveLast(const ObjectCallback& other) {
    const std::size_t n = other.entries_.size();
    // A longer `other` can't match, and the unsigned subtraction below would wrap around.
    if (n == 0 || n > entries_.size()) return;
    // Searches from the back. With 5 entries and n = 2, start is set to 4 and lowered to 3 before
    // the first comparison, which covers entries 3 and 4.
    for (std::size_t start = entries_.size() - n + 1; start-- > 0;) {
        bool match = true;
        for (std::size_t i = 0; i < n && match; ++i) {
            match = entries_[start + i].SameAs(other.entries_[i]);
        }
        if (match) {
            entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(start),
                           entries_.begin() + static_cast<std::ptrdiff_t>(start + n));
            return;
        }
    }
}

void ObjectCallback::RemoveTarget(const void* target) {
    // Free functions are stored with a null target, so passing nullptr takes out all of them.
    std::erase_if(entries_, [target](const Entry& entry) { return entry.target == target; });
}

bool ObjectCallback::operator==(const ObjectCallback& other) const {
    return std::equal(entries_.begin(), entries_.end(), other.entries_.begin(),
                      other.entries_.end(),
                      [](const Entry& a, const Entry& b) { return a.SameAs(b); });
}

}  // namespace Zunik::Event
