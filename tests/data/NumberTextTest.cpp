/*
 * Pins down which texts NumberText turns into ints, 64-bit ints, floats and bools, and how it
 * writes floats and bools back. The parsers return an optional, so a refused text is compared with
 * std::nullopt. Blanks around a value are accepted, while other leftover characters refuse the
 * whole text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "data/NumberText.h"

namespace {

TEST(NumberTextTest, IntegersAreParsedStrictly) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Both range limits pass, and 2147483648, one past the largest int, gives none instead of
    // wrapping round. One sign is allowed, so "+8" is 8 while "+-1" is refused.
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"-17", -17},
        {"+8", 8},
        {" \t12\r", 12},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"1 2", std::nullopt},
        {"12a", std::nullopt},
        {"1.0", std::nullopt},
        {"1e3", std::nullopt},
        {"0x1F", std::nullopt},
        {"٣", std::nullopt},  // Arabic-Indic digit
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberText::ParseInt(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(NumberTextTest, LongsCoverSixtyFourBits) {
    EXPECT_EQ(NumberText::ParseLong("9223372036854775807"),
              std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(NumberText::ParseLong("-9223372036854775808"),
              std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(NumberText::ParseLong("9223372036854775808"), std::nullopt);
    EXPECT_EQ(NumberText::ParseLong(" 4294967296 "), 4294967296);
}

TEST(NumberTextTest, FloatsReadBackTheirOwnTexts) {
    // Covers both zeros, the smallest denormal (1e-45f), the largest finite float and both
    // infinities, where a formatter with too few digits would lose the value.
    const float values[] = {0.0f,
                            -0.0f,
                            0.1f,
                            1.0f / 3.0f,
                            -2.5e-7f,
                            1e-45f,
                            3.4028235e38f,
                            123456789.0f,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (float value : values) {
        std::string text = NumberText::FormatFloat(value);
        auto back = NumberText::ParseFloat(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(*back, value) << text;
        // -0.0f equals 0.0f, so the comparison above cannot tell whether a zero kept its sign.
        EXPECT_EQ(std::signbit(*back), std::signbit(value)) << text;
    }
    EXPECT_EQ(NumberText::FormatFloat(0.1f), "0.1");
    EXPECT_TRUE(std::isnan(*NumberText::ParseFloat(NumberText::FormatFloat(std::nanf("")))));
}

TEST(NumberTextTest, FloatsAcceptOnlyDecimalForms) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    // "1e39" lies above the largest float, about 3.4e38, and gives none, not infinity. "inf" and
    // "nan" are refused too, although the texts FormatFloat writes for such values do read back.
    const Case cases[] = {
        {"1.5", 1.5f},
        {" -2 ", -2.0f},
        {"+.5", 0.5f},
        {"1E-05", 1e-5f},
        {"7", 7.0f},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x1p3", std::nullopt},
        {"1e39", std::nullopt},
        {"1.5f", std::nullopt},
        {"", std::nullopt},
        {"--1", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberText::ParseFloat(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(NumberTextTest, BooleansIgnoreLetterCase) {
    EXPECT_EQ(NumberText::ParseBool("True"), true);
    EXPECT_EQ(NumberText::ParseBool("FALSE"), false);
    EXPECT_EQ(NumberText::ParseBool(" true\r"), true);
    // Numbers do not count as booleans, and the whole word must match, so one extra letter refuses
    // it.
    EXPECT_EQ(NumberText::ParseBool("1"), std::nullopt);
    EXPECT_EQ(NumberText::ParseBool("Truee"), std::nullopt);
    EXPECT_EQ(NumberText::FormatBool(true), "True");
    EXPECT_EQ(NumberText::FormatBool(false), "False");
}

}  // namespace
