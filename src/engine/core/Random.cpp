/*
 * A small generator with 64 bits of state: each draw steps the state linearly and scrambles the
 * old value into 32 bits. The integer and float draws all go through NextU32, so the order of
 * calls decides every result.
 */
#include "engine/core/Random.h"

#include "engine/core/Runtime.h"

namespace engine {

// PCG32: small, fast, and the same sequence on every machine.
void Random::Seed(uint64_t seed) {
    seed_ = seed;
    state_ = 0;
    // Forced odd, which the step needs to pass through all 2^64 states.
    inc_ = (seed << 1u) | 1u;
    NextU32();
    state_ += seed;
    NextU32();
}

uint32_t Random::NextU32() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
}

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps the draw unbiased.
    uint64_t limit = (0x100000000ULL / span) * span;
    // With a span of 10 the limit is 4294967290, so the six highest values are redrawn and each
    // remainder stays equally likely.
    uint64_t r;
    do { r = NextU32(); } while (r >= limit);
    return static_cast<int32_t>(minInclusive + static_cast<int64_t>(r % span));
}

// 24 bits fit a float exactly, so both 0 and 1 can come out.
float Random::Value() { return static_cast<float>(NextU32() >> 8) / static_cast<float>(0xFFFFFF); }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

Random& Random::Shared() { return runtime.Get<Random>(Runtime::Slot::Random); }

Random Random::Stream(uint64_t id) {
    // Mixed so that neighbouring ids and seeds give unrelated sequences.
    return Random(Shared().seed_ ^ (id * 0x9E3779B97F4A7C15ULL));
}

}  // namespace engine
