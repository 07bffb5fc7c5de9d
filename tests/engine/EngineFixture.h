/*
 * Gives each scene test a fresh engine and leaves the process-wide time state cleared behind it.
 * SetUp builds the engine on the clock, and a test moves time on by calling Frames, where 60 steps
 * make a second. Tracer components append their lifecycle calls to a list, such as the fixture's
 * `trace`, so a test can compare their order.
 */
#pragma once
// An engine on a virtual clock, 60 frames a second, for the scene tests.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/VirtualTimeSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = std::make_shared<engine::VirtualTimeSource>(
            engine::DateTime(2024, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc));
        eng = std::make_unique<engine::Engine>(clock);
    }
    void TearDown() override {
        // The engine goes first: only then does a live task count of zero show that no task
        // outlived it.
        eng.reset();
        EXPECT_EQ(engine::TaskScheduler::Current().LiveTaskCount(), 0u);
        engine::TimeSource::SetCurrent(nullptr);
        engine::Time::Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng->Step();
    }
    std::shared_ptr<engine::VirtualTimeSource> clock;
    std::unique_ptr<engine::Engine> eng;
    std::vector<std::string> trace;
};

// Writes each lifecycle call as "<tag>.<step>".
class Tracer : public engine::Component {
public:
    Tracer(std::vector<std::string>& t, std::string tag) : t_(t), tag_(std::move(tag)) {}
    void Awake() override { t_.push_back(tag_ + ".Awake"); }
    void OnEnable() override { t_.push_back(tag_ + ".OnEnable"); }
    void Start() override { t_.push_back(tag_ + ".Start"); }
    void FixedUpdate() override {
        // Off by default, so fixed steps do not crowd the trace.
        if (traceFixed) t_.push_back(tag_ + ".FixedUpdate");
    }
    void Update() override { t_.push_back(tag_ + ".Update"); }
    void LateUpdate() override { t_.push_back(tag_ + ".LateUpdate"); }
    void OnDisable() override { t_.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { t_.push_back(tag_ + ".OnDestroy"); }
    void OnApplicationFocus(bool f) override { t_.push_back(tag_ + (f ? ".Focus" : ".Blur")); }
    void OnApplicationPause(bool p) override { t_.push_back(tag_ + (p ? ".Pause" : ".Resume")); }
    bool traceFixed = false;

private:
    // Held by reference and written to as late as OnDestroy, so the list must outlive the
    // component.
    std::vector<std::string>& t_;
    std::string tag_;
};
