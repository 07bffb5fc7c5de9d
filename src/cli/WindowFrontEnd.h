#pragma once
// The window of `airline play`: draws each frame (the scene, then the widget
// trees), turns the mouse into the finger, passes resizes to the UI root, and
// can write one frame's picture as a PNG.
#include "cli/GameFrontEnd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class FrameRenderer;
class GameObject;
class SdlWindow;
class WindowInput;
}  // namespace engine

class WindowFrontEnd : public GameFrontEnd {
public:
    struct Options {
        int32_t width = 720;
        int32_t height = 1280;
        // Write the picture after this many frames (0: never) to this file.
        int64_t screenshotFrame = 0;
        std::string screenshotFile;
    };
    explicit WindowFrontEnd(Options options);
    ~WindowFrontEnd() override;

    bool Open() override;
    bool BeforeFrame() override;
    void AfterFrame(int64_t frames) override;
    bool Finish() override;

    // The window's renderer: the content's look table and the system's fonts
    // (blocks for text where the build has no window or no font is found).
    static std::unique_ptr<engine::FrameRenderer> MakeRenderer();
    // The level drawn on a facility's box: of the facility the object belongs to, else empty.
    static std::string FacilityCaption(const engine::GameObject* go);
    // The scene's brightness: the airport's main light over its day value, at most 1 (1 on the world map).
    static float Daylight();
    // The screen changed size: the UI root's adaptation and the touch screen follow.
    static void Resize(int32_t width, int32_t height);

private:
    bool WriteScreenshot();
    Options options_;
    std::unique_ptr<engine::SdlWindow> window_;
    std::unique_ptr<engine::WindowInput> input_;
    std::unique_ptr<engine::FrameRenderer> renderer_;
    bool shotWritten_ = false;
    bool shotFailed_ = false;
};
