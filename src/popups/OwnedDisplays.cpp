/*
 * Keeps at most one callback per component, in the order added, and passes a raised text to those
 * whose owner still exists.
 */
#include "popups/OwnedDisplays.h"

#include <algorithm>

void OwnedDisplays::DropDead() {
    std::erase_if(m_Entries, [](const Entry& entry) { return !entry.owner; });
}

void OwnedDisplays::Add(const engine::Component& owner, Display display) {
    Remove(owner);
    m_Entries.push_back({engine::Ref<const engine::Component>(&owner), std::move(display)});
}

void OwnedDisplays::Remove(const engine::Component& owner) {
    std::erase_if(m_Entries, [&owner](const Entry& entry) {
        return !entry.owner || entry.owner.get() == &owner;
    });
}

void OwnedDisplays::Raise(const std::string& text) {
    DropDead();
    // A display may add or remove displays: raise a copy.
    const std::vector<Entry> entries = m_Entries;
    // The owner is tested again because an earlier display in this loop may have destroyed it.
    for (const Entry& entry : entries) {
        if (entry.owner && entry.display) entry.display(text);
    }
}
