#pragma once
// A curve of keys with tangents, evaluated by cubic Hermite segments and
// clamped to its first and last key, as tween curves are authored.
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // 0 to 1 in a straight line over 0..1.
    static AnimationCurve Linear(float t0 = 0.0f, float v0 = 0.0f, float t1 = 1.0f, float v1 = 1.0f);
    // Flat tangents at both ends.
    static AnimationCurve EaseInOut(float t0 = 0.0f, float v0 = 0.0f, float t1 = 1.0f, float v1 = 1.0f);

    // Keys are kept sorted by time.
    void AddKey(const Keyframe& k);
    void RemoveKey(int index) {
        if (index >= 0 && index < length()) keys_.erase(keys_.begin() + index);
    }
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    // 0 when there are no keys; the key's value outside the keyed range.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
