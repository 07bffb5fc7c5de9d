#pragma once
// Number helpers of the camera behaviours and the card game.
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
    // A random permutation of 0 .. total - 1 from the engine's random source.
    static std::vector<int32_t> GetRandomSequence(int32_t total);
};
