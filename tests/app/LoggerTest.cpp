/*
 * Checks that the category logger forwards its lines to the engine log in debug builds and stays
 * silent in release builds, and that its log folder is created under the persistent data folder.
 */
#include "app/Logger.h"

#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/fs/FileSystem.h"

#include <gtest/gtest.h>

#include <memory>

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
    // Four calls give four lines, all at a level below error, even the one from LogError.
    ASSERT_EQ(cap.Lines().size(), 4u);
    // The category logger never raises the engine log's warning or error counts.
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 0);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Info, "guide step"));
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Info, "<color=red>hot</color>"));
#endif
}

TEST(Logger, LogFolderLiesInThePersistentDataFolder) {
    engine::Engine eng;  // keeps the folder for its run
    auto mem = std::make_shared<engine::MemoryFileSystem>();
    // The file system and data folder must be in place before the first call for the path, which
    // also creates the directory.
    engine::FileSystem::SetCurrent(mem);
    engine::DataFolder::SetCurrent("/data");
    const std::string path = Logger::getLogSavePath();
    EXPECT_EQ(path, "/data/res/log/");
    EXPECT_TRUE(mem->DirectoryExists("/data/res/log/"));
    engine::DataFolder::SetCurrent("/elsewhere");
    EXPECT_EQ(Logger::getLogSavePath(), path);  // computed once
    engine::FileSystem::SetCurrent(nullptr);
}
