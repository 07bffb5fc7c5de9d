#pragma once
// The one source of randomness; seedable so runs and tests repeat exactly.
#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 0x5eed) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextU32();
    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    // Float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    float Value();

    // The game's shared source.
    static Random& Shared();
    // A source of its own for one part of the game (`id` tells the parts apart): it
    // repeats with the shared source's seed but never draws from it, so what that part
    // draws leaves the shared sequence, and so the rest of the game, as it was.
    static Random Stream(uint64_t id);

private:
    uint64_t seed_ = 0;
    uint64_t state_ = 0;
    uint64_t inc_ = 0;
};

}  // namespace engine
