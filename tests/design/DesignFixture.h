/*
 * Swaps the shared file system, resource root and design hooks before each test and puts them back
 * after it. A derived fixture that overrides SetUp or TearDown must call these too, and tables
 * must be written before a holder loads them.
 */
#pragma once
// Design tables in memory: each test writes the few rows it needs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "design/ResourcesFolder.h"
#include "design/StringResMgr.h"
#include "design/DesignRuntime.h"
#include "design/JsonLoader.h"
#include "engine/core/Log.h"
#include "engine/fs/FileSystem.h"

class DesignFixture : public ::testing::Test {
protected:
    void SetUp() override {
        fs_ = std::make_shared<engine::MemoryFileSystem>();
        engine::FileSystem::SetCurrent(fs_);
        // Read before SetRoot replaces it, for TearDown to restore.
        oldRoot_ = ResourcesFolder::Root();
        fs_->CreateDirectories("/res/Json");
        ResourcesFolder::SetRoot("/res");
        DesignRuntime::Reset();
        engine::Log::SetEcho(false);
    }
    void TearDown() override {
        engine::FileSystem::SetCurrent(std::make_shared<engine::DiskFileSystem>());
        ResourcesFolder::SetRoot(oldRoot_);
        DesignRuntime::Reset();
        engine::Log::SetEcho(true);
    }
    // Writing a name again replaces that table.
    void Table(const std::string& name, const std::string& json) { fs_->WriteAll("/res/Json/" + name + ".json", json); }

    std::shared_ptr<engine::MemoryFileSystem> fs_;
    std::string oldRoot_;
};
