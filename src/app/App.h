#pragma once
// The one application object: owns the service managers and the gameplay root.
#include <functional>
#include <memory>
#include <string_view>

class BundleChecksumMgr;
class Game;
class InputManager;
class LevelMgr;
class ResMgr;
class StringResMgr;
class WWWFileMgr;
class Clock;
class SoundControl;
class ThirdPartyLoginMgr;

class App {
public:
    App();
    ~App();

    static void Create();
    static void Destroy();
    void Start();
    void Update();
    void LateUpdate();
    void ShutDown();
    void ReStart();

    static App* Instance() { return instance.get(); }
    // Null while no App exists.
    static ::Game* Game() { return instance ? instance->game.get() : nullptr; }
    // The accessors below require that the App exists.
    static ::InputManager* InputMgr() { return instance->inputMgr.get(); }
    static ::LevelMgr* LevelMgr() { return instance->levelMgr.get(); }
    static ::ResMgr* ResourceMgr() { return instance->resMgr.get(); }
    static ::BundleChecksumMgr* BundleChecksumMgr() { return instance->bundleChecksumMgr.get(); }
    static ::WWWFileMgr* WWWFileMgr() { return instance->wwwMgr.get(); }
    static ::StringResMgr* StringResCtrl() { return instance->stringMgr.get(); }
    static ::Clock* TimeClock() { return instance->clock.get(); }
    static ::SoundControl* SndMgr() { return instance->soundMgr.get(); }
    static ::ThirdPartyLoginMgr* LogginMgr() { return instance->thirdPartyLoginMgr.get(); }

    // Tests watch the start-up and frame steps through this; it may throw to
    // stand for a failing step. The watch belongs to the current engine's run, since
    // it must see the steps of an App that does not exist yet; with no engine it is off.
    using StepObserver = std::function<void(std::string_view step)>;
    static void SetStepObserver(StepObserver observer);
    static void Step(std::string_view step);
    // A test or the driver may hand the clock its own time source before Start.
    using ClockFactory = std::function<std::unique_ptr<::Clock>()>;
    void SetClockFactory(ClockFactory f) { clockFactory = std::move(f); }

    std::unique_ptr<::BundleChecksumMgr> bundleChecksumMgr;
    std::unique_ptr<::Game> game;
    std::unique_ptr<::InputManager> inputMgr;
    std::unique_ptr<::LevelMgr> levelMgr;
    std::unique_ptr<::ResMgr> resMgr;
    std::unique_ptr<::StringResMgr> stringMgr;
    std::unique_ptr<::WWWFileMgr> wwwMgr;
    std::unique_ptr<::Clock> clock;
    std::unique_ptr<::SoundControl> soundMgr;
    // Made by ThirdPartyLoginMgr::GetInstance on first use; it outlives the engine's
    // shutdown, since the saves of App::Destroy still name the login channel.
    std::unique_ptr<::ThirdPartyLoginMgr> thirdPartyLoginMgr;

private:
    ClockFactory clockFactory;
    // A root of the process: the one application, made by Create and gone with Destroy.
    // Its deleter is the one Create hands it, so that the layers below the application,
    // which reach it through the accessors above, need none of its code.
    static inline std::unique_ptr<App, void (*)(App*)> instance{nullptr, nullptr};
};
