#pragma once
// The window of `airline play`: draws each frame (the scene, then the widget
// trees), turns the mouse into the finger, passes resizes to the UI root, and
// can write one frame's picture as a PNG.
#include "cli/GameFrontEnd.h"

#include "engine/render/SceneRenderer.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
        // Each script snapshot's picture goes to DIR/LABEL.png (empty: none).
        std::string snapshotDir;
    };
    explicit WindowFrontEnd(Options options);
    ~WindowFrontEnd() override;

    bool Open() override;
    bool BeforeFrame() override;
    void AfterFrame(int64_t frames) override;
    bool Finish() override;
    void Snapshot(const std::string& label) override;
    // "frame_ms": the median and 99th percentile of the frames' whole time (events, the
    // game's step, drawing, upload and present); "airport_frame_ms": the same over the
    // frames from the first one that shows the airport on (the boot and login left out);
    // "airport_frame_phases_ms": the median and 99th percentile of each part of those frames
    // (events, the game's step, the scene's drawing, the widgets', upload and present);
    // "airport_slow_frames": how many of them took over 16.7 ms, and the slowest by part;
    // "fallback_sprites": the sprite and
    // texture names the last picture drew without a picture of their own; "ui_cover": the
    // share of the window the widgets cover opaquely.
    void AddToReport(nlohmann::ordered_json& report) const override;
    // "scene_drawn": what the last picture of the scene holds: the walkers' figures (how many,
    // the widest and tallest in pixels) and, by picture name, the ground pictures (how many,
    // the least width and height in pixels).
    static nlohmann::ordered_json SceneDrawn(const std::vector<engine::SceneRenderer::Drawn>& drawn);
    // The median and 99th percentile (nearest rank) of the times; zeros for none.
    static std::pair<double, double> MedianAndP99(std::vector<double> ms);
    // Where a frame's time went, in milliseconds.
    struct Phases {
        double events = 0, step = 0, scene = 0, ui = 0, present = 0, total = 0;
    };
    // "airport_frame_phases_ms": each part's median and 99th percentile over the frames.
    static nlohmann::ordered_json PhaseFigures(const std::vector<Phases>& frames);
    // "airport_slow_frames": the frames over 16.7 ms, counted, and the ten slowest by part.
    static nlohmann::ordered_json SlowFrames(const std::vector<Phases>& frames);

    // The window's renderer: the content's pictures (content/Pictures) and look
    // table and the system's fonts (blocks for text where the build has no window
    // or no font is found; looks for pictures where it has no window).
    static std::unique_ptr<engine::FrameRenderer> MakeRenderer();
    // The level drawn on a facility's box: of the facility the object belongs to, else empty.
    static std::string FacilityCaption(const engine::GameObject* go);
    // The main screen's buttons, as canvas rectangles (rows from the top), while it is open: the
    // airport's texts keep out from under them.
    static void MainScreenButtons(int32_t canvasHeight, std::vector<engine::PixelRect>& out);
    // The scene's brightness: the airport's main light over its day value, at most 1 (1 on the world map).
    static float Daylight();
    // Whether the airport is on screen: the building state is active with its scene set up.
    static bool AirportShown();
    // The screen changed size: the UI root's adaptation and the touch screen follow.
    static void Resize(int32_t width, int32_t height);

private:
    bool WriteScreenshot(const std::string& file);
    Options options_;
    std::unique_ptr<engine::SdlWindow> window_;
    std::unique_ptr<engine::WindowInput> input_;
    std::unique_ptr<engine::FrameRenderer> renderer_;
    bool shotWritten_ = false;
    bool shotFailed_ = false;
    std::chrono::steady_clock::time_point frameStart_;
    std::vector<double> frameMs_;
    // The frames' times from the first that showed the airport on.
    std::vector<double> airportFrameMs_;
    std::chrono::steady_clock::time_point stepStart_;
    double eventsMs_ = 0;
    // Where each of the airport's frames' time went.
    std::vector<Phases> airportPhases_;
};
