/*
 * Drives an engine frame by frame and checks which component steps run, in what order, and what
 * stops them. Components append words such as "a.Update" to a shared trace; a test sets up
 * objects, clears the trace, runs Frames(n) and compares the text, so the clear decides which
 * steps an expectation covers. The tests go from lifecycle, destruction and frame phases through
 * routines, delayed calls, messages and lookup to changes made during a walk. The last ones end
 * the engine itself and check the order in which its scene and owned state go.
 */
#include "EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <functional>
#include <utility>

using namespace engine;
using Trace = std::vector<std::string>;

TEST_F(EngineTest, LifecycleOrder) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Tracer>(trace, "a");
    // Awake and OnEnable run inside AddComponent on an active object; Start waits for the next
    // frame, where it comes before the first Update.
    EXPECT_EQ(trace, (Trace{"a.Awake", "a.OnEnable"}));
    trace.clear();
    Frames(1);
    EXPECT_EQ(trace, (Trace{"a.Start", "a.Update", "a.LateUpdate"}));
    trace.clear();

    // On an inactive object nothing runs until it is activated.
    GameObject* off = GameObject::Create("off");
    // Inactive before the component is added, so even Awake is held back. The SetEnabled(false)
    // below therefore meets a component that has not woken, and must record nothing either.
    off->SetActive(false);
    auto* t = off->AddComponent<Tracer>(trace, "off");
    t->SetEnabled(false);
    EXPECT_TRUE(trace.empty());
    off->SetActive(true);
    EXPECT_EQ(trace, (Trace{"off.Awake"}));  // disabled: awake, not enabled
    t->SetEnabled(true);
    EXPECT_EQ(trace.back(), "off.OnEnable");
    trace.clear();

    // Deactivating a parent disables what is below it.
    GameObject* child = GameObject::Create("child", go);
    child->AddComponent<Tracer>(trace, "child");
    go->SetActive(false);
    // Only the child's entry is counted, because the parent's own Tracer writes to the same trace
    // when it is disabled.
    EXPECT_TRUE(std::count(trace.begin(), trace.end(), "child.OnDisable") == 1);
    EXPECT_FALSE(child->activeInHierarchy());
    // activeSelf is the object's own switch and stays true; activeInHierarchy also depends on the
    // parents.
    EXPECT_TRUE(child->activeSelf());
    trace.clear();
    Frames(1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "a.Update"), 0);
    // Start and the first Update of "off" fall in this frame, since it was activated and enabled
    // after the last one ran.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "off.Update"), 1);
}

TEST_F(EngineTest, DestroyAtEndOfFrameAndHandlesExpire) {
    GameObject* go = GameObject::Create("doomed");
    GameObject* child = GameObject::Create("child", go);
    auto* tr = go->AddComponent<Tracer>(trace, "p");
    child->AddComponent<Tracer>(trace, "c");
    Handle<GameObject> hgo(go), hchild(child);
    Handle<Tracer> htr(tr);
    // Gets the Starts out of the way, so the trace checked below holds just the frame in which the
    // objects die.
    Frames(1);
    trace.clear();

    // Destroy only marks the object, so handles to it, its child and its component all stay valid
    // until the next frame has ended. DestroyImmediate, further down, expires its handle before it
    // returns.
    Object::Destroy(go);
    EXPECT_TRUE(hgo);  // lives to the end of the frame
    Frames(1);
    EXPECT_FALSE(hgo);
    EXPECT_FALSE(hchild);
    EXPECT_FALSE(htr);
    EXPECT_TRUE(htr == nullptr);
    // It still took this frame's steps; then every OnDisable before any OnDestroy.
    EXPECT_EQ(trace,
              (Trace{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "p.OnDisable", "c.OnDisable",
                     "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_EQ(eng->scene().rootCount(), 0);

    // DestroyImmediate of a component: at once, the object stays.
    GameObject* keep = GameObject::Create("keep");
    auto* c = keep->AddComponent<Tracer>(trace, "k");
    Handle<Component> hc(c);
    Object::DestroyImmediate(c);
    EXPECT_FALSE(hc);
    EXPECT_EQ(keep->GetComponent<Tracer>(), nullptr);
    EXPECT_EQ(keep->GetComponent<Transform>(), keep->transform());
}

TEST_F(EngineTest, FramePhasesInOrder) {
    // Puts one entry in the trace for each phase of a frame: overridden steps, a routine, a task
    // and a delayed call.
    struct Phases : Component {
        Trace& t;
        explicit Phases(Trace& tr) : t(tr) {}
        void Start() override {
            ExposeOperation("Delayed", [this](const Variant&) { t.push_back("invoke"); });
            // The trace comes in as a parameter and not as a capture: a coroutine frame keeps its
            // parameters, while captures stay in the lambda object, a temporary that is gone when
            // this statement ends. The same holds for the task below and the other routines
            // started from temporary lambdas.
            StartRoutine([](Trace& tr) -> Routine {
                for (;;) {
                    co_yield nullptr;
                    tr.push_back("routine");
                }
            }(t));
            // The returned Task is dropped at once, yet the loop goes on, as the "task" entry in a
            // later frame shows.
            [](Trace& tr) -> Task<void> {
                for (;;) {
                    co_await NextFrame();
                    tr.push_back("task");
                }
            }(t);
        }
        void FixedUpdate() override { t.push_back("fixed"); }
        void Update() override {
            t.push_back("update");
            // Asked for anew in each Update, so the frame checked below holds a single "invoke".
            Invoke("Delayed", 0.0f);
        }
        void LateUpdate() override { t.push_back("late"); }
        void OnDestroy() override { t.push_back("destroy"); }
    };
    GameObject* go = GameObject::Create("p");
    go->AddComponent<Phases>(trace);
    // With a fixed step of 0.02 s and frames of 1/60 s, frame 1 ends at 0.017 s, before any step
    // is due. The frame checked at the end is the fourth, at 0.067 s: the step due at 0.06 s falls
    // in it, so "fixed" appears exactly once.
    Frames(2);  // frame 1 starts it; frame 2 (0.033 s) takes the first fixed step
    trace.clear();
    Frames(1);
    // Destroyed before the frame starts, the object still takes every phase of it, which puts
    // "destroy" last in the trace.
    Object::Destroy(go);
    trace.clear();
    Frames(1);
    EXPECT_EQ(trace, (Trace{"fixed", "update", "routine", "task", "invoke", "late", "destroy"}));
}

TEST_F(EngineTest, RoutinesStopWithTheirComponent) {
    int steps = 0;
    // Counts its resumes: one when it is started, then one a frame, so starting it and running two
    // frames gives 3.
    auto counter = [](int& n) -> Routine {
        for (;;) {
            ++n;
            co_yield nullptr;
        }
    };
    GameObject* go = GameObject::Create("r");
    auto* c = go->AddComponent<Tracer>(trace, "r");
    c->StartRoutine(counter(steps));
    EXPECT_EQ(steps, 1);  // ran to its first yield inside the call
    Frames(2);
    EXPECT_EQ(steps, 3);

    c->SetEnabled(false);  // disabling stops it for good
    EXPECT_EQ(eng->RoutineCount(), 0u);
    // Enabling the component again does not bring the routine back; it would have to be started
    // anew, so steps stays at 3.
    c->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(steps, 3);

    // Refused while the object is inactive.
    go->SetActive(false);
    LogCapture log;
    // Echo is off only around the call that is meant to log an error; the capture still counts it.
    Log::SetEcho(false);
    EXPECT_FALSE(c->StartRoutine(counter(steps)));
    Log::SetEcho(true);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    go->SetActive(true);

    // Deactivating and destroying stop them as well; their frames are freed (see LeakSanitizer).
    c->StartRoutine(counter(steps));
    // Two runs of the same function on one component are separate routines, and deactivating the
    // object ends both.
    c->StartRoutine(counter(steps));
    EXPECT_EQ(eng->RoutineCount(), 2u);
    go->SetActive(false);
    EXPECT_EQ(eng->RoutineCount(), 0u);
    go->SetActive(true);
    c->StartRoutine(counter(steps));
    Object::DestroyImmediate(go);
    EXPECT_EQ(eng->RoutineCount(), 0u);

    // A routine that destroys its own object mid-step ends cleanly.
    GameObject* self = GameObject::Create("self");
    auto* sc = self->AddComponent<Tracer>(trace, "s");
    // StartRoutine runs it to the first yield, and the next frame resumes it to destroy the
    // component it runs on. It must still reach its second yield without touching `me` again; the
    // second of the two frames below would resume it if it were still listed.
    sc->StartRoutine([](GameObject* me) -> Routine {
        co_yield nullptr;
        Object::DestroyImmediate(me);
        co_yield nullptr;
    }(self));
    Frames(2);
    EXPECT_EQ(eng->scene().FindRoot("self"), nullptr);
    EXPECT_EQ(eng->RoutineCount(), 0u);

    // A routine that ends before its first yield is gone at once and still gets an id.
    int once = 0;
    auto quick = [](int& n) -> Routine {
        ++n;
        co_return;
    };
    auto* qc = GameObject::Create("q")->AddComponent<Tracer>(trace, "q");
    // A true result means the routine was accepted, not that it is still running.
    EXPECT_TRUE(qc->StartRoutine(quick(once)));
    EXPECT_EQ(once, 1);
    EXPECT_EQ(eng->RoutineCount(), 0u);

    // Running at shutdown: freed by the engine.
    GameObject::Create("tail")->AddComponent<Tracer>(trace, "t")->StartRoutine(counter(steps));
}

TEST_F(EngineTest, RoutineWaits) {
    struct Host : Component {};
    auto* c = GameObject::Create("w")->AddComponent<Host>();
    bool flag = false;
    // Waits in turn on scaled time, a condition, a fixed step and a nested routine, noting the
    // frame in which each wait ends.
    auto waiter = [](Trace& t, bool& f) -> Routine {
        co_yield WaitForSeconds{0.09f};
        t.push_back("seconds " + std::to_string(Time::frameCount));
        co_yield WaitUntil{[&f] { return f; }};
        t.push_back("until " + std::to_string(Time::frameCount));
        co_yield WaitForFixedUpdate{};
        t.push_back(std::string("fixed ") + (Time::inFixedTimeStep ? "in step" : "outside"));
        co_yield [](Trace& t2) -> Routine {
            co_yield WaitForSecondsRealtime{0.04f};
            t2.push_back("nested " + std::to_string(Time::frameCount));
        }(t);
        t.push_back("after nested " + std::to_string(Time::frameCount));
    };
    c->StartRoutine(waiter(trace, flag));
    Time::timeScale = 0.5f;  // scaled: 0.09 s takes 0.18 s, 11 frames at 60 a second
    // At half speed a frame adds 1/120 s, and 0.09 s needs 10.8 of them, so the wait ends in frame
    // 11. The two frames after it find the flag false and add nothing.
    Frames(13);
    EXPECT_EQ(trace, (Trace{"seconds 11"}));
    trace.clear();
    Frames(2);
    // Set after frame 15, so the condition is first seen true in frame 16.
    flag = true;
    Frames(1);
    Time::timeScale = 1.0f;
    Frames(8);
    // The fixed step comes in frame 17. From there 0.04 s of real time is 2.4 frames, which ends
    // the nested wait in frame 20, and the outer routine goes on in that same frame.
    EXPECT_EQ(trace, (Trace{"until 16", "fixed in step", "nested 20", "after nested 20"}));
}

TEST_F(EngineTest, DelayedCallsInEngineSeconds) {
    struct Target : Component {
        Trace& t;
        // Exposed in the constructor and not in Start, so that Invoke finds the names before any
        // frame has run.
        explicit Target(Trace& tr) : t(tr) {
            ExposeOperation("Ping",
                            [this](const Variant&) { t.push_back("ping " + std::to_string(Time::frameCount)); });
            ExposeOperation("Tick",
                            [this](const Variant&) { t.push_back("tick " + std::to_string(Time::frameCount)); });
        }
    };
    GameObject* go = GameObject::Create("t");
    auto* c = go->AddComponent<Target>(trace);
    EXPECT_TRUE(c->Invoke("Ping", 0.09f));
    EXPECT_TRUE(c->InvokeRepeating("Tick", 0.04f, 0.04f));
    EXPECT_TRUE(c->IsInvoking("Ping"));
    LogCapture log;
    Log::SetEcho(false);
    // A name that was not exposed is refused at the call, with an error naming it, and not when it
    // would fall due.
    EXPECT_FALSE(c->Invoke("Missing", 0.0f));
    Log::SetEcho(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing"));

    Frames(7);
    // Ping at 0.09 s is 5.4 frames, so frame 6. Tick is due at 0.04 s (2.4, frame 3), then 0.08 s
    // (4.8, frame 5), then 0.12 s (7.2, frame 8, past the seven run). Repeats count from the last
    // due time: counted from frame 3, at 0.05 s, the second would come in frame 6.
    EXPECT_EQ(trace, (Trace{"tick 3", "tick 5", "ping 6"}));  // 1/60 s frames; due times in engine seconds
    c->CancelInvoke("Tick");
    EXPECT_FALSE(c->IsInvoking("Tick"));
    Frames(10);
    EXPECT_EQ(trace.size(), 3u);

    // Dropped with the component.
    c->Invoke("Ping", 0.0f);
    // The call is still pending here; it must leave the engine's queue along with its component,
    // or it would run on an object that no longer exists.
    Object::DestroyImmediate(c);
    Frames(1);
    EXPECT_EQ(trace.size(), 3u);
    EXPECT_EQ(eng->InvokeCount(), 0u);
}

TEST_F(EngineTest, NamedOperationsAndMessages) {
    struct Receiver : Component {
        std::vector<std::string> got;
        Receiver() {
            ExposeOperation("Set", [this](const Variant& v) { got.push_back(v.AsString()); });
            ExposeOperation("Who", [this](const Variant& v) {
                // As gives null when the argument holds no such object, which is why it is tested
                // before its name is read.
                got.push_back(v.As<GameObject>() ? v.As<GameObject>()->name() : "none");
            });
        }
    };
    GameObject* go = GameObject::Create("m");
    auto* a = go->AddComponent<Receiver>();
    auto* b = go->AddComponent<Receiver>();
    b->SetEnabled(false);  // disabled components still receive messages
    GameObject* kid = GameObject::Create("kid", go);
    auto* k = kid->AddComponent<Receiver>();

    // SendMessage reaches every component on this one object that exposes the name;
    // BroadcastMessage below also goes down to the children.
    EXPECT_TRUE(go->SendMessage("Set", int32_t{7}));
    EXPECT_TRUE(go->SendMessage("Set", 1.5f));
    EXPECT_TRUE(go->SendMessage("Who", Variant(kid)));
    EXPECT_EQ(a->got, (std::vector<std::string>{"7", "1.5", "kid"}));
    EXPECT_EQ(b->got, a->got);
    EXPECT_TRUE(k->got.empty());
    EXPECT_TRUE(go->BroadcastMessage("Set", "all"));
    EXPECT_EQ(k->got, (std::vector<std::string>{"all"}));
    // False says that no component took the message.
    EXPECT_FALSE(go->SendMessage("Nothing"));

    // An object argument reads as none once that object is gone.
    Variant v(kid);
    // The Variant must notice the object's end by itself, because nothing resets it here.
    Object::DestroyImmediate(kid);
    EXPECT_EQ(v.AsObject(), nullptr);
}

TEST_F(EngineTest, HierarchyAndFind) {
    GameObject* root = GameObject::Create("UI Root");
    GameObject* panel = GameObject::Create("panel ", root);  // trailing blank kept
    GameObject* btn = GameObject::Create("btn", panel);
    GameObject* other = GameObject::Create("btn", root);
    btn->SetTag("Player");
    EXPECT_EQ(root->Find("panel /btn"), btn);
    // Empty parts from leading, doubled or trailing slashes are skipped, but blanks inside a name
    // count, so "panel" does not match "panel ".
    EXPECT_EQ(root->Find("//panel ///btn/"), btn);
    EXPECT_EQ(root->Find("panel/btn"), nullptr);
    EXPECT_EQ(btn->Path(), "UI Root/panel /btn");
    EXPECT_EQ(GameObject::FindInScene("UI Root/panel /btn"), btn);
    EXPECT_EQ(GameObject::FindWithTag("Player"), btn);
    // There are two objects named "btn". The search goes down into "panel ", the first child,
    // before it looks at root's second child; level by level it would have found `other`.
    EXPECT_EQ(root->FindInChildren("btn"), btn);  // depth first
    EXPECT_EQ(other->GetSiblingIndex(), 1);
    other->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), other);

    panel->SetActive(false);
    EXPECT_EQ(GameObject::FindInScene("UI Root/panel /btn"), nullptr);  // scene search: active only
    EXPECT_EQ(root->Find("panel /btn"), btn);  // below an object: any
    // The tag is still set and btn's own switch is still on; the inactive parent alone hides it
    // from the search.
    EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);

    LogCapture log;
    Log::SetEcho(false);
    // btn lies below root, so this would make root its own ancestor; the call logs one error and
    // leaves root without a parent.
    root->SetParent(btn);  // a cycle is refused
    Log::SetEcho(true);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);

    // btn is two levels down, yet its whole tree is kept: root survives the unload, while the
    // plain scene object goes.
    GameObject::DontDestroyOnLoad(btn);
    GameObject::Create("scene object");
    eng->UnloadSceneObjects();
    ASSERT_EQ(eng->scene().rootCount(), 1);
    EXPECT_EQ(eng->scene().GetRoot(0), root);
}

TEST_F(EngineTest, FocusPauseAndRegistry) {
    GameObject* go = GameObject::Create("f");
    go->AddComponent<Tracer>(trace, "f");
    GameObject* off = GameObject::Create("off");
    off->AddComponent<Tracer>(trace, "off");
    // This one has already been awake, unlike an object made inactive first, and still hears
    // nothing of focus or pause while inactive.
    off->SetActive(false);
    trace.clear();
    eng->SetApplicationFocus(false);
    eng->SetApplicationPause(true);
    EXPECT_EQ(trace, (Trace{"f.Blur", "f.Pause"}));

    struct Named : Component {};
    TypeRegistry::Components().Register<Named>("Named");
    // A name can be taken once; a second registration returns false.
    EXPECT_FALSE(TypeRegistry::Components().Register<Named>("Named"));
    Component* n = go->AddComponent("Named");
    ASSERT_NE(n, nullptr);
    // The component reports the name it was registered under, and can be looked up by it.
    EXPECT_EQ(n->TypeName(), "Named");
    EXPECT_EQ(go->GetComponentByTypeName("Named"), n);
    LogCapture log;
    Log::SetEcho(false);
    EXPECT_EQ(go->AddComponent("Unknown"), nullptr);
    Log::SetEcho(true);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(EngineTest, FailingStepIsLoggedAndOthersRun) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("bad update"); }
    };
    // Made before the Tracer, so the exception comes earlier in the same Update walk; "y.Update"
    // shows that the walk went on after it.
    GameObject::Create("x")->AddComponent<Thrower>();
    GameObject::Create("y")->AddComponent<Tracer>(trace, "y");
    LogCapture log;
    Log::SetEcho(false);
    Frames(1);
    Log::SetEcho(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad update"));
    EXPECT_NE(std::find(trace.begin(), trace.end(), "y.Update"), trace.end());
}

namespace {
// Only an update of its own; its fixed and late steps are the base's.
class UpdateOnly : public engine::Component {
public:
    // `victim` points at the caller's pointer, not at a component, so the test can fill it in
    // after this object is made. It is set to null after the kill, so the component is destroyed
    // once.
    explicit UpdateOnly(std::vector<std::string>& t, std::string tag, engine::Component** victim = nullptr)
        : t_(t), tag_(std::move(tag)), victim_(victim) {}
    void Update() override {
        t_.push_back(tag_ + ".Update");
        if (victim_ && *victim_) {
            engine::Object::DestroyImmediate(*victim_);
            *victim_ = nullptr;
        }
    }

private:
    std::vector<std::string>& t_;
    std::string tag_;
    engine::Component** victim_;
};
// A step overridden out of the engine's sight (protected) is still called.
class HiddenLate : public engine::Component {
public:
    explicit HiddenLate(std::vector<std::string>& t) : t_(t) {}

protected:
    void LateUpdate() override { t_.push_back("hidden.LateUpdate"); }

private:
    std::vector<std::string>& t_;
};
}  // namespace

TEST_F(EngineTest, EachPhaseReachesItsComponentsInOrderAndSkipsOnesDestroyedMeanwhile) {
    engine::Component* doomed = nullptr;
    auto* go = GameObject::Create("go");
    // `doomed` is still null here and is set on the next line, because the victim has to be
    // registered after its killer to lie ahead of it in the walk.
    go->AddComponent<UpdateOnly>(trace, "first", &doomed);
    doomed = go->AddComponent<Tracer>(trace, "doomed");
    go->AddComponent<HiddenLate>(trace);
    go->AddComponent<UpdateOnly>(trace, "last");
    auto* later = GameObject::Create("later");
    later->SetActive(false);
    later->AddComponent<Tracer>(trace, "later");
    // Starts everything active, and here "first" destroys "doomed". The trace is then cleared, so
    // the frame compared below shows the walk without it.
    Frames(1);
    trace.clear();
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"first.Update", "last.Update", "hidden.LateUpdate"}));
    // One waiting to start (inactive) starts in the frame it is activated, before its first update.
    trace.clear();
    // Awake and OnEnable run inside this call. Start follows in the frame, ahead of all updates,
    // even those of components registered earlier; the updates themselves keep registration order.
    later->SetActive(true);
    Frames(1);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"later.Awake", "later.OnEnable", "later.Start", "first.Update", "last.Update",
                                        "later.Update", "hidden.LateUpdate", "later.LateUpdate"}));
}

namespace {
// Its update (or, made to act there, its fixed step) runs `act` once, the frame `armed` is set.
class Actor : public engine::Component {
public:
    Actor(std::vector<std::string>& t, std::string tag, bool fixed = false)
        : t_(t), tag_(std::move(tag)), fixed_(fixed) {}
    void Start() override {
        // A fixed Actor leaves its Start out of the trace, so that its frames show fixed steps
        // only.
        if (!fixed_) t_.push_back(tag_ + ".Start");
    }
    void FixedUpdate() override {
        if (fixed_) Act(".Fixed");
    }
    void Update() override {
        if (!fixed_) Act(".Update");
    }
    std::function<void()> act;

private:
    void Act(const char* step) {
        t_.push_back(tag_ + step);
        // Emptied before it is called, so it runs once, and a callable that sets `act` again is
        // not wiped out afterwards.
        if (act) std::exchange(act, nullptr)();
    }
    std::vector<std::string>& t_;
    std::string tag_;
    bool fixed_;
};
}  // namespace

TEST_F(EngineTest, OnlyLiveComponentsAreWalkedAndChangesDuringAWalkKeepRegistrationOrder) {
    // Many that never run cost the walks nothing.
    for (int i = 0; i < 200; ++i) {
        GameObject* off = GameObject::Create("off");
        off->SetActive(false);
        off->AddComponent<Tracer>(trace, "never");
        // Enabled for a moment before it is switched off, so it leaves entries in the trace, which
        // is cleared after the loop.
        GameObject::Create("disabled")->AddComponent<Tracer>(trace, "never")->SetEnabled(false);
    }
    trace.clear();
    auto* a = GameObject::Create("a")->AddComponent<Actor>(trace, "a");
    auto* b = GameObject::Create("b")->AddComponent<Actor>(trace, "b");
    auto* c = GameObject::Create("c")->AddComponent<Actor>(trace, "c");
    // Only the three Actors wait; the 400 inactive or disabled components made above are not
    // counted.
    EXPECT_EQ(eng->WaitingToStartCount(), 3u);
    Frames(1);
    EXPECT_EQ(trace, (Trace{"a.Start", "b.Start", "c.Start", "a.Update", "b.Update", "c.Update"}));
    EXPECT_EQ(eng->WaitingToStartCount(), 0u);
    EXPECT_EQ(eng->UpdatedCount(), 3u);

    // Disabled during b's update: a (behind) misses one update, c (ahead) is skipped at once;
    // enabled again during the same walk, c (ahead) is reached, a (behind) waits for the next frame.
    trace.clear();
    b->act = [&] {
        a->SetEnabled(false);
        c->SetEnabled(false);
        a->SetEnabled(true);
        c->SetEnabled(true);
    };
    // a has already run when b acts, so being put back must not give it a second update in this
    // frame.
    Frames(1);
    EXPECT_EQ(trace, (Trace{"a.Update", "b.Update", "c.Update"}));
    trace.clear();
    // Turning a component off and on keeps its registered place; had it moved to the end, b would
    // now come first.
    Frames(1);
    EXPECT_EQ(trace, (Trace{"a.Update", "b.Update", "c.Update"}));

    // One registered during the walk, or enabled for the first time, waits for its Start next frame;
    // a disabled one registered earlier starts in registration order among those waiting.
    auto* late = GameObject::Create("late")->AddComponent<Actor>(trace, "late");
    // Switched off before its first Start. It is registered before `fresh` but enabled after it is
    // made, so "late.Start" coming first shows that registration decides the order, not the time
    // of enabling.
    late->SetEnabled(false);
    trace.clear();
    Actor* fresh = nullptr;
    b->act = [&] {
        fresh = GameObject::Create("fresh")->AddComponent<Actor>(trace, "fresh");
        late->SetEnabled(true);
    };
    Frames(1);
    EXPECT_EQ(trace, (Trace{"a.Update", "b.Update", "c.Update"}));
    trace.clear();
    Frames(1);
    EXPECT_EQ(trace,
              (Trace{"late.Start", "fresh.Start", "a.Update", "b.Update", "c.Update", "late.Update", "fresh.Update"}));

    // Destroyed during the walk, ahead of it: skipped, and gone from the lists.
    trace.clear();
    a->act = [&] { Object::DestroyImmediate(c->gameObject()); };
    Frames(1);
    EXPECT_EQ(trace, (Trace{"a.Update", "b.Update", "late.Update", "fresh.Update"}));
    // a, b, late and fresh remain.
    EXPECT_EQ(eng->UpdatedCount(), 4u);
    EXPECT_EQ(eng->WaitingToStartCount(), 0u);
}

namespace {
// Leaves its walk, the Update walk or the fixed step's, when it has nothing to do, as a widget
// without anchors or a passenger without a bubble does.
class Idler : public engine::Component {
public:
    Idler(std::vector<std::string>& t, bool fixed) : t_(t), fixed_(fixed) {}
    bool busy = false;
    void FixedUpdate() override {
        if (fixed_) Step("idler.Fixed");
    }
    void Update() override {
        if (!fixed_) Step("idler.Update");
    }
    // Puts it back on its walk without setting `busy`, so a single step follows and it leaves
    // again.
    void Wake() { fixed_ ? SetFixedUpdating(true) : SetUpdating(true); }

private:
    void Step(const char* what) {
        t_.push_back(what);
        // Checked after the step is recorded, so the frame in which `busy` turns false still shows
        // one more step.
        if (!busy) fixed_ ? SetFixedUpdating(false) : SetUpdating(false);
    }
    std::vector<std::string>& t_;
    bool fixed_;
};
}  // namespace

TEST_F(EngineTest, AComponentWithNothingToDoLeavesItsWalkAndComesBackInItsPlace) {
    for (const bool fixed : {false, true}) {
        SCOPED_TRACE(fixed ? "the fixed step's walk" : "the Update walk");
        // The assignment below builds the new engine before it deletes the old one, so the old one
        // is shut down first.
        eng->Shutdown();
        eng = std::make_unique<engine::Engine>(clock);
        // At 60 frames a second the first frame, at 0.017 s, would take no fixed step, and the
        // rows below could not expect the same for both walks.
        engine::Time::targetFrameRate = 50;  // one fixed step a frame
        trace.clear();
        // The two around it act in the same walk.
        auto* a = GameObject::Create("a")->AddComponent<Actor>(trace, "a", fixed);
        auto* idler = GameObject::Create("idler")->AddComponent<Idler>(trace, fixed);
        auto* c = GameObject::Create("c")->AddComponent<Actor>(trace, "c", fixed);
        const std::string step = fixed ? ".Fixed" : ".Update";
        const Trace all{"a" + step, "idler" + step, "c" + step}, without{"a" + step, "c" + step};
        Frames(1);
        if (!fixed) {
            EXPECT_EQ(trace, (Trace{"a.Start", "c.Start", "a.Update", "idler.Update", "c.Update"}));
            // The idler has run once and left, so only the two Actors remain.
            EXPECT_EQ(eng->UpdatedCount(), 2u);
        } else {
            EXPECT_EQ(trace, all);
        }
        struct Row {
            const char* what;
            std::function<void()> before;
            Trace frame;
        };
        // The rows run in order on the same three components, and each starts from what the one
        // before left. A wake from c, for example, shows nothing in its own row, because the
        // idler's place has been passed, and shows in the row after it.
        const Row rows[] = {
            {"idle: off the walk", [] {}, without},
            {"woken by a step before its place: reached there the same frame", [&] { a->act = [&] { idler->Wake(); }; },
             all},
            {"idle again after that one step", [] {}, without},
            {"woken by a step after its place: reached the next frame", [&] { c->act = [&] { idler->Wake(); }; },
             without},
            {"the next frame", [] {}, all},
            {"busy once woken: stays on",
             [&] {
                 idler->busy = true;
                 idler->Wake();
             },
             all},
            {"busy", [] {}, all},
            {"idle once more", [&] { idler->busy = false; }, all},
            {"off", [] {}, without},
            {"enabled again: back on to look",
             [&] {
                 // No Wake is needed: enabling puts it on the walk again, and since it is not
                 // busy, it leaves after one step.
                 idler->SetEnabled(false);
                 idler->SetEnabled(true);
             },
             all},
            {"and off", [] {}, without},
        };
        for (const Row& r : rows) {
            SCOPED_TRACE(r.what);
            r.before();
            trace.clear();
            Frames(1);
            EXPECT_EQ(trace, r.frame);
        }
    }
}

namespace {
// Records its own end, and reaches for the engine state made before it.
struct FirstState {
    std::vector<std::string>* trace = nullptr;
    // Silent when no trace was set, as with the state that the last engine in the test below
    // makes.
    ~FirstState() {
        if (trace) trace->push_back("first gone");
    }
};
struct SecondState {
    std::vector<std::string>* trace = nullptr;
    ~SecondState() {
        if (!trace) return;
        // FindOwned looks without making anything, so a missing FirstState gives null and not a
        // new one.
        FirstState* first = Engine::Current() ? Engine::Current()->FindOwned<FirstState>() : nullptr;
        trace->push_back(first ? "second gone, first still there" : "second gone alone");
    }
};
// Clears what it registered in engine state when its object goes.
class Registers : public Component {
public:
    // Uses the state unchecked, which holds only because the scene is torn down before owned
    // state.
    void OnDestroy() override { Engine::CurrentOwned<FirstState>()->trace->push_back("component gone"); }
};
}  // namespace

TEST_F(EngineTest, OwnedStateLivesAsLongAsItsEngine) {
    EXPECT_EQ(eng->FindOwned<FirstState>(), nullptr);
    FirstState& first = eng->Owned<FirstState>();
    EXPECT_EQ(&first, Engine::CurrentOwned<FirstState>());  // one per engine
    first.trace = &trace;
    // Made after FirstState, so it goes before it and can still find it while it ends.
    eng->Owned<SecondState>().trace = &trace;
    GameObject::Create("holder")->AddComponent<Registers>();
    Frames(1);

    eng.reset();
    // The scene goes first, then the state, latest made first.
    EXPECT_EQ(trace, (Trace{"component gone", "second gone, first still there", "first gone"}));
    EXPECT_EQ(Engine::CurrentOwned<FirstState>(), nullptr);

    // A new engine starts with fresh state.
    eng = std::make_unique<Engine>(clock);
    EXPECT_EQ(eng->FindOwned<FirstState>(), nullptr);
    // Owned makes the state when it is missing; the null trace shows a new object and not the old
    // engine's.
    EXPECT_EQ(eng->Owned<FirstState>().trace, nullptr);
}

namespace {
// State whose end makes other state, and looks for itself.
struct MadeLate {
    // Needs the FirstState that the test gave a trace: if that one were already gone, Owned would
    // make another, whose trace is null.
    ~MadeLate() { Engine::Current()->Owned<FirstState>().trace->push_back("made late gone"); }
};
struct Late {
    std::vector<std::string>* trace = nullptr;
    ~Late() {
        Engine* e = Engine::Current();
        // A state is out of the lookup before its destructor runs, so it cannot find itself half
        // destroyed.
        trace->push_back(e->FindOwned<Late>() ? "late still found" : "late gone");
        e->Owned<MadeLate>();
    }
};
}  // namespace

TEST_F(EngineTest, OwnedStateMadeWhileItGoesGoesToo) {
    // Made first so that it goes last and outlives both states that write to its trace as they
    // end.
    eng->Owned<FirstState>().trace = &trace;
    eng->Owned<Late>().trace = &trace;
    eng.reset();
    // MadeLate comes into being while Late is being destroyed. As the latest made it goes next,
    // before FirstState, so the teardown has to look for new state after each one it removes.
    EXPECT_EQ(trace, (Trace{"late gone", "made late gone", "first gone"}));
}
