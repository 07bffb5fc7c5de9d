#include "app/Logger.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

TEST(Logger, SilentInReleaseForwardedInDebug) {
    engine::Log::SetEcho(false);
    engine::LogCapture cap;
    Logger::Log("plain");
    Logger::LogNewbieGuide("guide step");
    Logger::LogError("bad");
    Logger::LogRed("hot");
    engine::Log::SetEcho(true);
#ifdef NDEBUG
    EXPECT_FALSE(Logger::Enabled());
    EXPECT_TRUE(cap.Lines().empty());
#else
    EXPECT_TRUE(Logger::Enabled());
    ASSERT_EQ(cap.Lines().size(), 4u);
    // The category logger never raises the engine log's warning or error counts.
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 0);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Info, "guide step"));
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Info, "<color=red>hot</color>"));
#endif
}
