#pragma once
#include "engine/core/Component.h"

#include <cstdint>
#include <string>

// The frame-rate debug overlay: counts frames over half-second intervals, and a chain of three
// debug steps (toasts a second apart) that a touch release hurries on. The window draws its texts.
class FPSCounter : public engine::Component {
public:
    struct testClass {
        int32_t d1 = 0;
    };

    FPSCounter();
    void Start() override;
    void Update() override;
    // The GUI pass of the window build: the frame rate with two decimals.
    void OnGUI();

    void Step1();
    void Step2();
    void Step3();
    // The debug upload: a form post to the debug host; true once started.
    bool DoUpload();
    // The pause button's label, as the overlay draws it.
    static std::string PauseButtonText();

    float updateInterval = 0.5f;
    double lastInterval = 0.0;
    int frames = 0;
    double fps = 0.0;
    int idx = 0;
    // The overlay's two debug texts, shared by every counter of the scene: kept by
    // the current engine, null with none.
    struct DebugStrings {
        std::string debugString;
        std::string debugString2;
    };
    static DebugStrings* Debug();
    // The overlay's texts of the last GUI pass.
    std::string fpsText;

private:
    int64_t releasesSeen = 0;
};
