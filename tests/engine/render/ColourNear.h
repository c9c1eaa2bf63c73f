#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "engine/render/PixelBuffer.h"

namespace engine::test {

// Colour distance per channel; the test supports that include this give the tolerance a
// default of their own.
inline ::testing::AssertionResult ColourNear(Rgba actual, Rgba expected, int tolerance) {
    const auto diff = [](std::uint8_t a, std::uint8_t b) { return std::abs(int{a} - int{b}); };
    if (diff(actual.r, expected.r) <= tolerance && diff(actual.g, expected.g) <= tolerance &&
        diff(actual.b, expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << int{actual.r} << ", " << int{actual.g} << ", " << int{actual.b}
           << "), expected (" << int{expected.r} << ", " << int{expected.g} << ", "
           << int{expected.b} << ")";
}

}  // namespace engine::test
