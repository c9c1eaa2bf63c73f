#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Port.h"

namespace test_support {

// While it lives, a use of an unregistered interface is recorded here instead of failing
// the test: for tests of what the safe defaults do.
class UnregisteredUse {
public:
    UnregisteredUse()
        : previous_(engine::Ports::SetUnregisteredHook(
              [this](std::string_view message) { messages_.emplace_back(message); })) {}
    ~UnregisteredUse() { engine::Ports::SetUnregisteredHook(std::move(previous_)); }
    UnregisteredUse(const UnregisteredUse&) = delete;
    UnregisteredUse& operator=(const UnregisteredUse&) = delete;

    const std::vector<std::string>& Messages() const { return messages_; }

private:
    engine::Ports::UnregisteredHook previous_;
    std::vector<std::string> messages_;
};

}  // namespace test_support
