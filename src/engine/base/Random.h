#pragma once

#include <cstdint>

namespace engine {

// xorshift128 generator. The same seed gives the same sequence on every platform.
class RandomGenerator {
public:
    struct State {
        std::uint32_t s0 = 0;
        std::uint32_t s1 = 0;
        std::uint32_t s2 = 0;
        std::uint32_t s3 = 0;
        bool operator==(const State&) const = default;
    };

    explicit RandomGenerator(int seed = 0) { InitState(seed); }

    void InitState(int seed);
    // A value in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // A value in [min, maxInclusive].
    float Range(float min, float maxInclusive);
    // A value in [0, 1], both ends included.
    float value();

    State GetState() const { return state_; }
    // An all-zero state would stick at zero; it is replaced by the state of seed 0.
    void SetState(State state);

private:
    std::uint32_t Next();

    State state_;
};

// The engine-wide gameplay generator. Visual effects draw from Effects() so that they
// never shift the gameplay sequence.
class Random {
public:
    using State = RandomGenerator::State;

    static void InitState(int seed) { Gameplay().InitState(seed); }
    static int Range(int min, int maxExclusive) { return Gameplay().Range(min, maxExclusive); }
    static float Range(float min, float maxInclusive) {
        return Gameplay().Range(min, maxInclusive);
    }
    static float value() { return Gameplay().value(); }
    static State GetState() { return Gameplay().GetState(); }
    static void SetState(State state) { Gameplay().SetState(state); }

    static RandomGenerator& Gameplay();
    static RandomGenerator& Effects();
};

}  // namespace engine
