#include <gtest/gtest.h>

#include <string>

#include "engine/base/Port.h"

namespace {

// Every test starts with no interface registered, and a use of one that its fixture did not
// register fails the test instead of quietly doing nothing.
class PortTestListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*info*/) override {
        engine::Ports::ResetAll();
        engine::Ports::SetUnregisteredHook(
            [](std::string_view message) { ADD_FAILURE() << message; });
    }
    void OnTestEnd(const testing::TestInfo& /*info*/) override { engine::Ports::ResetAll(); }
};

const bool installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new PortTestListener);
    return true;
}();

}  // namespace
