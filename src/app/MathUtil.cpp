/*
 * Float comparison with a relative tolerance, and a shuffle that draws indices without
 * replacement; the two share no state.
 */
#include "app/MathUtil.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>

bool MathUtil::FloatEqual(float a, float b) {
    // This floor lets the strict comparison hold for 0 against 0, where the relative part is 0.
    const float tiny = std::numeric_limits<float>::denorm_min() * 8.0f;
    return std::fabs(b - a) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), tiny);
}

std::vector<int32_t> MathUtil::GetRandomSequence(int32_t total) {
    std::vector<int32_t> out;
    if (total <= 0) return out;
    std::vector<int32_t> source(static_cast<size_t>(total));
    for (int32_t i = 0; i < total; ++i) source[static_cast<size_t>(i)] = i;
    out.resize(static_cast<size_t>(total));
    int32_t n = total;
    for (int32_t i = 0; i < total; ++i) {
        int32_t r = engine::Random::Shared().Range(0, n);
        out[static_cast<size_t>(i)] = source[static_cast<size_t>(r)];
        --n;
        // The last unused entry fills the drawn slot, so no index repeats: total 3 with draw 0
        // leaves {2, 1}.
        source[static_cast<size_t>(r)] = source[static_cast<size_t>(n)];
    }
    return out;
}
