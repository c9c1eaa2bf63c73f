/*
 * Checks the number sequences, saved states and range rules of RandomGenerator, then that the
 * shared Random keeps effects draws apart from gameplay draws. The generators start from fixed
 * seeds or states, so even the checks on spread give the same result on every run. The first test
 * pins exact values, so a change to seeding or drawing shows there, while the others test
 * properties that hold for other sequences too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include "engine/base/Random.h"

namespace engine {
namespace {

// Takes the generator by reference and moves it on by `count` draws. Some callers use it just for
// that and ignore the values.
std::vector<int> draw(RandomGenerator& g, int count, int min = 0, int max = 1000) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(g.Range(min, max));
    return values;
}

TEST(RandomTest, SeedGivesAFixedSequence) {
    // Worked out by hand from the seeding recurrence and xorshift128.
    RandomGenerator g;
    g.InitState(1234);
    // The first state word is the seed itself. A negative seed is kept as its bit pattern, so -7
    // below becomes 0xFFFFFFF9.
    EXPECT_EQ(g.GetState(), (RandomGenerator::State{1234, 3159640283u, 3392860520u, 3460949513u}));
    EXPECT_EQ(draw(g, 8), (std::vector<int>{838, 776, 669, 611, 310, 344, 90, 403}));

    g.InitState(-7);
    EXPECT_EQ(g.GetState(),
              (RandomGenerator::State{0xFFFFFFF9u, 0x0BCB3E3Eu, 0x4730BC77u, 0x865709F4u}));
}

TEST(RandomTest, RestoredStateRepeatsTheSequence) {
    RandomGenerator g(99);
    // Moves away from the freshly seeded state, so the save is taken in mid-sequence.
    draw(g, 17);
    const RandomGenerator::State saved = g.GetState();
    const std::vector<int> first = draw(g, 200);
    const float firstFloat = g.Range(-3.0f, 3.0f);

    // Reseeding moves the generator elsewhere, so a SetState that did nothing would be noticed.
    g.InitState(5);
    g.SetState(saved);
    EXPECT_EQ(draw(g, 200), first);
    EXPECT_EQ(g.Range(-3.0f, 3.0f), firstFloat);
}

TEST(RandomTest, AllZeroStateDoesNotStick) {
    RandomGenerator g;
    // Xorshift turns an all-zero state into itself and would give the same number for ever, so
    // SetState has to replace it with another.
    g.SetState({});
    EXPECT_NE(g.GetState(), RandomGenerator::State{});
    const std::vector<int> values = draw(g, 50);
    EXPECT_GT(std::set<int>(values.begin(), values.end()).size(), 1u);
}

TEST(RandomTest, IntRangesStayInBoundsAndReachBothEnds) {
    struct Case {
        int min;
        int max;
    };
    const Case cases[] = {{0, 1}, {0, 2}, {0, 10}, {-5, 5}, {-3, -1}, {100, 107}};
    RandomGenerator g(7);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = g.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        // The upper bound is exclusive: -5 to 5 has the ten values -5 to 4. With 2000 draws for at
        // most ten values, each one has to turn up.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.max - c.min)) << c.min << ".." << c.max;
    }
}

TEST(RandomTest, IntRangeCopesWithExtremesAndEmptyRanges) {
    RandomGenerator g(3);
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 1000; ++i) {
        // The width of this range is 2^32 - 1, which does not fit in an int, so computing it as
        // one would overflow.
        const int v = g.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);

    // An empty or reversed range returns min and uses up no draw, so the numbers after it stay the
    // same.
    const RandomGenerator::State before = g.GetState();
    EXPECT_EQ(g.Range(5, 5), 5);
    EXPECT_EQ(g.Range(10, 3), 10);
    EXPECT_EQ(g.GetState(), before);
}

TEST(RandomTest, FloatRangesStayInBounds) {
    struct Case {
        float min;
        float max;
    };
    const Case cases[] = {{0.0f, 1.0f}, {-2.5f, 2.5f}, {0.05f, 0.2f}, {1.0f, 1.0f}, {3.0f, -3.0f}};
    RandomGenerator g(11);
    for (const Case& c : cases) {
        // The last case has its bounds reversed, which float ranges accept, so they are sorted
        // before comparing. Unlike for ints, the upper bound may be returned.
        const float lo = std::min(c.min, c.max);
        const float hi = std::max(c.min, c.max);
        // Each starts at the opposite end, so the first draw replaces both.
        float seenLo = hi;
        float seenHi = lo;
        for (int i = 0; i < 2000; ++i) {
            const float v = g.Range(c.min, c.max);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            seenLo = std::min(seenLo, v);
            seenHi = std::max(seenHi, v);
        }
        // The draws spread over the range rather than sitting at one end.
        EXPECT_LE(seenLo, lo + (hi - lo) * 0.05f);
        // For -2.5 to 2.5 the slack is 0.25, so the largest draw must reach at least 2.25. For 1
        // to 1 it is 0.
        EXPECT_GE(seenHi, hi - (hi - lo) * 0.05f);
    }
    for (int i = 0; i < 2000; ++i) {
        const float v = g.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST(RandomTest, EffectsDrawsLeaveTheGameplaySequenceAlone) {
    Random::InitState(42);
    const Random::State start = Random::GetState();
    std::vector<int> expected;
    for (int i = 0; i < 20; ++i) expected.push_back(Random::Range(0, 100));

    // Goes back to the same start, so both runs would match if nothing else drew from this
    // generator.
    Random::SetState(start);
    std::vector<int> interleaved;
    for (int i = 0; i < 20; ++i) {
        // Two effects draws go before each gameplay draw. If both used one generator, the second
        // sequence would skip ahead and differ.
        Random::Effects().Range(0, 100);
        Random::Effects().value();
        interleaved.push_back(Random::Range(0, 100));
    }
    EXPECT_EQ(interleaved, expected);
}

}  // namespace
}  // namespace engine
