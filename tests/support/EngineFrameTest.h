#pragma once
// A bare engine on a virtual clock for component tests: objects made in a test live in
// its scene, and each Step is one frame of 1/60 s with its fixed steps.
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/TimeSource.h"
#include "engine/core/VirtualTimeSource.h"

#include <gtest/gtest.h>

#include <memory>

class EngineFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        source = std::make_shared<engine::VirtualTimeSource>(
            engine::DateTime(2024, 1, 1, 9, 0, 0, 0, engine::DateTimeKind::Utc));
        eng = std::make_unique<engine::Engine>(source);
    }
    void TearDown() override {
        eng.reset();
        engine::TimeSource::SetCurrent(nullptr);
        engine::Time::Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng->Step();
    }
    std::shared_ptr<engine::VirtualTimeSource> source;
    std::unique_ptr<engine::Engine> eng;
};
