/*
 * Plays parsed scripts with ScriptPlayer against small screens in a running engine, and checks
 * what the widgets receive, how long waits last and how a failed step is reported. The fixture
 * registers the screens and message handlers, parses a script into a player, then alternates one
 * engine frame with one call of the player's AfterFrame. Handlers write each message with its
 * frame number into a log that the tests compare. The guide tests put a step into the game's guide
 * manager by hand and let the player follow it. The widget list is checked on the same screens.
 */
#include "cli/ScriptParser.h"
#include "cli/ScriptPlayer.h"
#include "cli/WidgetList.h"

#include "gui/GuiFixture.h"

#include "app/SysUtil.h"
#include "design/GuideDetailConf.h"
#include "gui/QuickParamMsg.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"

#include <nlohmann/json.hpp>

// Screens of the player's tests; outside an anonymous namespace so that their class names read plainly.
class ScriptTestPanelFrame : public GUIFrame {
public:
    using GUIFrame::GUIFrame;
};
class ScriptTestDialogFrame : public GUIFrame {
public:
    // The modal flag is set in the constructor, so it holds before the frame is first opened. It
    // is what lets the dialog take taps meant for the panel under it.
    explicit ScriptTestDialogFrame(int id) : GUIFrame(id) { isModal = true; }
};

namespace {
// Sums the drags it receives, as a scroll view would move by them.
class DragLog : public engine::Component {
public:
    // The operation's argument is ignored: the movement is read from the camera's currentDelta,
    // which holds the delta of the drag being delivered, so it has to be added up during the call.
    DragLog() {
        ExposeOperation("OnDrag", [this](const engine::Variant&) { moved += engine::UICamera::currentDelta; });
    }
    engine::Vector2 moved{0.0f};
};

constexpr int kPanel = 1;
constexpr int kDialog = 3;

// The widgets are placed so that none overlaps another: the 80 high buttons sit at y 200, 0 and
// -200, and the 300 high list spans -650 to -350. btn_off and btn_far send "Ok" just like btn_ok,
// so a tap that wrongly reached one of them would show up in the log.
const char* kPanelView = R"({"name": "panel", "components": [{"type": "UIPanel", "props": {"depth": 10}}], "children": [
    {"name": "btn_ok", "pos": [0, 200, 0], "components": [
        {"type": "UIWidget", "props": {"width": 200, "height": 80}}, {"type": "BoxCollider"},
        {"type": "QuickMsgItem", "props": {"msgname": "Ok"}}]},
    {"name": "btn_off", "active": false, "pos": [0, 0, 0], "components": [
        {"type": "UIWidget", "props": {"width": 200, "height": 80}}, {"type": "BoxCollider"},
        {"type": "QuickMsgItem", "props": {"msgname": "Ok"}}]},
    {"name": "btn_far", "pos": [5000, 0, 0], "components": [
        {"type": "UIWidget", "props": {"width": 200, "height": 80}}, {"type": "BoxCollider"},
        {"type": "QuickMsgItem", "props": {"msgname": "Ok"}}]},
    {"name": "btn_hold", "pos": [0, -200, 0], "components": [
        {"type": "UIWidget", "props": {"width": 200, "height": 80}}, {"type": "BoxCollider"},
        {"type": "HoldBtn", "props": {"holdMsg": "HoldDown", "releaseMsg": "HoldUp", "clickMsg": "HoldClick"}}]},
    {"name": "list", "pos": [0, -500, 0], "components": [
        {"type": "UIWidget", "props": {"width": 600, "height": 300}}, {"type": "BoxCollider"}, {"type": "DragLog"}],
     "children": [{"name": "lb_title", "components": [
        {"type": "UILabel", "props": {"text": "Routes", "width": 300, "height": 40}}]}]}
]})";
// Depth 50 puts the dialog above the panel's 10. The view declares no widget and no collider, yet
// the tests name its root as the blocker, so the blocking comes with the modal frame and not from
// this text.
const char* kDialogView = R"({"name": "dialog", "components": [{"type": "UIPanel", "props": {"depth": 50}}]})";

class ScriptPlayerTest : public GuiTest {
protected:
    // The order matters: the base fixture brings up the engine and the game, DragLog must be a
    // known type before a view naming it is built, and both views are registered under their ids
    // before a test opens a frame.
    void SetUp() override {
        GuiTest::SetUp();
        engine::TypeRegistry::Components().Register<DragLog>("DragLog");
        engine::GameObject::Create("UI Root")->AddComponent<engine::UIRoot>();
        // The camera's input state is static and would otherwise carry over from the test that ran
        // before in the same process.
        engine::UICamera::ResetInput();
        Add("UI/panel", kPanelView);
        Add("UI/dialog", kDialogView);
        Gui().GUIFrameBuilder()->RegisterGuiAsset(kPanel, "UI/panel");
        Gui().GUIFrameBuilder()->RegisterGuiAsset(kDialog, "UI/dialog");
        Gui().Register(std::make_unique<ScriptTestPanelFrame>(kPanel));
        Gui().Register(std::make_unique<ScriptTestDialogFrame>(kDialog));
        // The lambdas copy the pointer in name, not the text. That works because the names are
        // string literals, which live as long as the program; a temporary string here would
        // dangle.
        for (const char* name : {"Ok", "HoldDown", "HoldUp", "HoldClick", "Ping"})
            Gui().GUIMsgMgr()->RegisterHandler(
                SysUtil::StringToHash(name),
                GUIMsgHandler{this, name, [this, name](GUIMsg& m) {
                                  // The cast is unchecked, so a name may be added to this loop
                                  // only if its message is sent as a QuickParamMsg. An entry reads
                                  // name@frame, then the int if not 0 and the string if not empty:
                                  // Ping with 7 in frame 12 gives "Ping@12:7".
                                  auto& q = static_cast<QuickParamMsg&>(m);
                                  received.push_back(std::string(name) + "@" + std::to_string(frame) +
                                                     (q._int ? std::string(":").append(std::to_string(q._int)) : "") +
                                                     (q._string.empty() ? "" : ":" + q._string));
                              }});
        Gui().GUIMsgMgr()->RegisterHandler(SysUtil::StringToHash("OpenPanel"),
                                           GUIMsgHandler{this, "OpenPanel", [this](GUIMsg&) { Gui().Active(kPanel); }});
        Gui().GUIMsgMgr()->RegisterHandler(
            SysUtil::StringToHash("ClosePanel"),
            GUIMsgHandler{this, "ClosePanel", [this](GUIMsg&) { Gui().DeActive(kPanel); }});
    }
    // A frame's view is not there at once, so three frames pass before the root is required. The
    // ASSERT leaves this helper only; the calling test goes on.
    void Open(int id) {
        Gui().Active(id);
        for (int i = 0; i < 3; ++i) Step();
        ASSERT_NE(Gui().GetFrame(id)->Root(), nullptr);
    }
    // One engine frame with the game's frame pump.
    void Step() {
        // frame is raised between the engine's step and the game's pump, so a message handled in
        // the pump is logged with the number of the frame just stepped.
        eng->Step();
        ++frame;
        Gui().Update();
    }
    // Replaces the fixture's player, which ends the life of the one before: a reference returned
    // by an earlier Start or Play must not be used after this call. A script that does not parse
    // is recorded as a failure, and the test continues.
    ScriptPlayer& Start(const std::string& script) {
        std::vector<ScriptStep> steps;
        ScriptError error;
        EXPECT_TRUE(ScriptParser::Parse(script, steps, error)) << error.reason;
        player = std::make_unique<ScriptPlayer>(std::move(steps),
                                                ScriptPlayer::Host{[this] { return gameMinutes; },
                                                                   [this] {
                                                                       // This object is what a snapshot step stores under
                                                                       // its label, so a test can tell from "frame" when
                                                                       // the snapshot was taken.
                                                                       return nlohmann::ordered_json{{"frame", frame}};
                                                                   },
                                                                   {}});
        return *player;
    }
    // Frames with the player after each, until it ends, fails or the limit.
    void Run(int limit) {
        // The end is checked before stepping, so no frame is spent after the player finished or
        // failed. That keeps frame at the number where the script stopped, which several tests
        // compare. A second call carries on with the same player.
        for (int i = 0; i < limit && !player->Finished() && !player->Failed(); ++i) {
            Step();
            player->AfterFrame();
        }
    }
    // Plays the script to its end, its failure or the frame limit; returns the player.
    ScriptPlayer& Play(const std::string& script, int limit = 200) {
        Start(script);
        Run(limit);
        return *player;
    }
    nlohmann::ordered_json Report() const {
        nlohmann::ordered_json r;
        player->WriteReport(r);
        return r;
    }
    const std::string panel = "UI Root/panel(Clone)/";
    std::vector<std::string> received;
    // Counts from 0 for the whole test and is not reset between scripts, so tests take its value
    // first and compare differences.
    int frame = 0;
    int64_t gameMinutes = 0;
    std::unique_ptr<ScriptPlayer> player;
};

TEST_F(ScriptPlayerTest, TapsHoldsAndDragsReachTheWidgetsThroughTheCamera) {
    Open(kPanel);
    const int start = frame;
    ScriptPlayer& p = Play(R"([
        {"tap": ")" + panel +
                           R"(btn_ok"},
        {"tap": ")" + panel +
                           R"(btn_hold", "hold_seconds": 0.5},
        {"drag": ")" + panel +
                           R"(list", "by": [0, 200]},
        {"wait": {"frames": 1}}
    ])");
    ASSERT_FALSE(p.Failed()) << p.Error()->reason;
    EXPECT_EQ(p.StepsDone(), 4);
    // The tap after the first frame is delivered at the next pump; the hold is pressed a frame
    // later and released 30 frames (half a game second) after that.
    const auto at = [&](int n) { return std::string("@").append(std::to_string(start + n)); };
    EXPECT_EQ(received,
              (std::vector<std::string>{"Ok" + at(2), "HoldDown" + at(3), "HoldUp" + at(33), "HoldClick" + at(33)}));
    auto* list = Gui().GetFrame(kPanel)->Root()->Find("list")->GetComponent<DragLog>();
    // The sum is compared, not the number of drag calls, so the check holds however the drag is
    // divided. It arrives with the sign and scale the script gave.
    EXPECT_EQ(list->moved, engine::Vector2(0.0f, 200.0f));
}

// The panel is closed at the start, unlike in the other tap tests. The script has to open it by
// message and wait for both the frame and its button before tapping.
TEST_F(ScriptPlayerTest, MessagesAndWaitsFollowTheScreens) {
    ScriptPlayer& p = Play(R"([
        {"message": "OpenPanel"},
        {"wait": {"open": "ScriptTestPanelFrame"}},
        {"wait": {"widget": ")" +
                           panel + R"(btn_ok"}},
        {"tap": ")" + panel +
                           R"(btn_ok"},
        {"message": "Ping", "param": 7},
        {"message": "Ping", "param": "seven"},
        {"message": "ClosePanel"},
        {"wait": {"closed": "ScriptTestPanelFrame"}},
        {"wait": {"seconds": 1}},
        {"snapshot": "end"}
    ])");
    ASSERT_FALSE(p.Failed()) << p.Error()->reason;
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].substr(0, 3), "Ok@");
    // Only the endings are compared here, since the frame number in the middle of an entry depends
    // on how long the screen took to open.
    EXPECT_EQ(received[1].substr(received[1].size() - 2), ":7");
    EXPECT_EQ(received[2].substr(received[2].size() - 6), ":seven");
    EXPECT_FALSE(Gui().IsActive(kPanel));
    // The second's wait began after the frame the panel was seen closed, and lasted 60 frames.
    const nlohmann::ordered_json r = Report();
    EXPECT_EQ(r["script_steps_done"], 10);
    EXPECT_FALSE(r.contains("script_error"));
    // The snapshot is the last step, so the player finishes in the same AfterFrame that takes it
    // and Run stops there. Its frame number is therefore still the current one.
    EXPECT_EQ(r["snapshots"]["end"]["frame"], frame);
}

TEST_F(ScriptPlayerTest, GameMinuteWaitsCountFromTheirStart) {
    std::vector<ScriptStep> steps;
    ScriptError error;
    ASSERT_TRUE(ScriptParser::Parse(R"([{"wait": {"frames": 2}}, {"wait": {"game_minutes": 3}}])", steps, error));
    // Built by hand instead of through Play, because the loop has to move the game's minutes
    // between the step and AfterFrame. The script takes no snapshot, so the state callback can
    // stay empty.
    ScriptPlayer p(std::move(steps), ScriptPlayer::Host{[this] { return gameMinutes; }, {}, {}});
    int frames = 0;
    for (; frames < 20 && !p.Finished(); ++frames) {
        Step();
        // The minute moves before the player looks, so after frame n it reads n. The frames wait
        // ends at minute 2, and the next wait is done at 2 + 3 = 5.
        gameMinutes += 1;
        p.AfterFrame();
    }
    // Two frames, then three minutes counted from the minute the frames wait ended in.
    EXPECT_EQ(frames, 5);
}

TEST_F(ScriptPlayerTest, AStepThatCannotBeDoneStopsTheScriptWithItsIndexAndReason) {
    struct Case {
        const char* name;
        bool dialogOpen;
        std::string script;
        int step;
        std::string reason;
        // An impossible action fails after the frame it is first tried in. The inactive widget
        // needs 3: the wait uses two frames and the tap is tried after the third. A wait fails
        // once its max_frames have passed.
        int frames;  // after which the script stopped
    } cases[] = {
        {"a modal dialog takes the tap", true, R"([{"tap": ")" + panel + R"(btn_ok"}])", 0,
         "a blocker takes the tap: UI Root/dialog(Clone)", 1},
        {"an inactive widget", false, R"([{"wait": {"frames": 2}}, {"tap": ")" + panel + R"(btn_off"}])", 1,
         "the widget is not active: UI Root/panel(Clone)/btn_off", 3},
        {"a widget off the screen", false, R"([{"tap": ")" + panel + R"(btn_far"}])", 0,
         "the widget's centre is off the screen: UI Root/panel(Clone)/btn_far", 1},
        {"no such widget", false, R"([{"drag": ")" + panel + R"(nothing", "by": [0, 10]}])", 0,
         "no such widget: UI Root/panel(Clone)/nothing", 1},
        {"a wait reaches its limit", false, R"([{"wait": {"widget": ")" + panel + R"(btn_off", "max_frames": 5}}])", 0,
         "wait for widget UI Root/panel(Clone)/btn_off: not done after 5 frames", 5},
        {"a screen class nobody built", false, R"([{"wait": {"open": "NoSuchFrame", "max_frames": 3}}])", 0,
         "wait for open NoSuchFrame: not done after 3 frames (no frame of that class is built)", 3},
        {"a scene object nobody made", false, R"([{"tap_scene": "gate1"}])", 0, "tap_scene gate1: no such scene object",
         1},
        {"a scene drag without a scene camera", false, R"([{"drag_scene": [0, -100]}])", 0,
         "drag_scene: no scene camera is bound", 1},
        {"a message nobody handles", false, R"([{"message": "NoSuchHandlerMsg"}])", 0,
         "message NoSuchHandlerMsg: no handler takes it now", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(kPanel);
        if (c.dialogOpen) Open(kDialog);
        // Cleared after the screens are open, so an entry found later can only come from the
        // script under test.
        received.clear();
        const int start = frame;
        ScriptPlayer& p = Play(c.script);
        ASSERT_TRUE(p.Failed());
        EXPECT_EQ(p.Error()->step, c.step);
        EXPECT_EQ(p.Error()->reason, c.reason);
        EXPECT_EQ(frame - start, c.frames);
        // The same number serves twice: the index of the failed step equals the count of steps
        // done before it.
        EXPECT_EQ(p.StepsDone(), c.step);
        EXPECT_TRUE(received.empty());
        const nlohmann::ordered_json r = Report();
        EXPECT_EQ(r["script_error"]["step"], c.step);
        EXPECT_EQ(r["script_error"]["reason"], c.reason);
        // Runs for the cases without a dialog too, and the two frames let the closing take effect.
        // The panel stays open from one case to the next.
        Gui().DeActive(kDialog);
        for (int i = 0; i < 2; ++i) Step();
    }
}

TEST_F(ScriptPlayerTest, StepsLeftWhenTheRunEndsAreAnError) {
    ScriptPlayer& p = Play(R"([{"wait": {"frames": 1}}, {"wait": {"frames": 100}}, {"snapshot": "late"}])", 10);
    ASSERT_FALSE(p.Failed());
    // Running out of frames is no failure by itself, as the check above shows. EndRun turns the
    // step still pending into the error, here index 1, the wait for 100 frames.
    p.EndRun();
    ASSERT_TRUE(p.Failed());
    EXPECT_EQ(p.Error()->step, 1);
    EXPECT_EQ(p.Error()->reason, "the run ended before this step was done");
    EXPECT_TRUE(Report()["snapshots"].empty());
}

// A wait for the guide holds while any chapter runs; one for a chapter that never ends is the wait's error.
TEST_F(ScriptPlayerTest, AGuideWaitHoldsWhileAChapterRuns) {
    NewbieGuideMgr& guide = *App::Game()->NewbieGuideMgr();
    GuideDetailConf row;
    row.passType = 2;
    // No object has this name, so nothing in the test can complete the step and the chapter runs
    // until it is taken away below.
    row.nameTarget1 = "nowhere";
    auto block = std::make_shared<NewbieGuideBlock>(guide, row);
    guide.CurrentNewbieGuideGid = 50001;
    guide.ActiveIndex = 0;
    guide.CurrentNewbieGuideList = std::make_shared<NewbieGuideMgr::Steps>(NewbieGuideMgr::Steps{block});
    guide.ActiveNewbieGuide = block;
    // Chapter 0 stands for whichever chapter is running, so the wait must still be open after five
    // frames with 50001 active.
    Start(R"([{"wait": {"guide_done": 0}}])");
    Run(5);
    EXPECT_FALSE(player->Finished());
    guide.ActiveNewbieGuide.reset();
    guide.CurrentNewbieGuideList.reset();
    guide.CurrentNewbieGuideGid = 0;
    // The same player goes on without a new Start, so this shows the pending wait noticing that
    // the guide's fields were cleared.
    Run(2);
    EXPECT_TRUE(player->Finished());
    // The chapter was removed without having been completed. An idle guide is thus not enough for
    // a wait that names a chapter, and it runs into its limit.
    ScriptPlayer& p = Play(R"([{"wait": {"guide_done": 50001, "max_frames": 5}}])");
    ASSERT_TRUE(p.Failed());
    EXPECT_EQ(p.Error()->reason, "wait for guide_done 50001: not done after 5 frames");
}

TEST_F(ScriptPlayerTest, FollowingTheGuideTapsEachShownClickStepOnce) {
    Open(kPanel);
    NewbieGuideMgr& guide = *App::Game()->NewbieGuideMgr();
    // A running step shown with its target; the step waits for a name no button reports, so it stays.
    auto show = [&](int index, int passType, const std::string& target) {
        GuideDetailConf row;
        row.passType = passType;
        row.nameTarget1 = target;
        auto block = std::make_shared<NewbieGuideBlock>(guide, row);
        block->bTargetTmDone = true;
        guide.CurrentNewbieGuideGid = 50001;
        // Every call below passes another index, so the follower meets a new step each time and
        // not one it has already tapped. The list holds just this block, whatever the index.
        guide.ActiveIndex = index;
        guide.CurrentNewbieGuideList = std::make_shared<NewbieGuideMgr::Steps>(NewbieGuideMgr::Steps{block});
        guide.ActiveNewbieGuide = block;
    };
    auto taps = [&] {
        return std::count_if(received.begin(), received.end(),
                             [](const std::string& r) { return r.rfind("Ok@", 0) == 0; });
    };
    show(0, 2, "panel(Clone)/btn_ok");
    ScriptPlayer& p = Play(R"([{"guide": "follow"}, {"wait": {"frames": 5}}])");
    ASSERT_FALSE(p.Failed()) << p.Error()->reason;
    EXPECT_TRUE(p.FollowingGuide());
    // Once, though the step stays shown: the button told the guide of the tap.
    EXPECT_EQ(taps(), 1);
    EXPECT_EQ(received.size(), 1u);

    // A drag step is not a tap's to pass; a stopped follower taps nothing.
    show(1, 4, "panel(Clone)/btn_ok");
    // The follower is on for the first part only. The stop step has been done within the five
    // frames run next, and a click step is shown after that to prove that it is left alone.
    Start(R"([{"guide": "follow"}, {"wait": {"frames": 3}}, {"guide": "stop"}, {"wait": {"frames": 5}}])");
    Run(5);
    EXPECT_EQ(taps(), 1);
    EXPECT_FALSE(player->FollowingGuide());
    show(2, 2, "panel(Clone)/btn_ok");
    Run(10);
    EXPECT_TRUE(player->Finished());
    EXPECT_EQ(taps(), 1);

    // Under a modal dialog a widget step's target cannot be reached: the follower keeps trying past
    // the guide's own 15 s bound (which ends such a chapter), here 16 s of 60 frames, then gives up;
    // a click-anywhere step is passed by whatever takes the tap.
    Open(kDialog);
    show(4, 5, "panel(Clone)/btn_ok");
    Play(R"([{"guide": "follow"}, {"wait": {"frames": 3}}])");
    EXPECT_TRUE(player->Finished());
    EXPECT_EQ(engine::UICamera::selectedObject(), Gui().GetFrame(kDialog)->Root());
    show(5, 6, "panel(Clone)/btn_ok");
    const int before = frame;
    ScriptPlayer& blocked = Play(R"([{"guide": "follow"}, {"wait": {"frames": 2000}}])", 2000);
    ASSERT_TRUE(blocked.Failed());
    // 16 seconds of 60 frames are 960. The limit of 2000 is well above that, so the run ends by
    // the follower giving up and not by the frame cap.
    EXPECT_EQ(frame - before, 960);
    // The error is charged to the "guide": "follow" step at index 0, although the script had moved
    // on to its wait by then. In the scene case further down, the follow step is second and the
    // index is 1.
    EXPECT_EQ(blocked.Error()->step, 0);
    EXPECT_EQ(blocked.Error()->reason,
              "guide 50001 step 5 (panel(Clone)/btn_ok): a blocker takes the tap: UI Root/dialog(Clone)");
    EXPECT_EQ(taps(), 1);
    Gui().DeActive(kDialog);
    Step();

    // A list entry named by its own name, wherever its list puts it, is a widget too.
    show(6, 2, "btn_ok");
    ScriptPlayer& entry = Play(R"([{"guide": "follow"}, {"wait": {"frames": 5}}])");
    ASSERT_FALSE(entry.Failed()) << entry.Error()->reason;
    EXPECT_EQ(taps(), 2);

    // A target outside the UI root is a scene object, tapped through the scene camera: without one, the
    // follower gives up as it does on a blocked widget.
    engine::GameObject::Create("gate1");
    show(3, 3, "gate1");
    ScriptPlayer& q = Play(R"([{"wait": {"frames": 2}}, {"guide": "follow"}, {"wait": {"frames": 2000}}])", 2000);
    ASSERT_TRUE(q.Failed());
    EXPECT_EQ(q.Error()->step, 1);
    EXPECT_EQ(q.Error()->reason, "guide 50001 step 3 (gate1): no scene camera is bound");
    // Clears the running step by hand, so that the guide manager is left without an active one
    // when the fixture is torn down.
    guide.ActiveNewbieGuide = nullptr;
    guide.CurrentNewbieGuideList = nullptr;
}

// The list shares the player's screens.
class WidgetListTest : public ScriptPlayerTest {};

TEST_F(WidgetListTest, ShowsActiveWidgetsWithTheirScreenRectsAndTexts) {
    Open(kPanel);
    const nlohmann::ordered_json widgets = WidgetList::Collect();
    std::map<std::string, nlohmann::ordered_json> byPath;
    // Keyed by path, so two widgets with an equal path would leave only the later one here.
    for (const auto& w : widgets) byPath[w["path"]] = w;
    EXPECT_EQ(byPath.count(panel + "btn_off"), 0u);
    // An ASSERT with count comes before the lookup, because operator[] on the map would add an
    // empty entry for an absent path.
    ASSERT_EQ(byPath.count(panel + "btn_ok"), 1u);
    EXPECT_TRUE(byPath[panel + "btn_ok"]["tappable"]);
    ASSERT_EQ(byPath.count(panel + "list/lb_title"), 1u);
    EXPECT_EQ(byPath[panel + "list/lb_title"]["text"], "Routes");
    // The label has a widget but no collider of its own, unlike btn_ok. The list around it has
    // one, and that does not make the label tappable.
    EXPECT_FALSE(byPath[panel + "list/lb_title"]["tappable"]);
    // The rectangle's centre is where a tap on the widget lands.
    const auto& rect = byPath[panel + "btn_ok"]["rect"];
    auto centre = engine::UICamera::ScreenPointOf(Gui().GetFrame(kPanel)->Root()->Find("btn_ok"));
    ASSERT_TRUE(centre.has_value());
    // The rectangle is x, y, width and height, so its centre is x + w / 2. It is compared with a
    // point the camera works out separately, within a tenth of a pixel.
    EXPECT_NEAR(rect[0].get<double>() + rect[2].get<double>() / 2, centre->x, 0.1);
    EXPECT_NEAR(rect[1].get<double>() + rect[3].get<double>() / 2, centre->y, 0.1);
    EXPECT_GT(rect[2].get<double>(), 0.0);
}
}  // namespace
