#pragma once
// The engine layer's process-wide services in one root: the frame clock, the
// pointer, the screen and render switches the game reads as plain fields, and
// one slot per service (files, settings, configuration, time source, log,
// device, tasks, registered types, web, assets, atlases, templates, the phone's
// side), each made on first use. It is the one mutable static of the layer;
// Reset() gives back a fresh process's services, which is what tests start from.
//
// The plain fields are constant-initialised, so the facades bind names to them
// at compile time (`Time::deltaTime` reads a field of the root directly).
#include <glm/vec2.hpp>

#include <atomic>
#include <memory>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace engine {

class TouchScreenKeyboard;

// The frame clock behind engine::Time.
struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float time = 0.0f;
    float unscaledTime = 0.0f;
    float realtimeSinceStartup = 0.0f;
    float fixedDeltaTime = 0.02f;
    float fixedTime = 0.0f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int64_t frameCount = 0;
    bool inFixedTimeStep = false;
    int32_t targetFrameRate = 60;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedTime_ = 0.0;
    double realtime_ = 0.0;
    float frameDeltaTime_ = 0.0f;
};

// The pointer as the widget camera reports it.
struct PointerState {
    bool inputEnabled = true;
    glm::vec2 lastEventPosition{0.0f};
    glm::vec2 currentDelta{0.0f};
    glm::vec2 totalDelta{0.0f};
    int64_t releaseCount = 0;
};

class Runtime {
public:
    // The services kept in slots, one object each.
    enum class Slot : int32_t {
        Log,
        FileSystem,
        DataFolder,
        Prefs,
        Config,
        TimeSource,
        Random,
        Input,
        Device,
        TaskScheduler,
        TypeRegistry,
        WebLayer,
        AssetCatalogue,
        UIAtlasBook,
        TemplateLibrary,
        RenderColors,
        AndroidSide,
        AdNetwork,
        Clipboard,
        SystemBrowser,
        Count
    };

    constexpr Runtime() = default;
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The slot's object, made (default-constructed) on first use. The in-process
    // server's thread reads some services, so making one is locked; reading is not.
    template <class T>
    T& Get(Slot slot) {
        void* p = slots_[Index(slot)].load(std::memory_order_acquire);
        if (!p)
            p = Make(
                slot, [] { return static_cast<void*>(new T()); }, [](void* q) { delete static_cast<T*>(q); });
        return *static_cast<T*>(p);
    }

    // Back to a fresh process: the fields take their first values and every made
    // service goes, the latest made first. Only between runs (no engine current,
    // no server thread). The task scheduler stays: a task frame still alive (one
    // awaiting something that never came) leaves the scheduler it registered with.
    void Reset();

    TimeState time;
    PointerState pointer;
    glm::vec2 screenSize{1080.0f, 1920.0f};
    int32_t sleepTimeout = -2;  // SleepTimeout::SystemSetting
    bool hideKeyboardInput = false;
    std::weak_ptr<TouchScreenKeyboard> keyboard;  // the one opened last
    bool fog = false;
    bool supportsImageEffects = true;
    bool onlineInitialized = false;
    // Held by pointer: a string member would keep the root from being constant-initialised
    // on every standard library the presets build with.
    std::unique_ptr<std::string> onlineEnvironment;
    std::optional<int64_t> zoneOverride;
    // Counts configuration changes; only grows, so a cache of an old revision never matches.
    uint64_t configRevision = 1;
    int32_t assetBundlesLive = 0;  // counts live objects, so Reset leaves it
    // File systems are told apart by id for the whole process: Reset keeps counting.
    std::atomic<uint64_t> fileSystemIds{0};
    // Types of engine-owned state are numbered once for the process (Engine::Owned),
    // each keeping its number: Reset keeps counting.
    std::atomic<uint32_t> ownedTypes{0};

private:
    static constexpr int32_t kSlots = static_cast<int32_t>(Slot::Count);
    static constexpr int32_t Index(Slot s) { return static_cast<int32_t>(s); }
    void* Make(Slot slot, void* (*make)(), void (*destroy)(void*));
    // Destroys the made services; `final` (the process ending) takes the scheduler too.
    void Release(bool final);

    std::atomic<void*> slots_[kSlots]{};
    void (*destroy_[kSlots])(void*){};
    int32_t order_[kSlots]{};  // slots in the order they were made
    int32_t made_ = 0;
    std::mutex mutex_;
};

// The root. Constant-initialised, so it is ready before any other static and
// goes after all of them.
extern Runtime runtime;

}  // namespace engine
