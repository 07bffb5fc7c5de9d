/*
 * Gives each test an empty MemoryFileSystem as the current file system and roots TemplateLibrary
 * in it, so a test writes templates with AddTemplate and then instantiates them. Derived fixtures
 * call this SetUp first and this TearDown last.
 */
#pragma once
// The engine fixture with templates read from an in-memory content folder.
#include "EngineFixture.h"

#include "engine/fs/FileSystem.h"
#include "engine/ui/RegisterUITypes.h"
#include "engine/ui/TemplateLibrary.h"

#include <memory>
#include <string>

class UITest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        fs = std::make_shared<engine::MemoryFileSystem>();
        engine::FileSystem::SetCurrent(fs);
        engine::TemplateLibrary::SetLoader(nullptr);
        engine::TemplateLibrary::SetRoot("/content");
        engine::RegisterUITypes();
    }
    void TearDown() override {
        engine::TemplateLibrary::SetRoot("content");
        engine::FileSystem::SetCurrent(nullptr);
        EngineTest::TearDown();
    }
    void AddTemplate(const std::string& path, const std::string& json) {
        const std::string file = "/content/" + path + ".json";
        fs->CreateDirectories(engine::PathParent(file));
        fs->WriteAll(file, json);
        // A test may write the same path again with other content; a cached template would hide
        // the new file.
        engine::TemplateLibrary::ClearCache();
    }
    std::shared_ptr<engine::MemoryFileSystem> fs;
};
