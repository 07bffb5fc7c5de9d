#pragma once
#include "engine/core/Component.h"

#include <string>

// The frame-rate debug overlay: counts frames over half-second intervals.
// Its texts are drawn by the window build.
class FPSCounter : public engine::Component {
public:
    void Start() override;
    void Update() override;

    float updateInterval = 0.5f;
    double lastInterval = 0.0;
    int frames = 0;
    double fps = 0.0;
    int idx = 0;
    static inline std::string debugString;
    static inline std::string debugString2;
};
