/*
 * A xorshift generator with four words of state, where the same seed gives the same sequence.
 * Gameplay and Effects are separate generators, so draws from one do not shift the other.
 */
#include "engine/base/Random.h"

#include <algorithm>

namespace engine {

void RandomGenerator::InitState(int seed) {
    // Each state word follows from the one before by the Mersenne Twister's seeding recurrence.
    constexpr std::uint32_t kMultiplier = 1'812'433'253u;
    // Seed 0 still gives a usable state, since s1 becomes 1.
    state_.s0 = static_cast<std::uint32_t>(seed);
    state_.s1 = state_.s0 * kMultiplier + 1;
    state_.s2 = state_.s1 * kMultiplier + 1;
    state_.s3 = state_.s2 * kMultiplier + 1;
}

std::uint32_t RandomGenerator::Next() {
    const std::uint32_t t = state_.s0 ^ (state_.s0 << 11);
    state_.s0 = state_.s1;
    state_.s1 = state_.s2;
    state_.s2 = state_.s3;
    state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
    return state_.s3;
}

int RandomGenerator::Range(int min, int maxExclusive) {
    // An empty range returns without a draw, so the sequence does not advance.
    if (min >= maxExclusive) return min;
    // Widened because the difference can overflow int. Range(-2, 3) has span 5 and gives -2..2.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomGenerator::Range(float min, float maxInclusive) {
    const float result = min + (maxInclusive - min) * value();
    // Rounding may step just past an end.
    return std::clamp(result, std::min(min, maxInclusive), std::max(min, maxInclusive));
}

float RandomGenerator::value() {
    constexpr std::uint32_t kMantissa = 0x7F'FFFFu;
    // Dividing by the largest 23-bit value makes both 0 and 1 possible.
    return static_cast<float>(Next() & kMantissa) / static_cast<float>(kMantissa);
}

void RandomGenerator::SetState(State state) {
    // From an all-zero state Next would return 0 forever.
    if (state == State{}) {
        InitState(0);
        return;
    }
    state_ = state;
}

RandomGenerator& Random::Gameplay() {
    static RandomGenerator generator;
    return generator;
}

RandomGenerator& Random::Effects() {
    static RandomGenerator generator(1);
    return generator;
}

}  // namespace engine
