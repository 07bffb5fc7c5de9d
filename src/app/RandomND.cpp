/*
 * Draws normally distributed floats with the polar method, fed by two uniform generators that are
 * created on demand. An accepted point yields two values, one returned and one held in gset until
 * the following call, with iset telling whether one is waiting.
 */
#include "app/RandomND.h"

#include "engine/core/DateTime.h"

#include <cmath>

namespace Sandbox {

RandomND::RandomND() {
    if (!instance) instance = this;
    EnsureGenerators();
}

RandomND::~RandomND() {
    if (instance == this) instance = nullptr;
}

void RandomND::EnsureGenerators() {
    const int64_t ticks = engine::DateTime::Now().Ticks();
    if (!r1) r1 = std::make_unique<engine::Random>(static_cast<uint64_t>(ticks & 0xFFFF));
    if (!r2) r2 = std::make_unique<engine::Random>(static_cast<uint64_t>(static_cast<uint32_t>(~ticks) | 0xFFFF0000u));
}

float RandomND::Next() {
    if (iset) {
        iset = 0;
        return gset;
    }
    EnsureGenerators();
    float u = 0.0f, v = 0.0f, s = 0.0f;
    // Points outside the unit circle are redrawn, and so is s = 0, which the logarithm and
    // division cannot take.
    do {
        u = r1->Range(-1.0f, 1.0f);
        v = r2->Range(-1.0f, 1.0f);
        s = u * u + v * v;
    } while (s >= 1.0f || s <= 0.0f);
    const float f = std::sqrt(-2.0f * std::log(s) / s);
    // Six deviations map to half the range: a deviate of 1.5 becomes (0.25 + 1) / 2 = 0.625.
    gset = (u * f / 6.0f + 1.0f) / 2.0f;
    iset = 1;
    return (v * f / 6.0f + 1.0f) / 2.0f;
}

int32_t RandomND::Range(int32_t min, int32_t max) {
    EnsureGenerators();
    return static_cast<int32_t>(std::floor(Next() * static_cast<float>(max - min) + static_cast<float>(min)));
}

}  // namespace Sandbox
