#pragma once
// The headless player: plays a script's steps in order, each starting at the
// frame after the previous one ends, acting between frames through the same
// input path a finger takes (the UI camera) and the GUI message bus. The run
// calls AfterFrame once after every engine frame.
#include "cli/ScriptError.h"
#include "cli/ScriptStep.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class GUIFrame;
namespace engine {
class GameObject;
}

class ScriptPlayer {
public:
    // What the player reads from the run it drives.
    struct Host {
        // World minutes advanced since the airport opened.
        std::function<int64_t()> gameMinutes;
        // The report's values now, for snapshots.
        std::function<nlohmann::ordered_json()> report;
        // Told each snapshot's label once its values are taken (the window writes its picture).
        std::function<void(const std::string&)> snapshotTaken;
    };

    ScriptPlayer(std::vector<ScriptStep> steps, Host host);
    ~ScriptPlayer();

    void AfterFrame();
    // The run ends here: a step not done by now is an error.
    void EndRun();

    // Every step is done (guide following counts as done once started).
    bool Finished() const { return !error && next >= steps.size(); }
    bool Failed() const { return error.has_value(); }
    const std::optional<ScriptError>& Error() const { return error; }
    int StepsDone() const { return static_cast<int>(next); }
    bool FollowingGuide() const { return following; }
    // Adds "script_steps_done", "script_error" (on failure) and "snapshots".
    void WriteReport(nlohmann::ordered_json& report) const;

    // The object at a "/" path from a root object, active or not (an active one first).
    static engine::GameObject* FindPath(const std::string& path);
    // Active in the hierarchy and not faded out.
    static bool IsVisible(engine::GameObject* go);
    // Why a tap at the centre of `go` would not reach it; empty when it would.
    static std::string WhyNotTappable(engine::GameObject* go, const std::string& path);
    // The screen point of a scene object (its collider's centre, else its position)
    // through the game camera; empty with the reason when it cannot be tapped there.
    static std::optional<std::pair<float, float>> SceneTapPoint(const std::string& name, std::string& why);
    // The class name of a frame (as the game names its screens).
    static std::string FrameClassName(const GUIFrame* frame);

private:
    // A finger down on the scene, lifted at the next frame boundary.
    void SceneTouchDown(float x, float y);
    void SceneTouchUp();
    std::optional<std::pair<float, float>> sceneTouch;
    // A drag on the scene: where the finger went down.
    std::pair<float, float> sceneDragFrom{0.0f, 0.0f};

    // Starts the current step at this frame boundary; true when it is done at once.
    bool Act(const ScriptStep& s);
    // Checks a running step after a frame; true when it is done.
    bool Check(const ScriptStep& s);
    bool WaitDone(const ScriptStep& s);
    std::string WaitName(const ScriptStep& s) const;
    void Fail(std::string reason) { Fail(static_cast<int>(next), std::move(reason)); }
    void Fail(int step, std::string reason);
    void FollowGuide();
    // Counts a frame in which the shown target took no tap; true once the follower has waited long enough.
    bool Refused();

    std::vector<ScriptStep> steps;
    Host host;
    size_t next = 0;
    // The current step has acted (a hold is pressed) or a wait has begun.
    bool started = false;
    int64_t stepFrames = 0;
    double stepStartTime = 0.0;
    int64_t stepStartMinutes = 0;
    std::optional<ScriptError> error;
    std::unique_ptr<nlohmann::ordered_json> snapshots;

    // Guide following: the step it started from, the guide step last tapped, and
    // how long a tap on the shown target has been refused.
    bool following = false;
    int followStep = -1;
    std::string lastTapped;
    // The step whose target was first found tappable on the last frame: the tap waits a frame,
    // so a screen opened in that frame has started before it is touched.
    std::string readyKey;
    int64_t lastTapFrame = 0;
    // The step shown and since when (engine seconds); a scene target's last tap and when it came.
    std::string shownKey;
    double shownSince = 0.0;
    bool sceneTapped = false;
    double lastTapSeconds = 0.0;
    double followRefusedSeconds = 0.0;
};
