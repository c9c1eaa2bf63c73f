/*
 * Checks EffectManager::GetColor against a table: codes 0 to 6 give their colour silently, while 7
 * and -3 fall back to opaque white and log one error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/effects/EffectManager.h"
#include "engine/base/Log.h"

namespace {

TEST(EffectManagerTest, GetColorTableAndUnknownColours) {
    struct Case {
        int color;
        Color32 expected;
        bool logged;
    };
    const std::vector<Case> cases = {
        {0, {255, 255, 255, 255}, false}, {1, {253, 98, 101, 255}, false},
        {2, {250, 209, 36, 255}, false},  {3, {89, 223, 40, 255}, false},
        {4, {0, 185, 227, 255}, false},   {5, {243, 97, 239, 255}, false},
        {6, {255, 167, 9, 255}, false},   {7, {255, 255, 255, 255}, true},
        {-3, {255, 255, 255, 255}, true},
    };
    std::vector<std::string> errors;
    // The listener writes into errors by reference, so it has to be removed before that vector
    // goes out of scope.
    const int listener =
        engine::Log::AddListener([&](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.color);
        errors.clear();
        EXPECT_EQ(EffectManager::GetColor(static_cast<ColorType>(c.color)), c.expected);
        // Code 0 is white as well, so the log count is what tells it from an unknown code.
        EXPECT_EQ(errors.size(), c.logged ? 1u : 0u);
    }
    engine::Log::RemoveListener(listener);
}

}  // namespace
