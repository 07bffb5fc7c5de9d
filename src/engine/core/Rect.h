#pragma once
// A rectangle of floats; what x and y mean (a corner or the centre) is said where it is used.
namespace engine {

struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    bool Contains(float px, float py) const { return px >= x && px <= x + width && py >= y && py <= y + height; }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
