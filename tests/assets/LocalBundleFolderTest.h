#pragma once
// Tests of the bundle and download managers: a memory file system holding the
// local bundle folder "/data/res/", and engine time reset around each test.
#include "assets/ResMgr.h"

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
        oldPath = ResMgr::LocalBundlePath;
        ResMgr::LocalBundlePath = "/data/res/";
    }
    void TearDown() override {
        ResMgr::LocalBundlePath = oldPath;
        engine::FileSystem::SetCurrent(nullptr);
        engine::Time::Reset();
    }
    std::shared_ptr<engine::MemoryFileSystem> fs;
    std::string oldPath;
};
