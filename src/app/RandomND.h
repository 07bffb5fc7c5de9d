#pragma once
// A normal-distribution random source around 0.5 (standard deviation 1/12, not clamped);
// nothing in the game draws from it.
#include "engine/core/Random.h"
#include "engine/core/OwnedField.h"

#include <memory>

namespace Sandbox {

class RandomND {
public:
    RandomND();
    ~RandomND();
    RandomND(const RandomND&) = delete;
    RandomND& operator=(const RandomND&) = delete;
    // The next value; values come in pairs, the second is kept for the next call.
    float Next();
    // floor(Next() * (max - min) + min).
    int32_t Range(int32_t min, int32_t max);

    // The first live source of the current engine's run.
    static constexpr engine::ScopedCurrent<RandomND> instance{};
    int32_t iset = 0;
    float gset = 0.0f;
    std::unique_ptr<engine::Random> r1;
    std::unique_ptr<engine::Random> r2;

private:
    void EnsureGenerators();
};

}  // namespace Sandbox
