#include "engine/core/Runtime.h"

#include <vector>

namespace engine {

constinit Runtime runtime;

Runtime::~Runtime() { Release(true); }

void Runtime::Reset() { Release(false); }

void* Runtime::Make(Slot slot, void* (*make)(), void (*destroy)(void*)) {
    const int32_t i = Index(slot);
    // Made outside the lock, since a service's constructor may use another slot;
    // of two threads making one at once, the first to finish keeps its object.
    void* p = make();
    std::lock_guard<std::mutex> lock(mutex_);
    if (void* there = slots_[i].load(std::memory_order_relaxed)) {
        destroy(p);
        return there;
    }
    destroy_[i] = destroy;
    order_[made_++] = i;
    slots_[i].store(p, std::memory_order_release);
    return p;
}

void Runtime::Release(bool final) {
    // Taken out first and destroyed after: a destructor that uses a service makes a fresh one.
    std::vector<std::pair<void*, void (*)(void*)>> gone;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        bool schedulerKept = false;
        for (int32_t k = made_ - 1; k >= 0; --k) {
            const int32_t i = order_[k];
            if (i == Index(Slot::TaskScheduler) && !final) {
                schedulerKept = true;
                continue;
            }
            gone.emplace_back(slots_[i].exchange(nullptr), destroy_[i]);
        }
        made_ = 0;
        if (schedulerKept) order_[made_++] = Index(Slot::TaskScheduler);
    }
    for (auto& [p, destroy] : gone) destroy(p);
    time = TimeState{};
    pointer = PointerState{};
    screenSize = glm::vec2(1080.0f, 1920.0f);
    sleepTimeout = -2;
    hideKeyboardInput = false;
    keyboard.reset();
    fog = false;
    supportsImageEffects = true;
    onlineInitialized = false;
    onlineEnvironment.reset();
    zoneOverride.reset();
    ++configRevision;  // a fresh configuration is a change to whoever cached the old one
}

}  // namespace engine
