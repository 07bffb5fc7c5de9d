/*
 * Seeds and steps the generator; a draw advances the one stored seed, so setting the same seed
 * repeats the same draws.
 */
#include "screens/map/proto/BattleRandom.h"

#include "app/Clock.h"
#include "model/ModelContext.h"

#include "engine/core/DateTime.h"

#include <cmath>
#include <functional>
#include <limits>

int32_t BattleRandom::ResetRandomSeed() {
    Clock* clock = ModelContext::TimeClock();
    const int64_t ticks = clock ? clock->Now().Ticks() : 0;
    const auto millisecond = static_cast<int32_t>((ticks / 10000) % 1000);
    const auto hash = static_cast<uint32_t>(std::hash<const void*>{}(this));
    seed = static_cast<int32_t>(static_cast<uint32_t>(millisecond) + hash);
    return seed;
}

float BattleRandom::Random() {
    // 32-bit wrap-around, as the generator is defined.
    seed = static_cast<int32_t>(static_cast<uint32_t>(seed) * 214013u + 2531011u);
    // The minimum's magnitude over 2147483648 would be exactly 1.
    if (seed == std::numeric_limits<int32_t>::min()) seed += 1;
    float r = static_cast<float>(std::abs(static_cast<double>(seed)) / 2147483648.0);
    // Large magnitudes still round to 1.0f, so such a result drops by 0.1 to 0.5, at the cost of
    // another draw.
    if (std::fabs(r - 1.0f) < 0.0000001f) r -= 0.1f + 0.4f * Random();
    return r;
}
