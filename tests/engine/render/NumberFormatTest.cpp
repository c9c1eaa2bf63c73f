/*
 * Pins the text that NumberFormat makes of whole and fractional values, with comma grouping and a
 * leading minus, through tables of values and expected strings.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/render/NumberFormat.h"

namespace engine {
namespace {

// LLONG_MIN has no positive counterpart in long long, so negating it before taking its digits
// would overflow.
TEST(NumberFormatTest, N0GroupsDigitsInThrees) {
    const struct {
        long long value;
        const char* expected;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {-999, "-999"},
        {-1000, "-1,000"},
        {1234567, "1,234,567"},
        {-1234567, "-1,234,567"},
        {100000, "100,000"},
        {LLONG_MAX, "9,223,372,036,854,775,807"},
        {LLONG_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::FormatN0(c.value), c.expected) << c.value;
}

// 0.125 is exact in binary, so it is a true tie and gives 0.13; -0.001 rounds to zero and must
// lose its minus sign.
TEST(NumberFormatTest, NRoundsHalfAwayFromZeroWithFixedDecimals) {
    const struct {
        double value;
        int decimals;
        const char* expected;
    } cases[] = {
        {0, 2, "0.00"},       {66.666666, 2, "66.67"},
        {50, 2, "50.00"},     {0.125, 2, "0.13"},
        {-0.125, 2, "-0.13"}, {-0.001, 2, "0.00"},
        {1234.5, 0, "1,235"}, {1234567.891, 2, "1,234,567.89"},
        {0.05, 1, "0.1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormat::FormatN(c.value, c.decimals), c.expected) << c.value;
}

}  // namespace
}  // namespace engine
