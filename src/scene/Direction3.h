#pragma once
// Unit steps on the ground of the town grid (grid x = world x, grid y = world z).
#include "engine/core/Transform.h"

struct Direction3 {
    static inline const engine::Vector3 Up{1.0f, 0.0f, 0.0f};
    static inline const engine::Vector3 Down{-1.0f, 0.0f, 0.0f};
    static inline const engine::Vector3 Right{0.0f, 0.0f, -1.0f};
    static inline const engine::Vector3 Left{0.0f, 0.0f, 1.0f};
    static inline const engine::Vector3 LeftUp{1.0f, 0.0f, 1.0f};
    static inline const engine::Vector3 LeftDown{1.0f, 0.0f, -1.0f};
    static inline const engine::Vector3 RightUp{-1.0f, 0.0f, 1.0f};
    static inline const engine::Vector3 RightDown{-1.0f, 0.0f, -1.0f};
};
