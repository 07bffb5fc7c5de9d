#pragma once
// Number helpers of the camera behaviours and the card game.
#include "engine/core/Bounds.h"

#include <cstdint>
#include <vector>

class MathUtil {
public:
    enum BoundOriginType { BOT_CENTER = 0, BOT_BOTTOM_CENTER = 1, BOT_LEFT_BOTTOM = 2 };

    static float ConstrainValue(float min, float value, float max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    // Relative comparison with a floor of 8 times the smallest positive float.
    static bool FloatEqual(float a, float b);
    // A box of this size has no volume.
    static bool IsBoundsInvalide(float sizeX, float sizeY, float sizeZ) {
        return FloatEqual(sizeX, 0.0f) || FloatEqual(sizeY, 0.0f) || FloatEqual(sizeZ, 0.0f);
    }
    static bool IsBoundsInvalide(const engine::Bounds& b) { return IsBoundsInvalide(b.size.x, b.size.y, b.size.z); }
    // A box of size dim with its centre at the origin, at (0, dim.y / 2, 0) or at dim / 2.
    static engine::Bounds DimensionToBound(const engine::Vector3& dim, BoundOriginType type) {
        engine::Bounds b;
        b.size = dim;
        if (type == BOT_BOTTOM_CENTER) b.center = engine::Vector3{0.0f, dim.y / 2.0f, 0.0f};
        else if (type == BOT_LEFT_BOTTOM) b.center = dim / 2.0f;
        return b;
    }
    // A random permutation of 0 .. total - 1 from the engine's random source.
    static std::vector<int32_t> GetRandomSequence(int32_t total);
};
