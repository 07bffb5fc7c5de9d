#include "engine/core/Engine.h"

#include "engine/core/Input.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {
// The engine that runs now: a root of the process, as the runtime is. What a run
// keeps (Engine::Owned) hangs on it, so it is the one pointer to that state.
Engine* g_current = nullptr;

// The components as they are now: steps may add or destroy some.
std::vector<Handle<Component>> Snapshot(const GameObject* go) {
    std::vector<Handle<Component>> out;
    out.reserve(go->components().size());
    for (auto& c : go->components()) out.emplace_back(c.get());
    return out;
}
}  // namespace

Engine::Engine(std::shared_ptr<TimeSource> source) {
    if (source) TimeSource::SetCurrent(source);
    source_ = TimeSource::CurrentShared();
    Time::Reset();
    if (g_current) Log::Warning("Engine: a second engine replaces the current one");
    g_current = this;
}

Engine::~Engine() { Shutdown(); }

Engine* Engine::Current() { return g_current; }

template <class F>
void Engine::GuardedCall(Component* c, const char* what, F&& f) {
    // The platform logs a failing step and goes on with the next component.
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error("{}.{} failed: {}", c && c->gameObject() ? c->gameObject()->name() : "?", what, e.what());
    } catch (...) {
        Log::Error("{}.{} failed: unknown exception", c && c->gameObject() ? c->gameObject()->name() : "?", what);
    }
}

void Engine::Guarded(Component* c, const char* what, const std::function<void()>& f) { GuardedCall(c, what, f); }

// ---- the component lists ----

namespace {
// The first entry of the list at or after `order`.
template <class Entries>
auto AtOrder(Entries& items, uint64_t order) {
    return std::lower_bound(items.begin(), items.end(), order, [](const auto& e, uint64_t o) { return e.order < o; });
}
}  // namespace

void Engine::StepList::Add(Component* c) {
    // Mostly the newest; one coming back takes its place again.
    auto it = AtOrder(items, c->order_);
    if (it != items.end() && it->order == c->order_) {
        if (!it->c) {
            it->c = c;
            --holes;
        }
        return;
    }
    items.insert(it, Entry{c->order_, c});
    ++changes;
}

void Engine::StepList::Remove(Component* c) {
    auto it = AtOrder(items, c->order_);
    if (it != items.end() && it->order == c->order_ && it->c == c) {
        it->c = nullptr;
        ++holes;
    }
}

void Engine::StepList::Compact() {
    items.erase(std::remove_if(items.begin(), items.end(), [](const Entry& e) { return !e.c; }), items.end());
    holes = 0;
    ++changes;
}

void Engine::StepList::Clear() {
    items.clear();
    holes = 0;
    ++changes;  // a walk under way stops reading it
}

template <class F>
void Engine::Walk(ListId id, const char* what, F f) {
    StepList& list = lists_[id];
    // Components registered by the steps wait for the next walk.
    const uint64_t limit = registrations_;
    uint64_t last = 0;
    std::size_t i = 0;
    for (;;) {
        // Between changes of the list the walk reads it in place: a step that
        // puts an entry in bumps `changes`, and the walk finds its place again
        // after the last one reached. Holes left or filled meanwhile are read
        // as they are when the walk gets there.
        const uint64_t seen = list.changes;
        const StepList::Entry* items = list.items.data();
        const std::size_t n = list.items.size();
        while (i < n) {
            // The components are far apart in memory: ask for the next ones ahead.
            if (i + 4 < n && items[i + 4].c) __builtin_prefetch(items[i + 4].c);
            const uint64_t order = items[i].order;
            Component* c = items[i++].c;
            if (order > limit) return;
            if (!c) continue;
            last = order;
            GuardedCall(c, what, [&] { f(c); });
            if (list.changes != seen) break;
        }
        if (list.changes == seen) return;
        i = static_cast<std::size_t>(AtOrder(list.items, last + 1) - list.items.begin());
    }
}

void Engine::ListLive(Component* c) {
    if (c->engine_ != this) return;
    auto list = [&](ListId id) {
        if (c->slots_[id] >= 0) return;
        c->slots_[id] = 0;
        lists_[id].Add(c);
    };
    if (!c->started_) {
        list(kUnstarted);
        return;
    }
    if ((c->steps_ & Component::kFixedStep) && !c->fixedIdle_) list(kFixed);
    if ((c->steps_ & Component::kUpdateStep) && !c->updateIdle_) list(kUpdate);
    if (c->steps_ & Component::kLateStep) list(kLate);
}

void Engine::UpdatingChanged(Component* c) {
    if (c->engine_ != this || !c->live_ || !c->started_) return;  // the lists take it as it goes live or starts
    auto follow = [&](ListId id, bool idle, uint8_t step) {
        if (idle) {
            Unlist(c, id);
        } else if ((c->steps_ & step) && c->slots_[id] < 0) {
            c->slots_[id] = 0;
            lists_[id].Add(c);
        }
    };
    follow(kUpdate, c->updateIdle_, Component::kUpdateStep);
    follow(kFixed, c->fixedIdle_, Component::kFixedStep);
}

void Engine::Unlist(Component* c, ListId id) {
    if (c->slots_[id] < 0) return;
    lists_[id].Remove(c);
    c->slots_[id] = -1;
}

void Engine::UnlistAll(Component* c) {
    if (c->engine_ != this) return;
    for (int l = kFixed; l < kListCount; ++l) Unlist(c, static_cast<ListId>(l));
}

template <class F>
void Engine::ForAllLive(const char* what, F f) {
    const std::size_t n = all_.size();  // components added now are left out
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = all_[i];
        if (!c || !c->live_) continue;
        GuardedCall(c, what, [&] { f(c); });
    }
}

void Engine::RunStarts() {
    if (lists_[kUnstarted].size() == 0) return;
    // Only live components wait here; each moves to its phases' lists before its Start.
    Walk(kUnstarted, "Start", [this](Component* c) {
        Unlist(c, kUnstarted);
        c->started_ = true;
        ListLive(c);
        c->Start();
    });
}

void Engine::Forget(Component* c) {
    UnlistAll(c);  // before its place goes: the lists find it by its place
    const int32_t slot = c->slots_[kAll];
    if (slot >= 0 && static_cast<std::size_t>(slot) < all_.size() && all_[static_cast<std::size_t>(slot)] == c) {
        all_[static_cast<std::size_t>(slot)] = nullptr;
        allDirty_ = true;
    }
    for (int32_t& s : c->slots_) s = -1;
    c->engine_ = nullptr;
}

void Engine::CompactAll() {
    if (!allDirty_) return;
    std::size_t kept = 0;
    for (Component* c : all_) {
        if (!c) continue;
        c->slots_[kAll] = static_cast<int32_t>(kept);
        all_[kept++] = c;
    }
    all_.resize(kept);
    allDirty_ = false;
}

void Engine::Step() {
    if (shutDown_) return;
    inFrame_ = true;
    const double step = source_->StepFrame();
    Time::BeginFrame(step, source_->RealtimeSinceStartup());
    Input::BeginFrame();

    RunStarts();
    while (Time::NextFixedStep()) {
        Walk(kFixed, "FixedUpdate", [](Component* c) { c->FixedUpdate(); });
        StepRoutines(true);
    }
    RunStarts();
    Walk(kUpdate, "Update", [](Component* c) { c->Update(); });
    StepRoutines(false);
    TaskScheduler::Current().RunTaskPhase();
    RunInvokes();
    Walk(kLate, "LateUpdate", [](Component* c) { c->LateUpdate(); });

    // End of frame: what Destroy asked for, in the order asked.
    while (!pendingDestroy_.empty()) {
        auto pending = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& h : pending)
            if (Object* o = h.Get()) Object::DestroyImmediate(o);
    }
    CompactAll();
    for (StepList& list : lists_)
        if (list.holes > 64 && list.holes * 2 > list.items.size()) list.Compact();
    // The calls asked for while these run go to the list last run, emptied, so
    // neither list allocates once grown.
    std::vector<std::function<void()>>& calls = frameEndRunning_;
    calls.swap(frameEndCalls_);
    for (auto& call : calls) {
        try {
            call();
        } catch (const std::exception& e) { Log::Error("a frame-end call failed: {}", e.what()); } catch (...) {
            Log::Error("a frame-end call failed: unknown exception");
        }
    }
    calls.clear();
    inFrame_ = false;
}

void Engine::CallAtFrameEnd(std::function<void()> call) {
    if (call && !shutDown_) frameEndCalls_.push_back(std::move(call));
}

void Engine::SetApplicationFocus(bool hasFocus) {
    focus_ = hasFocus;
    ForAllLive("OnApplicationFocus", [hasFocus](Component* c) { c->OnApplicationFocus(hasFocus); });
}

void Engine::SetApplicationPause(bool paused) {
    paused_ = paused;
    ForAllLive("OnApplicationPause", [paused](Component* c) { c->OnApplicationPause(paused); });
}

void Engine::UnloadSceneObjects() {
    for (GameObject* root : scene_.GetRootGameObjects())
        if (!root->dontDestroyOnLoad_) DestroyNow(root);
}

void Engine::Shutdown() {
    if (shutDown_) return;
    for (GameObject* root : scene_.GetRootGameObjects()) DestroyNow(root);
    routines_.clear();
    invokes_.clear();
    pendingDestroy_.clear();
    frameEndCalls_.clear();
    // What outlives the engine (an object never put in the scene) no longer names it.
    for (Component* c : all_)
        if (c) {
            for (int32_t& slot : c->slots_) slot = -1;
            c->engine_ = nullptr;
        }
    all_.clear();
    for (auto& list : lists_) list.Clear();
    TaskScheduler::Current().Shutdown();
    DestroyOwned();
    shutDown_ = true;
    if (g_current == this) g_current = nullptr;
}

uint32_t Engine::NextOwnedType() { return runtime.ownedTypes.fetch_add(1, std::memory_order_relaxed); }

void* Engine::AddOwned(uint32_t type, void* object, void (*destroy)(void*)) {
    std::unique_ptr<void, void (*)(void*)> held(object, destroy);
    if (ownedByType_.size() <= type) ownedByType_.resize(type + 1, nullptr);
    owned_.push_back({type, std::move(held)});
    ownedByType_[type] = object;
    return object;
}

void Engine::DestroyOwned() {
    registries_ = nullptr;  // one of them; one made again while they go goes too
    // Latest first: state made later may refer to state made earlier.
    while (!owned_.empty()) {
        OwnedEntry last = std::move(owned_.back());
        owned_.pop_back();
        ownedByType_[last.type] = nullptr;
        last.object.reset();
    }
    registries_ = nullptr;
}

// ---- lifecycle ----

void Engine::Registered(Component* c) {
    c->engine_ = this;
    c->order_ = ++registrations_;
    c->slots_[kAll] = static_cast<int32_t>(all_.size());
    all_.push_back(c);
    if (c->gameObject()->activeInHierarchy()) {
        Handle<Component> h(c);
        c->awoken_ = true;
        Guarded(c, "Awake", [c] { c->Awake(); });
        if (h && c->enabled_ && !c->live_ && c->gameObject()->activeInHierarchy()) Enable(c);
    }
}

void Engine::Activate(GameObject* go) {
    Handle<GameObject> self(go);
    auto comps = Snapshot(go);
    for (auto& h : comps) {
        Component* c = h.Get();
        if (!c || !self || !go->activeInHierarchy()) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            Guarded(c, "Awake", [c] { c->Awake(); });
        }
        if (h && c->enabled_ && !c->live_ && self && go->activeInHierarchy()) Enable(c);
    }
    if (!self) return;
    std::vector<Handle<GameObject>> kids;
    for (auto& k : go->children_) kids.emplace_back(k.get());
    for (auto& k : kids)
        if (k && k->activeSelf_ && k->activeInHierarchy()) Activate(k.Get());
}

void Engine::Deactivate(GameObject* go) {
    Handle<GameObject> self(go);
    auto comps = Snapshot(go);
    for (auto& h : comps)
        if (Component* c = h.Get(); c && c->live_) Disable(c);
    if (!self) return;
    std::vector<Handle<GameObject>> kids;
    for (auto& k : go->children_) kids.emplace_back(k.get());
    for (auto& k : kids)
        if (k && k->activeSelf_) Deactivate(k.Get());
}

void Engine::Enable(Component* c) {
    c->live_ = true;
    c->updateIdle_ = c->fixedIdle_ = false;  // it looks again at its first steps
    ListLive(c);
    Guarded(c, "OnEnable", [c] { c->OnEnable(); });
}

void Engine::Disable(Component* c) {
    c->live_ = false;
    UnlistAll(c);
    StopAllRoutines(c);
    Guarded(c, "OnDisable", [c] { c->OnDisable(); });
}

void Engine::MarkForDestroy(Object* obj) {
    if (obj->destroying_) return;
    obj->destroying_ = true;
    pendingDestroy_.emplace_back(obj);
}

void Engine::DestroyNow(Component* c) {
    if (c->destroyed_) return;
    Handle<Component> h(c);
    if (c->live_) Disable(c);
    if (!h) return;
    StopAllRoutines(c);
    CancelInvoke(c, nullptr);
    c->destroyed_ = true;
    if (c->awoken_) Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
    if (!h) return;
    GameObject* go = c->gameObject();
    auto& list = go->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) {
        std::unique_ptr<Component> doomed = std::move(*it);
        list.erase(it);
    }
}

void Engine::DestroyNow(GameObject* go) {
    if (go->tearingDown_) return;
    Handle<GameObject> self(go);
    // Everything below goes with it: first every OnDisable, then every OnDestroy.
    std::vector<Handle<GameObject>> tree;
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->tearingDown_ = true;
        tree.emplace_back(g);
        for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it) stack.push_back(it->get());
    }
    for (auto& g : tree) {
        if (!g) continue;
        auto comps = Snapshot(g.Get());
        for (auto& h : comps)
            if (Component* c = h.Get(); c && c->live_) Disable(c);
    }
    for (auto& g : tree) {
        if (!g) continue;
        auto comps = Snapshot(g.Get());
        for (auto& h : comps) {
            Component* c = h.Get();
            if (!c || c->destroyed_) continue;
            StopAllRoutines(c);
            CancelInvoke(c, nullptr);
            c->destroyed_ = true;
            if (c->awoken_) Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
        }
    }
    if (!self) return;
    std::unique_ptr<GameObject> doomed = scene_.Detach(go);
}

// ---- routines ----

RoutineId Engine::StartRoutine(Component* c, Routine r) {
    if (!r.Valid()) return {};
    if (!c->isActiveAndEnabled()) {
        Log::Error("Routine of {} refused: the component is disabled or its object inactive",
                   c->gameObject() ? c->gameObject()->name() : "?");
        return {};  // the routine's frame goes with `r`
    }
    auto e = std::make_unique<RoutineEntry>();
    e->id = ++nextId_;
    e->owner = Handle<Component>(c);
    e->ownerName = c->gameObject()->name();
    e->routine = std::move(r);
    RoutineEntry* raw = e.get();
    const RoutineId id{e->id};  // the entry may be freed by the compaction below
    routines_.push_back(std::move(e));
    raw->running = true;
    const bool done = raw->routine.Begin(raw->ownerName.c_str());
    raw->running = false;
    if (done || raw->stopped) {
        raw->stopped = true;
        raw->routine.Reset();
    }
    if (!steppingRoutines_) CompactRoutines();
    return id;
}

void Engine::StopRoutine(Component* c, RoutineId id) {
    for (auto& e : routines_) {
        if (e->id != id.value || e->owner.Get() != c || e->stopped) continue;
        e->stopped = true;
        if (!e->running) e->routine.Reset();  // a running one is freed when it yields
    }
}

void Engine::StopAllRoutines(Component* c) {
    for (auto& e : routines_) {
        if (e->stopped || e->owner.Get() != c) continue;
        e->stopped = true;
        if (!e->running) e->routine.Reset();
    }
}

void Engine::StepRoutines(bool fixedStep) {
    steppingRoutines_ = true;
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry* e = routines_[i].get();
        if (e->stopped) continue;
        Component* owner = e->owner.Get();
        if (!owner || !owner->live_) {
            // Orphaned: its component went without stopping it.
            e->stopped = true;
            e->routine.Reset();
            continue;
        }
        e->running = true;
        bool done = false;
        try {
            done = e->routine.Step(fixedStep, e->ownerName.c_str());
        } catch (...) {
            done = true;  // Step logs what the routine threw; nothing else is expected
        }
        e->running = false;
        if (done || e->stopped) {
            e->stopped = true;
            e->routine.Reset();
        }
    }
    steppingRoutines_ = false;
    CompactRoutines();
}

void Engine::CompactRoutines() {
    routines_.erase(
        std::remove_if(routines_.begin(), routines_.end(), [](auto& e) { return e->stopped && !e->running; }),
        routines_.end());
}

std::size_t Engine::RoutineCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](auto& e) { return !e->stopped; }));
}

// ---- delayed calls ----

bool Engine::AddInvoke(Component* c, const std::string& op, double seconds, double repeat) {
    if (!c->HasOperation(op)) {
        Log::Error("Invoke of {} on {} refused: no such operation", op,
                   c->gameObject() ? c->gameObject()->name() : "?");
        return false;
    }
    invokes_.push_back(
        InvokeEntry{++nextId_, Handle<Component>(c), op, Time::TimeAsDouble() + std::max(0.0, seconds), repeat});
    return true;
}

void Engine::CancelInvoke(Component* c, const std::string* op) {
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                  [&](const InvokeEntry& e) { return e.target.Get() == c && (!op || e.op == *op); }),
                   invokes_.end());
}

bool Engine::IsInvoking(const Component* c, const std::string& op) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const InvokeEntry& e) { return e.target.Get() == c && e.op == op; });
}

void Engine::RunInvokes() {
    // Drop calls whose component is gone, when one went since the last frame's end (a gone
    // one's call is skipped when due all the same; the pass reads every waiting call's target).
    if (allDirty_)
        invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](auto& e) { return !e.target; }),
                       invokes_.end());
    const double now = Time::TimeAsDouble();
    std::vector<std::pair<double, uint64_t>> due;
    for (auto& e : invokes_)
        if (e.due <= now) due.emplace_back(e.due, e.id);
    std::sort(due.begin(), due.end());
    for (auto& [when, id] : due) {
        auto it = std::find_if(invokes_.begin(), invokes_.end(), [id = id](auto& e) { return e.id == id; });
        if (it == invokes_.end()) continue;  // cancelled by an earlier call
        Component* c = it->target.Get();
        std::string op = it->op;
        if (it->repeat > 0.0) {
            it->due += it->repeat;
            it->id = ++nextId_;  // a repeat falls due again in a later frame's pass
        } else {
            invokes_.erase(it);
        }
        if (c) Guarded(c, op.c_str(), [&] { c->CallOperation(op); });
    }
}

// ---- Object statics ----

void Object::Destroy(Object* obj) {
    Engine* e = Engine::Current();
    if (!obj || !e) return;
    if (dynamic_cast<Transform*>(obj)) {
        Log::Error("Destroy: a transform goes only with its object");
        return;
    }
    e->MarkForDestroy(obj);
}

void Object::DestroyImmediate(Object* obj) {
    Engine* e = Engine::Current();
    if (!obj || !e) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        e->DestroyNow(go);
    } else if (dynamic_cast<Transform*>(obj)) {
        Log::Error("DestroyImmediate: a transform goes only with its object");
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        e->DestroyNow(c);
    }
}

}  // namespace engine
