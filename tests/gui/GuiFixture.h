/*
 * Builds a fresh engine, file system and App for each test and takes them down again afterwards. A
 * test either writes templates with Add or switches to the content on disk with UseShippedScreens,
 * then moves the engine forward with Frames. The roots, caches and current file system are
 * process-wide statics, so a setting changed in SetUp or in a test has to be put back in TearDown,
 * or the next test inherits it.
 */
#pragma once
// An engine on a virtual clock, an App with its game root, and templates in an
// in-memory content folder, for the screen framework's tests.
#include "app/AppTypes.h"
#include "app/App.h"
#include "app/Game.h"
#include "assets/ResMgr.h"
#include "assets/ResourcesFolder.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameMgr.h"
#include "gui/GuiAssetRegister.h"
#include "gui/GuiTypes.h"
#include "gui/widgets/WidgetTypes.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "screens/ScreenTypes.h"

#include "engine/audio/AudioLog.h"
#include "engine/core/Engine.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/VirtualTimeSource.h"
#include "engine/fs/AssetCatalogue.h"
#include "engine/fs/FileSystem.h"
#include "engine/ui/RegisterUITypes.h"
#include "engine/ui/TemplateLibrary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>
#include "support/SourcePaths.h"

class GuiTest : public ::testing::Test {
protected:
    void SetUp() override {
        source = std::make_shared<engine::VirtualTimeSource>(
            engine::DateTime(2024, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc));
        engine::Time::Reset();
        eng = std::make_unique<engine::Engine>(source);
        fs = std::make_shared<engine::MemoryFileSystem>();
        engine::FileSystem::SetCurrent(fs);
        ResourcesFolder::SetRoot("/content");
        engine::RegisterUITypes();
        RegisterGuiTypes();
        RegisterWidgetTypes();
        engine::AudioLog::Clear();
        App::Create();
        App::Instance()->game = std::make_unique<Game>();
        engine::AssetCatalogue::Current().SetLatencyFrames(0);
    }
    void TearDown() override {
        // The App goes before the engine, the reverse of SetUp, so that its teardown still has an
        // engine around it.
        App::Destroy();
        eng.reset();
        engine::AssetCatalogue::Current().SetLatencyFrames(0);
        // SetUp leaves this root and the template library's alone; only UseShippedScreens changes
        // them, and they are restored here whether or not it ran.
        engine::AssetCatalogue::Current().SetRoot("content");
        engine::TemplateLibrary::SetRoot("content");
        engine::TemplateLibrary::ClearCache();
        ResourcesFolder::SetRoot(AIRLINE_CONTENT_DIR);
        engine::FileSystem::SetCurrent(nullptr);
        engine::TimeSource::SetCurrent(nullptr);
        engine::Time::Reset();
    }
    // The shipped content folder in place of the in-memory one, with every screen's
    // type and template path registered, as the boot state has them.
    void UseShippedScreens() {
        ResourcesFolder::SetRoot(AIRLINE_CONTENT_DIR);
        engine::FileSystem::SetCurrent(nullptr);
        engine::AssetCatalogue::Current().SetRoot(AIRLINE_CONTENT_DIR);
        engine::TemplateLibrary::SetRoot(AIRLINE_CONTENT_DIR);
        RegisterAppTypes();  // the screens' templates use the application's own components too
        RegisterScreenTypes();
        GuiAssetRegister::RegisterGuiFrameCommonAssetes();
    }
    // The path is relative to the content root and has no extension: "UI/Foo" is written to
    // "/content/UI/Foo.json". Both caches are dropped afterwards, so adding a path a second time
    // takes effect. After UseShippedScreens the file still lands in fs, which is then no longer
    // the current file system.
    void Add(const std::string& path, const std::string& json) {
        const std::string file = "/content/" + path + ".json";
        fs->CreateDirectories(engine::PathParent(file));
        fs->WriteAll(file, json);
        engine::TemplateLibrary::ClearCache();
        engine::AssetCatalogue::Current().Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng->Step();
    }
    GUIFrameMgr& Gui() { return *App::Game()->GUIFrameMgr(); }
    ResMgr& Res() { return *App::ResourceMgr(); }

    std::shared_ptr<engine::VirtualTimeSource> source;
    std::unique_ptr<engine::Engine> eng;
    std::shared_ptr<engine::MemoryFileSystem> fs;
};
