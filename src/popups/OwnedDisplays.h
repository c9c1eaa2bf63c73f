#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Countdown texts handed to screens. Each display belongs to a component and is dropped
// once that component is destroyed, so no callback outlives the screen it writes to.
class OwnedDisplays {
public:
    using Display = std::function<void(const std::string&)>;

    // Adds a display of `owner`, replacing the one it had.
    void Add(const engine::Component& owner, Display display);
    void Remove(const engine::Component& owner);
    void Clear() { m_Entries.clear(); }
    bool empty() const { return m_Entries.empty(); }
    void Raise(const std::string& text);

private:
    struct Entry {
        engine::Ref<const engine::Component> owner;
        Display display;
    };
    void DropDead();

    std::vector<Entry> m_Entries;
};
