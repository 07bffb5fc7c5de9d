#include "engine/EngineFixture.h"

#include "engine/audio/AudioLog.h"
#include "engine/core/Config.h"
#include "engine/core/Device.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fs/FileSystem.h"
#include "engine/nav/NavGraphHost.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIToggle.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The process-wide services: one reset gives back what a fresh process has,
// whatever a run changed or installed, and keeps what must outlive it.
TEST(RuntimeTest, OneResetGivesBackAFreshProcess) {
    const uint64_t revision = Config::Revision();
    const uint64_t fileSystemIds = runtime.fileSystemIds;
    Time::timeScale = 0.0f;
    Time::targetFrameRate = 30;
    Screen::sleepTimeout = SleepTimeout::NeverSleep;
    UICamera::inputEnabled = false;
    RenderSettings::fog = true;
    RenderSettings::globalColors["_Glow"] = Color::Black();
    DateTime::SetLocalZoneOffset(8 * 3600);
    const uint32_t firstDraw = Random(0x5eed).NextU32();
    Random::Shared().Seed(99);
    auto memory = std::make_shared<MemoryFileSystem>();
    FileSystem::SetCurrent(memory);
    Prefs::Current().SetInt("k", 1);
    TypeRegistry::Components().Register("Thing", [] { return std::unique_ptr<Component>(); });
    TaskScheduler* scheduler = &TaskScheduler::Current();

    runtime.Reset();

    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_EQ(Time::targetFrameRate, 60);
    EXPECT_EQ(Screen::sleepTimeout, SleepTimeout::SystemSetting);
    EXPECT_TRUE(UICamera::inputEnabled);
    EXPECT_FALSE(RenderSettings::fog);
    EXPECT_TRUE(RenderSettings::globalColors.empty());
    EXPECT_FALSE(DateTime::LocalZoneOffsetOverride().has_value());
    EXPECT_EQ(Random::Shared().NextU32(), firstDraw);
    EXPECT_NE(&FileSystem::Current(), memory.get());
    EXPECT_FALSE(Prefs::Current().HasKey("k"));
    EXPECT_FALSE(TypeRegistry::Components().Has("Thing"));
    // Caches of the old configuration never match the new one, and file systems
    // made after keep ids of their own.
    EXPECT_GT(Config::Revision(), revision);
    EXPECT_GT(MemoryFileSystem().Id(), fileSystemIds);
    // A task frame still waiting leaves the scheduler it registered with.
    EXPECT_EQ(&TaskScheduler::Current(), scheduler);
}

// What the scene registers (roots, toggles, colliders, cameras, the graph's host,
// the touch, tweens, sounds, debug lines) goes with the engine that ran it; with
// no engine current it reads empty.
TEST_F(EngineTest, SceneRegistriesGoWithTheirEngine) {
    float v = 0.0f;
    GameObject* ui = GameObject::Create("UIRoot");
    ui->AddComponent<UIRoot>();
    ui->AddComponent<Camera>();
    GameObject::Create("box")->AddComponent<BoxCollider>();
    GameObject::Create("nav")->AddComponent<NavGraphHost>();
    auto* toggle = GameObject::Create("toggle")->AddComponent<UIToggle>();
    toggle->group = 1;
    toggle->Set(true, false);
    AudioLog::Record({"snd_click", false, 1.0f});
    DebugDraw::DrawLine(Vector3(0.0f), Vector3(1.0f), Color::White());
    TweenManager::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 10.0f);
    Frames(1);
    EXPECT_EQ(UIRoot::list().size(), 1u);
    EXPECT_EQ(Camera::allCameras().size(), 1u);
    EXPECT_EQ(Collider::All().size(), 1u);
    EXPECT_NE(NavGraphHost::active(), nullptr);
    EXPECT_EQ(AudioLog::Plays().size(), 1u);
    EXPECT_EQ(DebugDraw::Lines().size(), 1u);
    EXPECT_EQ(TweenManager::ActiveCount(), 1);
    EXPECT_NE(UIToggle::GetActiveToggle(1), nullptr);

    eng.reset();
    EXPECT_TRUE(UIRoot::list().empty());
    EXPECT_TRUE(Camera::allCameras().empty());
    EXPECT_TRUE(Collider::All().empty());
    EXPECT_EQ(NavGraphHost::active(), nullptr);
    EXPECT_EQ(UIToggle::GetActiveToggle(1), nullptr);
    EXPECT_TRUE(AudioLog::Plays().empty());
    EXPECT_TRUE(DebugDraw::Lines().empty());
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
    EXPECT_EQ(UICamera::Tap(Vector2(540.0f, 960.0f)), nullptr);
    EXPECT_EQ(static_cast<UIToggle*>(UIToggle::current), nullptr);
    UIToggle::current = nullptr;  // a write with no engine is dropped

    // A new engine starts with nothing registered.
    eng = std::make_unique<Engine>(clock);
    EXPECT_TRUE(UIRoot::list().empty());
    EXPECT_TRUE(Collider::All().empty());
    EXPECT_TRUE(AudioLog::Plays().empty());
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

}  // namespace
