#pragma once
// Runs the frame loop over the scene: owns the scene, the time source, the
// routines and the delayed calls. One engine at a time is current.
//
// A frame, in order: time step; fixed steps (FixedUpdate, then routines waiting
// for the fixed step), zero or more; Start of new components, Update; routines;
// task resumptions (first in, first out); delayed named calls; LateUpdate;
// end-of-frame destroys; the calls asked for at the frame's end.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/TimeSource.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct SceneRegistry;

class Engine {
public:
    // Uses `source` as the process's time source, or the current one when null.
    explicit Engine(std::shared_ptr<TimeSource> source = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    // State that lives as long as this engine: one T per engine, made on first
    // use and destroyed after the scene when the engine shuts down, so what a
    // run or a test leaves behind goes with its engine. Owned<T>() makes it;
    // FindOwned<T>() only looks.
    template <class T>
    T& Owned();
    template <class T>
    T* FindOwned() const;
    // The current engine's T, made on first use; null when no engine is current.
    template <class T>
    static T* CurrentOwned() {
        Engine* e = Current();
        return e ? &e->Owned<T>() : nullptr;
    }
    // The current engine's T if it has made one; null otherwise (nothing is made).
    template <class T>
    static T* CurrentFound() {
        Engine* e = Current();
        return e ? e->FindOwned<T>() : nullptr;
    }
    // The registries of the scene's live components (engine-owned), read every
    // frame, so kept at hand instead of looked up.
    SceneRegistry& registries();

    Scene& scene() { return scene_; }
    TimeSource& timeSource() { return *source_; }

    // One frame.
    void Step();
    // Whether a frame is being stepped now.
    bool InFrame() const { return inFrame_; }
    // Runs `call` once at the end of the current frame, after its destroys; a
    // call asked for while those calls run waits for the next frame's end.
    void CallAtFrameEnd(std::function<void()> call);
    // Focus and pause notices to every enabled component of an active object.
    void SetApplicationFocus(bool hasFocus);
    void SetApplicationPause(bool paused);
    bool hasFocus() const { return focus_; }
    bool isPaused() const { return paused_; }

    // Destroys the scene's root objects that are not kept across loads.
    void UnloadSceneObjects();
    // Destroys every object, routine and waiting task. The destructor does it too.
    void Shutdown();

    // The components a frame's Start and Update walks reach now (live ones only).
    std::size_t WaitingToStartCount() const { return lists_[kUnstarted].size(); }
    std::size_t UpdatedCount() const { return lists_[kUpdate].size(); }
    std::size_t RoutineCount() const;
    std::size_t InvokeCount() const { return invokes_.size(); }

private:
    // Each type of owned state gets a small number on its first use in the
    // process, its place in `ownedByType_`, so a lookup is one index (it is made
    // on most frames, by every accessor of engine-kept state).
    static uint32_t NextOwnedType();
    template <class T>
    static uint32_t OwnedType() {
        static const uint32_t type = NextOwnedType();
        return type;
    }
    struct OwnedEntry {
        uint32_t type = 0;
        std::unique_ptr<void, void (*)(void*)> object{nullptr, nullptr};
    };
    void* FindOwnedSlot(uint32_t type) const { return type < ownedByType_.size() ? ownedByType_[type] : nullptr; }
    void* AddOwned(uint32_t type, void* object, void (*destroy)(void*));
    void DestroyOwned();

    friend class GameObject;
    friend class Component;
    friend class Object;

    struct RoutineEntry {
        uint64_t id = 0;
        Handle<Component> owner;
        std::string ownerName;
        Routine routine;
        bool running = false;
        bool stopped = false;
    };
    struct InvokeEntry {
        uint64_t id = 0;
        Handle<Component> target;
        std::string op;
        double due = 0.0;
        double repeat = -1.0;  // below 0: once
    };

    // Lifecycle, called by objects and components.
    void Registered(Component* c);
    void Activate(GameObject* go);
    void Deactivate(GameObject* go);
    void Enable(Component* c);
    void Disable(Component* c);
    void MarkForDestroy(Object* obj);
    void DestroyNow(GameObject* go);
    void DestroyNow(Component* c);

    RoutineId StartRoutine(Component* c, Routine r);
    void StopRoutine(Component* c, RoutineId id);
    void StopAllRoutines(Component* c);
    void StepRoutines(bool fixedStep);
    void CompactRoutines();

    bool AddInvoke(Component* c, const std::string& op, double seconds, double repeat);
    void CancelInvoke(Component* c, const std::string* op);
    bool IsInvoking(const Component* c, const std::string& op) const;
    void RunInvokes();

    // The live components waiting for their Start, or started and stepped in a
    // phase, in the order they were registered. A walk takes each in that order
    // and copes with the steps it calls changing the list: one listed meanwhile
    // ahead of the walk is reached, one registered meanwhile waits for the next.
    //
    // Each entry keeps its component's order of registration, so a walk and a
    // lookup read the list alone. One leaving leaves a hole in its place (the
    // walk reads on in place), which it fills again if it comes back; the holes
    // are taken out at a frame's end once they are many. Only an entry put in
    // between others moves the rest and counts as a change.
    struct StepList {
        struct Entry {
            uint64_t order = 0;
            Component* c = nullptr;  // null: a hole
        };
        std::vector<Entry> items;
        std::size_t holes = 0;
        uint64_t changes = 0;
        std::size_t size() const { return items.size() - holes; }
        void Add(Component* c);
        void Remove(Component* c);
        void Compact();
        void Clear();
    };
    // A component's slots: its place in `all_`, which is also its order of
    // registration (compaction keeps the order), and for each step list 0 while
    // it is on it, -1 while not.
    enum ListId { kAll = 0, kFixed = 1, kUpdate = 2, kLate = 3, kUnstarted = 4, kListCount = 5 };
    template <class F>
    void Walk(ListId list, const char* what, F f);
    // The step lists of a live component: waiting to start, or its phases once started.
    void ListLive(Component* c);
    // A live, started component left or rejoined the Update or the fixed step's walk by its own choice.
    void UpdatingChanged(Component* c);
    void Unlist(Component* c, ListId list);
    void UnlistAll(Component* c);
    // Calls a notice on every live component, each guarded so one failure does not stop the rest.
    template <class F>
    void ForAllLive(const char* what, F f);
    void RunStarts();
    template <class F>
    static void GuardedCall(Component* c, const char* what, F&& f);
    void Guarded(Component* c, const char* what, const std::function<void()>& f);
    // A component going away leaves the lists (its entry in `all_` reads null until compacted).
    void Forget(Component* c);
    void CompactAll();

    std::shared_ptr<TimeSource> source_;
    Scene scene_;
    std::vector<Component*> all_;  // every registered component, in order
    uint64_t registrations_ = 0;  // the order the next registered component takes
    bool allDirty_ = false;
    StepList lists_[kListCount];  // all but kAll
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::vector<InvokeEntry> invokes_;
    std::vector<Handle<Object>> pendingDestroy_;
    std::vector<std::function<void()>> frameEndCalls_;
    std::vector<std::function<void()>> frameEndRunning_;  // the calls of the frame's end being run
    uint64_t nextId_ = 0;
    bool focus_ = true;
    bool paused_ = false;
    bool shutDown_ = false;
    std::vector<OwnedEntry> owned_;  // in order of making
    std::vector<void*> ownedByType_;  // the objects of owned_ by their type's number; null while not made
    SceneRegistry* registries_ = nullptr;  // one of owned_, once made
    bool steppingRoutines_ = false;
    bool inFrame_ = false;
};

template <class T>
T* Engine::FindOwned() const {
    return static_cast<T*>(FindOwnedSlot(OwnedType<T>()));
}

template <class T>
T& Engine::Owned() {
    const uint32_t type = OwnedType<T>();
    if (void* found = FindOwnedSlot(type)) return *static_cast<T*>(found);
    // T's constructor may make owned state of its own first, which then goes after it.
    return *static_cast<T*>(AddOwned(type, new T(), [](void* p) { delete static_cast<T*>(p); }));
}

}  // namespace engine
