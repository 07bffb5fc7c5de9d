#pragma once
// Tests of the bundle and download managers: a memory file system holding the
// local bundle folder "/data/res/", and engine time reset around each test.
#include "assets/ResMgr.h"

#include "engine/core/DataFolder.h"
#include "engine/core/Time.h"
#include "engine/fs/FileSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class LocalBundleFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        fs = std::make_shared<engine::MemoryFileSystem>();
        engine::FileSystem::SetCurrent(fs);
        fs->CreateDirectories("/data/res");
        oldRoot = engine::DataFolder::Current().root();
        engine::DataFolder::SetCurrent("/data");  // the bundle folder is "/data/res/"
        ASSERT_EQ(ResMgr::LocalBundlePath(), "/data/res/");
    }
    void TearDown() override {
        engine::DataFolder::SetCurrent(oldRoot);
        engine::FileSystem::SetCurrent(nullptr);
        engine::Time::Reset();
    }
    std::shared_ptr<engine::MemoryFileSystem> fs;
    std::string oldRoot;
};
