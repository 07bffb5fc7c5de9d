#pragma once
// One step of a headless player's script, as read from its JSON file.
#include "engine/core/Variant.h"

#include <cstdint>
#include <string>

struct ScriptStep {
    enum class Kind { Tap, Drag, TapScene, DragScene, Message, Wait, GuideFollow, GuideStop, Snapshot };
    enum class WaitFor {
        Frames,
        Seconds,
        GameMinutes,
        State,
        Open,
        Closed,
        Widget,
        AtGameMinute,
        GuideIdle,
        GuideDone,
        GuideStep
    };

    // A wait with no "max_frames" gives up after this many frames (ten minutes at 60 frames a second).
    static constexpr int64_t kDefaultMaxFrames = 36000;

    Kind kind = Kind::Tap;
    // The widget path (tap, drag, a widget wait), the scene object's name, the message name,
    // the frame class name (open and closed waits) or the snapshot label.
    std::string target;
    // Tap: a press held this many seconds of the game clock before the release; 0 taps.
    double holdSeconds = 0.0;
    // Drag, DragScene: the move in screen pixels (x right, y up).
    float byX = 0.0f;
    float byY = 0.0f;
    // Message: its payload.
    engine::Variant param;
    // Wait: what for, how much (frames, seconds, minutes, the state id or the run's world minute to reach)
    // and the frame limit.
    WaitFor waitFor = WaitFor::Frames;
    double amount = 0.0;
    // A guide step wait: the step of chapter `amount` to wait for, counted from 1.
    int32_t guideStep = 0;
    int64_t maxFrames = kDefaultMaxFrames;
};
