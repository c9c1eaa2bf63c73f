#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

// What the pool copies: a template has a name, by which its pool is found, and fills a new
// object with the template's children and components.
struct PoolTemplate {
    std::string name;
    std::function<void(engine::GameObject&)> build;
    // Restore_All leaves the copies of this template in place: they serve the whole run,
    // not one stage.
    bool keptByRestoreAll = false;
};
