#include "cli/ScriptPlayer.h"

#include "scene/LogicSceneMgr.h"
#include "engine/core/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

#include "cli/WidgetList.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/GameStateMgr.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameMgr.h"
#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "scene/input/SceneInput.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "gui/GUIFrameID.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

#include <nlohmann/json.hpp>

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <typeinfo>

namespace {
// A drag on the scene moves over this many frames, as a finger's quick swipe.
constexpr int64_t kSceneDragFrames = 12;

// The game camera's own camera, while it is bound and on.
engine::Camera* SceneCamera() {
    Game* game = App::Instance() ? App::Game() : nullptr;
    GameCamera* gc = game && game->LogicSceneMgr() ? game->LogicSceneMgr()->Camera() : nullptr;
    engine::Camera* cam = gc ? gc->camera() : nullptr;
    return cam && cam->enabled() ? cam : nullptr;
}

// The guide's pass types a tap passes: click anywhere (1, 5), on a widget (2, 6),
// on an object (3, 7), on a building (11), and a restore step passed by a click on its target (10).
bool IsClickPassType(int t) { return t == 1 || t == 2 || t == 3 || t == 5 || t == 6 || t == 7 || t == 10 || t == 11; }
// Click anywhere: whatever a tap at the target reaches passes the step.
bool IsClickAnywhere(int t) { return t == 1 || t == 5; }
// A click-anywhere step of the first kind always waits on the scenario's tap area.
constexpr const char* kScenarioCollider = "ScenarioFrame(Clone)/Container/collider";
// A guide target that cannot be tapped may be on its way (a view still opening, a recruit drawn for
// three seconds) or out of the player's reach for good, which the guide itself ends after its own
// bound: the follower waits a second past that bound (engine seconds, which run while the clock is
// paused), so only a target the guide thinks reachable and no tap reaches stops the script.
constexpr double kFollowPatienceSeconds = static_cast<double>(NewbieGuideMgr::kUnreachableSeconds) + 1.0;
// A step that talks takes a tap per line: its target is tapped again at this pace while it stays.
constexpr int64_t kTalkTapFrames = 30;
// A facility ignores taps for half a second after a button's (the talk's last line is one), and
// the camera may still glide to it: a player's tap on a scene target comes a little later, and
// again while the step stays. Engine seconds.
constexpr double kSceneTapDelaySeconds = 0.75;
constexpr double kSceneTapAgainSeconds = 2.0;

// Game-clock seconds since `since`. Frames are whole 100 ns ticks, so a sum of them may
// fall a little short of the seconds it stands for; a quarter frame of slack absorbs that.
bool SecondsPassed(double since, double seconds) {
    return engine::Time::TimeAsDouble() - since >= seconds - 0.25 * static_cast<double>(engine::Time::deltaTime);
}

// One name a wait kind, in the kinds' order.
const char* const kWaitNames[] = {"frames", "seconds",        "game_minutes", "state",      "open",      "closed",
                                  "widget", "at_game_minute", "guide_idle",   "guide_done", "guide_step"};
static_assert(std::size(kWaitNames) == static_cast<size_t>(ScriptStep::WaitFor::GuideStep) + 1);

GUIFrameMgr* Frames() {
    Game* game = App::Instance() ? App::Game() : nullptr;
    return game ? game->GUIFrameMgr() : nullptr;
}

NewbieGuideMgr* Guide() {
    Game* game = App::Instance() ? App::Game() : nullptr;
    return game ? game->NewbieGuideMgr() : nullptr;
}

bool IsWithin(engine::GameObject* hit, engine::GameObject* target) {
    for (engine::GameObject* g = hit; g; g = g->parent())
        if (g == target) return true;
    return false;
}

// Open: in the open list with its view made (when it has a template), so that its widgets
// can be pressed. Not closed: open or queued for opening.
bool AnyFrameOfClass(const std::string& name, bool wantOpen) {
    GUIFrameMgr* mgr = Frames();
    if (!mgr) return false;
    for (const auto& [id, frame] : mgr->frameDic) {
        if (ScriptPlayer::FrameClassName(frame.get()) != name) continue;
        const bool hasView = frame->Root() || !mgr->GUIFrameBuilder()->assetDic.count(id);
        if (wantOpen ? (mgr->IsOpen(id) && hasView) : mgr->IsActive(id)) return true;
    }
    return false;
}

bool AnyFrameBuiltOfClass(const std::string& name) {
    GUIFrameMgr* mgr = Frames();
    if (!mgr) return false;
    for (const auto& [id, frame] : mgr->frameDic)
        if (ScriptPlayer::FrameClassName(frame.get()) == name) return true;
    return false;
}
}  // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptStep> s, Host h)
    : steps(std::move(s)),
      host(std::move(h)),
      snapshots(std::make_unique<nlohmann::ordered_json>(nlohmann::ordered_json::object())) {
    stepStartTime = engine::Time::TimeAsDouble();
}

ScriptPlayer::~ScriptPlayer() = default;

std::string ScriptPlayer::FrameClassName(const GUIFrame* frame) {
    if (!frame) return {};
    const char* mangled = typeid(*frame).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    std::free(plain);
    return name;
}

engine::GameObject* ScriptPlayer::FindPath(const std::string& path) {
    engine::Engine* e = engine::Engine::Current();
    if (!e || path.empty()) return nullptr;
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    const std::string rest = slash == std::string::npos ? std::string() : path.substr(slash + 1);
    engine::GameObject* inactive = nullptr;
    for (auto* root : e->scene().GetRootGameObjects()) {
        if (root->name() != first) continue;
        engine::GameObject* g = rest.empty() ? root : root->Find(rest);
        if (!g) continue;
        if (g->activeInHierarchy()) return g;
        if (!inactive) inactive = g;
    }
    return inactive;
}

bool ScriptPlayer::IsVisible(engine::GameObject* go) {
    if (!go || !go->activeInHierarchy() || go->IsDestroying()) return false;
    if (auto* w = go->GetComponent<engine::UIWidget>()) return w->finalAlpha() > 0.0f;
    if (auto* p = go->GetComponentInParent<engine::UIPanel>()) return p->finalAlpha() > 0.0f;
    return true;
}

std::optional<std::pair<float, float>> ScriptPlayer::SceneTapPoint(const std::string& name, std::string& why) {
    engine::GameObject* go = engine::GameObject::FindInScene(name);
    if (!go || !go->activeInHierarchy()) {
        why = go ? "the scene object is not active" : "no such scene object";
        return std::nullopt;
    }
    engine::Camera* cam = SceneCamera();
    if (!cam) {
        why = "no scene camera is bound";
        return std::nullopt;
    }
    engine::Vector3 centre = go->transform()->position();
    auto* collider = go->GetComponent<engine::Collider>();
    if (!collider) collider = go->GetComponentInChildren<engine::Collider>();
    if (collider) centre = collider->bounds().center;
    const engine::Vector3 p = cam->WorldToScreenPoint(centre);
    const engine::Vector2 screen = engine::UIRoot::ScreenSize();
    if (p.z <= 0.0f || p.x < 0.0f || p.y < 0.0f || p.x > screen.x || p.y > screen.y) {
        why = fmt::format("off the screen at ({:.0f}, {:.0f})", p.x, p.y);
        return std::nullopt;
    }
    return std::make_pair(p.x, p.y);
}

void ScriptPlayer::SceneTouchDown(float x, float y) {
    const engine::Vector2 at(x, y);
    sceneTouch = std::make_pair(x, y);
    engine::Input::BeginTouch(0, at);
    engine::UICamera::Press(at);
}

void ScriptPlayer::SceneTouchUp() {
    if (!sceneTouch) return;
    const engine::Vector2 at(sceneTouch->first, sceneTouch->second);
    sceneTouch.reset();
    engine::Input::EndTouch(0, at);
    engine::UICamera::Release(at);
}

std::string ScriptPlayer::WhyNotTappable(engine::GameObject* go, const std::string& path) {
    if (!go) return "no such widget: " + path;
    if (!go->activeInHierarchy()) return "the widget is not active: " + path;
    if (auto* c = go->GetComponent<engine::BoxCollider>(); c && !c->enabled())
        return "the widget's collider is switched off: " + path;
    auto point = engine::UICamera::ScreenPointOf(go);
    const engine::Vector2 screen = engine::UIRoot::ScreenSize();
    if (!point || point->x < 0.0f || point->y < 0.0f || point->x > screen.x || point->y > screen.y)
        return "the widget's centre is off the screen: " + path;
    auto hits = engine::UICamera::RaycastAll(*point);
    if (hits.empty())
        return fmt::format("nothing takes a tap at ({:.0f}, {:.0f}), the centre of {}{}", point->x, point->y, path,
                           engine::UICamera::inputEnabled ? "" : " (touch input is off)");
    if (!IsWithin(hits.front(), go)) return "a blocker takes the tap: " + hits.front()->Path();
    return {};
}

void ScriptPlayer::Fail(int step, std::string reason) {
    if (error) return;
    error = ScriptError{step, std::move(reason)};
}

void ScriptPlayer::AfterFrame() {
    if (error) return;
    bool tapped = false;
    // A guide's scene tap lifts one frame after it went down.
    if (sceneTouch && !(next < steps.size() && started && steps[next].kind == ScriptStep::Kind::TapScene)) {
        SceneTouchUp();
        tapped = true;
    }
    if (next < steps.size()) {
        const ScriptStep& s = steps[next];
        ++stepFrames;
        bool done;
        if (!started) {
            started = true;
            tapped = s.kind == ScriptStep::Kind::Tap || s.kind == ScriptStep::Kind::Drag;
            done = Act(s);
        } else {
            done = Check(s);
        }
        if (error) return;
        if (done) {
            ++next;
            started = false;
            stepFrames = 0;
            stepStartTime = engine::Time::TimeAsDouble();
            stepStartMinutes = host.gameMinutes ? host.gameMinutes() : 0;
        }
    }
    // One touch at a time: the guide waits while a step has just pressed or holds its press.
    const bool holding = next < steps.size() && started &&
        (steps[next].kind == ScriptStep::Kind::Tap || steps[next].kind == ScriptStep::Kind::TapScene ||
         steps[next].kind == ScriptStep::Kind::DragScene);
    if (following && !tapped && !holding) FollowGuide();
}

bool ScriptPlayer::Act(const ScriptStep& s) {
    using K = ScriptStep::Kind;
    switch (s.kind) {
        case K::Tap:
        case K::Drag: {
            engine::GameObject* go = FindPath(s.target);
            if (go && go->activeInHierarchy()) engine::UICamera::ScrollIntoView(go);
            const std::string why = WhyNotTappable(go, s.target);
            if (!why.empty()) {
                Fail(why);
                return false;
            }
            const engine::Vector2 at = *engine::UICamera::ScreenPointOf(go);
            if (s.kind == K::Drag) {
                engine::UICamera::Drag(at, at + engine::Vector2(s.byX, s.byY));
                return true;
            }
            if (s.holdSeconds > 0.0) {
                engine::UICamera::Press(at);
                stepStartTime = engine::Time::TimeAsDouble();
                return false;
            }
            engine::UICamera::Tap(at);
            return true;
        }
        case K::TapScene: {
            std::string why;
            auto at = SceneTapPoint(s.target, why);
            if (!at) {
                Fail("tap_scene " + s.target + ": " + why);
                return false;
            }
            SceneTouchDown(at->first, at->second);
            return false;
        }
        case K::DragScene: {
            // A finger (and the mouse's left button) goes down on the scene at the window's middle.
            const engine::Vector2 at = engine::UIRoot::ScreenSize() * 0.5f;
            if (!SceneCamera()) {
                Fail("drag_scene: no scene camera is bound");
                return false;
            }
            if (SceneInput::OverScreenWidget(at)) {
                Fail(fmt::format("drag_scene: a widget lies at the window's middle ({:.0f}, {:.0f})", at.x, at.y));
                return false;
            }
            sceneDragFrom = {at.x, at.y};
            engine::Input::SetMousePosition(at);
            engine::Input::PressMouseButton(0);
            engine::Input::BeginTouch(0, at);
            return false;
        }
        case K::Message: {
            if (!Frames()) {
                Fail("message " + s.target + ": the GUI is not up yet");
                return false;
            }
            auto msg = std::make_shared<QuickParamMsg>(s.target);
            // The bus drops a message nobody handles with only a warning; a script that
            // sends one has a wrong name or the wrong screen open, which is its error.
            if (Frames()->GUIMsgMgr()->HandlerCount(msg->ID) == 0) {
                Fail("message " + s.target + ": no handler takes it now");
                return false;
            }
            using VK = engine::Variant::Kind;
            switch (s.param.GetKind()) {
                case VK::Int: msg->_int = s.param.AsInt(); break;
                case VK::Long: msg->_long = s.param.AsLong(); break;
                case VK::Float: msg->_float = s.param.AsFloat(); break;
                case VK::Bool: msg->_bool = s.param.AsBool(); break;
                case VK::String: msg->_string = s.param.AsString(); break;
                default: break;
            }
            MsgSender::Send(std::move(msg));
            return true;
        }
        case K::Wait: return Check(s);
        case K::GuideFollow:
            following = true;
            followStep = static_cast<int>(next);
            lastTapped.clear();
            followRefusedSeconds = 0.0;
            return true;
        case K::GuideStop: following = false; return true;
        case K::Snapshot:
            (*snapshots)[s.target] = host.report ? host.report() : nlohmann::ordered_json::object();
            if (host.snapshotTaken) host.snapshotTaken(s.target);
            return true;
    }
    return true;
}

bool ScriptPlayer::Check(const ScriptStep& s) {
    if (s.kind == ScriptStep::Kind::DragScene) {
        // The finger moves an even part of the way each frame, then lifts where it ends.
        const float part = std::min(1.0f, static_cast<float>(stepFrames - 1) / static_cast<float>(kSceneDragFrames));
        const engine::Vector2 at =
            engine::Vector2(sceneDragFrom.first, sceneDragFrom.second) + engine::Vector2(s.byX, s.byY) * part;
        engine::Input::SetMousePosition(at);
        if (stepFrames - 1 <= kSceneDragFrames) {
            engine::Input::MoveTouch(0, at);
            return false;
        }
        engine::Input::ReleaseMouseButton(0);
        engine::Input::EndTouch(0, at);
        return true;
    }
    if (s.kind == ScriptStep::Kind::TapScene) {
        SceneTouchUp();
        return true;
    }
    if (s.kind == ScriptStep::Kind::Tap) {
        // A held press: released once its time is up, wherever the finger now is.
        if (!SecondsPassed(stepStartTime, s.holdSeconds)) return false;
        engine::GameObject* go = FindPath(s.target);
        auto at = go ? engine::UICamera::ScreenPointOf(go) : std::nullopt;
        engine::UICamera::Release(at ? *at : engine::UICamera::lastEventPosition);
        return true;
    }
    if (WaitDone(s)) return true;
    if (stepFrames >= s.maxFrames) {
        std::string why = fmt::format("wait for {}: not done after {} frames", WaitName(s), s.maxFrames);
        if ((s.waitFor == ScriptStep::WaitFor::Open || s.waitFor == ScriptStep::WaitFor::Closed) &&
            !AnyFrameBuiltOfClass(s.target))
            why += " (no frame of that class is built)";
        Fail(why);
    }
    return false;
}

std::string ScriptPlayer::WaitName(const ScriptStep& s) const {
    const char* what = kWaitNames[static_cast<int>(s.waitFor)];
    using W = ScriptStep::WaitFor;
    if (s.waitFor == W::Open || s.waitFor == W::Closed || s.waitFor == W::Widget)
        return fmt::format("{} {}", what, s.target);
    return fmt::format("{} {}", what, s.amount);
}

bool ScriptPlayer::WaitDone(const ScriptStep& s) {
    using W = ScriptStep::WaitFor;
    switch (s.waitFor) {
        case W::Frames: return static_cast<double>(stepFrames) >= s.amount;
        case W::Seconds: return SecondsPassed(stepStartTime, s.amount);
        case W::GameMinutes:
            return static_cast<double>((host.gameMinutes ? host.gameMinutes() : 0) - stepStartMinutes) >= s.amount;
        case W::State: {
            Game* game = App::Instance() ? App::Game() : nullptr;
            GameStateMgr* st = game ? game->GameStateMgr() : nullptr;
            return st && st->ActiveStateId() == static_cast<int>(s.amount);
        }
        case W::Open: return AnyFrameOfClass(s.target, true);
        case W::Closed: return Frames() && !AnyFrameOfClass(s.target, false);
        case W::Widget: return IsVisible(FindPath(s.target));
        // The run's own minute count, so a long script can keep a day's timetable whatever its taps took.
        case W::AtGameMinute: return static_cast<double>(host.gameMinutes ? host.gameMinutes() : 0) >= s.amount;
        // A chapter is over when it is done and the guide has let go of the screens; 0 names no
        // chapter and waits only for the guide to let go, as an idle wait (whose amount is 0) does:
        // the next errand's taps would otherwise meet a guide's locks.
        case W::GuideIdle:
        case W::GuideDone: {
            NewbieGuideMgr* guide = Guide();
            if (guide && guide->IsDoingGuide()) return false;
            return s.amount == 0.0 || (guide && guide->IsGuideDone(static_cast<int32_t>(s.amount)));
        }
        // The step is on the screen: its chapter running, at that step.
        case W::GuideStep: {
            const NewbieGuideMgr* guide = Guide();
            return guide && guide->IsDoingGuide() && guide->CurrentNewbieGuideGid == static_cast<int32_t>(s.amount) &&
                guide->ActiveIndex + 1 == s.guideStep;
        }
    }
    return false;
}

bool ScriptPlayer::Refused() {
    const double frame = static_cast<double>(engine::Time::unscaledDeltaTime);
    followRefusedSeconds += frame;
    // A sum of float frames falls a little short of the seconds it stands for.
    return followRefusedSeconds >= kFollowPatienceSeconds - 0.25 * frame;
}

void ScriptPlayer::FollowGuide() {
    NewbieGuideMgr* guide = Guide();
    if (!guide || !guide->IsDoingGuide() || !guide->ActiveNewbieGuide) {
        followRefusedSeconds = 0.0;
        return;
    }
    const NewbieGuideBlock& block = *guide->ActiveNewbieGuide;
    if (!block.bTargetTmDone || !IsClickPassType(block.PassType)) return;
    // The overlay opens at the pump after the step asked for it; a tap before it would miss the talk.
    if (block.PassType != 10 && Frames() && Frames()->IsRegister(GUIFrameID::NBGuideFrame) &&
        !Frames()->IsOpen(GUIFrameID::NBGuideFrame))
        return;
    const std::string key =
        fmt::format("{}/{}/{}", guide->CurrentNewbieGuideGid, guide->ActiveIndex, static_cast<const void*>(&block));
    const bool talk = block.PassType == 5;
    const double now = engine::Time::UnscaledTimeAsDouble();
    if (key != shownKey) {
        shownKey = key;
        shownSince = now;
    }
    const bool sceneAgain = sceneTapped && now - lastTapSeconds >= kSceneTapAgainSeconds;
    if (key == lastTapped && !(talk && engine::Time::frameCount - lastTapFrame >= kTalkTapFrames) && !sceneAgain)
        return;
    const std::string name = block.PassType == 1 ? kScenarioCollider : block.mArrow.mNameTarget;
    if (name.empty()) return;
    const std::string stepName =
        fmt::format("guide {} step {} ({})", guide->CurrentNewbieGuideGid, guide->ActiveIndex, name);
    // A target under the UI root is a widget; anything else names a scene object.
    const std::string uiPath = "UI Root/" + name;
    engine::GameObject* go = FindPath(uiPath);
    // A list entry is named by its own name ("route1"), wherever its list puts it.
    if (!go && name.find('/') == std::string::npos)
        if (engine::GameObject* root = FindPath("UI Root")) go = root->FindInChildren(name);
    sceneTapped = false;
    if (!go) {
        if (!engine::GameObject::FindInScene(name)) return;
        if (now - shownSince < kSceneTapDelaySeconds) return;
        std::string why;
        auto at = SceneTapPoint(name, why);
        if (!at) {
            if (Refused()) Fail(followStep, stepName + ": " + why);
            return;
        }
        followRefusedSeconds = 0.0;
        lastTapped = key;
        lastTapFrame = engine::Time::frameCount;
        lastTapSeconds = now;
        sceneTapped = true;
        SceneTouchDown(at->first, at->second);
        return;
    }
    std::string why = WhyNotTappable(go, uiPath);
    if (!why.empty() && IsClickAnywhere(block.PassType) && go->activeInHierarchy() && why.rfind("a blocker", 0) == 0)
        why.clear();
    if (!why.empty()) {
        if (Refused()) Fail(followStep, stepName + ": " + why);
        return;
    }
    followRefusedSeconds = 0.0;
    if (readyKey != key) {
        readyKey = key;
        return;
    }
    lastTapped = key;
    lastTapFrame = engine::Time::frameCount;
    engine::UICamera::Tap(*engine::UICamera::ScreenPointOf(go));
}

void ScriptPlayer::EndRun() {
    if (error || next >= steps.size()) return;
    Fail("the run ended before this step was done");
}

void ScriptPlayer::WriteReport(nlohmann::ordered_json& report) const {
    report["script_steps_done"] = StepsDone();
    if (error) report["script_error"] = {{"step", error->step}, {"reason", error->reason}};
    report["snapshots"] = *snapshots;
}
