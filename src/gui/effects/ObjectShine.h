#pragma once
// A light sweep across a mesh: the sweep position "_percent" and the sprite's rectangle
// go to its renderer's material; sweeps of f_duration seconds, f_interval apart,
// n_ShineTimes of them (0 none, negative without end).
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/render/Material.h"

class ObjectShine : public engine::Component {
public:
    bool bBlinking = false;
    float time = 0.0f;
    float autoTime = 0.0f;
    int32_t shine_times = 0;
    engine::Material mat;
    int32_t n_ShineTimes = -1;
    float f_duration = 0.5f;
    float f_interval = 3.0f;
    engine::Rect mOuterUV;
    engine::Rect mInnerUV;

    // The sweep position at `t` of a sweep (0 to 1): from -2 through 0 at mid-sweep to 1.5.
    static float SweepFactor(float t) { return t < 0.5f ? (0.5f - t) * -4.0f : (t - 0.5f) * 3.0f; }

    void ReadProps(const engine::PropertyBag& p) override;
    void Start() override { shine_times = 0; }
    void Update() override;
    void Shine();
    void ClearShineTimes() { shine_times = 0; }
    void RequestShine(int32_t shineTimes);
    void SetFactor(float f);
    void SetOffset(float x, float y, float x1, float y1);
    bool Stopped() const { return n_ShineTimes == 0 || (n_ShineTimes > 0 && shine_times >= n_ShineTimes); }
};
