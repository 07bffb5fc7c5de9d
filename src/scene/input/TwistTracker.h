#pragma once
// The two-finger twist of the pan handlers: the angle of the finger pair
// between two reports, a half turn counting as none.
#include "engine/core/Transform.h"

#include <cmath>
#include <optional>

struct TwistTracker {
    float currentRotation = 0.0f;
    float oldRotation = 0.0f;
    void Reset() { currentRotation = oldRotation = 0.0f; }
    // The turn in degrees since the previous report; none at the first.
    std::optional<float> Report(engine::Vector2 pos0, engine::Vector2 pos1) {
        const float angle = std::atan2(pos1.y - pos0.y, pos1.x - pos0.x);
        if (currentRotation == 0.0f && oldRotation == 0.0f) {
            currentRotation = angle;
            return std::nullopt;
        }
        oldRotation = currentRotation;
        currentRotation = angle;
        float d = (currentRotation - oldRotation) * 57.29578f;
        if (d > 180.0f) d -= 360.0f;
        else if (d < -180.0f) d += 360.0f;
        if (d > 90.0f) d -= 180.0f;
        else if (d < -90.0f) d += 180.0f;
        return d;
    }
};
