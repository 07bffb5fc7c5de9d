#pragma once
// The battle scene's own random numbers: a linear congruential generator
// whose seed can be set, read and replayed, with an optional record writer.
#include <cstdint>
#include <memory>
#include <ostream>

class BattleRandom {
public:
    // The millisecond of the local time plus this object's hash; the new seed.
    int32_t ResetRandomSeed();
    void SetRandomSeed(int32_t s) { seed = s; }
    int32_t GetRandomSeed() const { return seed; }

    // In [0, 1).
    float Random();
    float Random(float max) { return Random() * max; }
    float Random(float min, float max) { return min + (max - min) * Random(); }
    int32_t RandomInt(int32_t max) { return static_cast<int32_t>(Random() * static_cast<float>(max)); }
    int32_t RandomInt(int32_t min, int32_t max) {
        return min + static_cast<int32_t>(Random() * static_cast<float>(max - min));
    }
    bool RandomBoolean() { return Random() < 0.5f; }
    bool RandomBoolean(float possibility) { return Random() < possibility; }
    void ExitWriter() { writer.reset(); }

    int32_t seed = 0;
    std::unique_ptr<std::ostream> writer;
};
