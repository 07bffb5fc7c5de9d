/*
 * Plays scripted touch, mouse and key events into engine::Input, steps frames, and checks what the
 * input manager makes of them. For touches and mouse buttons, a listener registered in SetUp
 * collects the id of each action it receives in ids, and a test compares that list with the
 * expected sequence. Play and PlayMouse step one frame per inner list and then some quiet ones, so
 * actions reported late still arrive. The key test queries the manager directly, and the last test
 * drives a separate InputActionMgr by hand to check dispatch order.
 */
#include "SceneCameraFixture.h"

#include "scene/input/InputActionMgr.h"

#include "engine/core/Device.h"

#include <gtest/gtest.h>

namespace {
// One touch event, with x and y in screen pixels.
struct Ev {
    enum { Down, Move, Up } kind;
    int finger;
    float x, y;
};
}  // namespace

class InputPipelineTest : public SceneCameraTest {
protected:
    void SetUp() override {
        SceneCameraTest::SetUp();
        listener.prior = InputActionPrior::INPUT_OP;
        // It leaves the action's used flag alone, so recording an action does not stop it from
        // reaching later listeners.
        listener.callBack = [this](InputAction& a) { ids.push_back(a.id); };
        App::InputMgr()->ActionMgr().RegisterListener(&listener);
    }
    void TearDown() override {
        // The manager was given the address of a member, so the listener has to be taken out
        // before this fixture object goes away.
        App::InputMgr()->ActionMgr().UnRegisterListener(&listener);
        SceneCameraTest::TearDown();
    }
    // Each inner list is one frame's touch events.
    void Play(const std::vector<std::vector<Ev>>& frames) {
        for (const auto& f : frames) {
            for (const Ev& e : f) {
                const engine::Vector2 p(e.x, e.y);
                if (e.kind == Ev::Down) engine::Input::BeginTouch(e.finger, p);
                else if (e.kind == Ev::Move) engine::Input::MoveTouch(e.finger, p);
                else engine::Input::EndTouch(e.finger, p);
            }
            // Stepped once per inner list, after its last event, so events listed together fall in
            // the same frame. The two-finger cases depend on this to put both fingers down at
            // once.
            Frame();
        }
        Frame(2);
    }
    InputActionListener listener;
    std::vector<int32_t> ids;
};

TEST_F(InputPipelineTest, InputPipelineTurnsTouchesIntoActions) {
    using I = InputActionID;
    // The drag limit lies between 15 and 25 pixels and counts from the press, not from the
    // previous frame: in the second case the step from 110 to 125 is 15 pixels, the same as the
    // harmless tremble, but the finger is then 25 from its start. A double tap reports the first
    // click at once and a double click in place of the second. Two fingers landing together give
    // no one-point press, and the first finger to lift ends the drag, so the second lift adds
    // nothing.
    struct Case {
        const char* name;
        std::vector<std::vector<Ev>> frames;
        std::vector<int32_t> actions;
    } cases[] = {
        {"a tap that trembles 15 pixels is a click",
         {{{Ev::Down, 0, 100, 100}}, {{Ev::Move, 0, 115, 100}}, {{Ev::Up, 0, 115, 100}}},
         {I::IA_ONEPOINT_PRESS, I::IA_ONEPOINT_CLICK}},
        {"25 pixels is a drag that ends with a drag exit",
         {{{Ev::Down, 0, 100, 100}}, {{Ev::Move, 0, 110, 100}}, {{Ev::Move, 0, 125, 100}}, {{Ev::Up, 0, 125, 100}}},
         {I::IA_ONEPOINT_PRESS, I::IA_ONEPOINT_DRAG, I::IA_ONEPOINT_DRAG_EXIT}},
        {"a quick second tap is a double click",
         {{{Ev::Down, 0, 100, 100}}, {{Ev::Up, 0, 100, 100}}, {{Ev::Down, 0, 102, 100}}, {{Ev::Up, 0, 102, 100}}},
         {I::IA_ONEPOINT_PRESS, I::IA_ONEPOINT_CLICK, I::IA_ONEPOINT_PRESS, I::IA_ONEPOINT_DOUBLECLICK}},
        {"two fingers, one moving, then one lifting",
         {{{Ev::Down, 0, 100, 100}, {Ev::Down, 1, 300, 100}},
          {{Ev::Move, 1, 340, 100}},
          {{Ev::Up, 0, 100, 100}},
          {{Ev::Up, 1, 340, 100}}},
         {I::IA_TWOPOINT_DRAG, I::IA_TWOPOINT_DRAG_EXIT}},
        {"two fingers that never move give nothing",
         {{{Ev::Down, 0, 100, 100}, {Ev::Down, 1, 300, 100}}, {{Ev::Up, 0, 100, 100}, {Ev::Up, 1, 300, 100}}},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ids.clear();
        // Runs after the clear, so an action that arrives late from the previous case lands in
        // this case's list and fails it.
        Frame(30);  // apart from the last case's taps
        Play(c.frames);
        EXPECT_EQ(ids, c.actions);
    }
}

TEST_F(InputPipelineTest, InputPipelineDragEndingOverAWidgetThenATapGivesAClick) {
    // The widget covers the point (540, 960) but not the other points touched below.
    Widget();
    // The drag starts in the scene and lifts over the widget: its end is never read.
    Play({{{Ev::Down, 0, 540, 400}}, {{Ev::Move, 0, 540, 700}}, {{Ev::Move, 0, 540, 960}}, {{Ev::Up, 0, 540, 960}}});
    // The move to 700 is 300 pixels and counts as a drag. The move to 960 is over the widget, so
    // it adds no second drag, and the lift there adds no drag exit.
    EXPECT_EQ(ids, (std::vector<int32_t>{InputActionID::IA_ONEPOINT_PRESS, InputActionID::IA_ONEPOINT_DRAG}));
    ids.clear();
    Frame(30);
    Play({{{Ev::Down, 0, 540, 300}}, {{Ev::Up, 0, 540, 300}}});
    // The unfinished drag must not leak into the new touch: a leftover drag state would show up
    // here as a drag or drag exit instead of a click.
    EXPECT_EQ(ids, (std::vector<int32_t>{InputActionID::IA_ONEPOINT_PRESS, InputActionID::IA_ONEPOINT_CLICK}));
    // Over the widget nothing is read, unless the main screen lets scene touches through.
    ids.clear();
    Frame(30);
    Play({{{Ev::Down, 0, 540, 960}}, {{Ev::Up, 0, 540, 960}}});
    EXPECT_TRUE(ids.empty());
    InputManager::ForceUIPenerate = true;
    Frame(30);
    Play({{{Ev::Down, 0, 540, 960}}, {{Ev::Up, 0, 540, 960}}});
    // The flag is static and outlives this test, so it has to be put back or later tests would
    // also read touches through widgets.
    InputManager::ForceUIPenerate = false;
    EXPECT_EQ(ids, (std::vector<int32_t>{InputActionID::IA_ONEPOINT_PRESS, InputActionID::IA_ONEPOINT_CLICK}));
}

// A desktop's mouse: the left button plays one finger, the right one two fingers at one point.
class InputPipelineMouseTest : public InputPipelineTest {
protected:
    // A button event carries no position of its own: x and y count for Pos and button for Down and
    // Up. A press therefore happens wherever the last Pos left the pointer, which is why the
    // scripts open with one.
    struct M {
        enum { Pos, Down, Up } kind;
        int button;
        float x, y;
    };
    void SetUp() override {
        InputPipelineTest::SetUp();
        saved = engine::Device::Current();
        // A copy with just the platform changed, so the rest of the device stays as the base
        // fixture left it. TearDown puts the saved one back.
        engine::Device desk = saved;
        desk.platform = engine::RuntimePlatform::LinuxPlayer;
        engine::Device::SetCurrent(desk);
    }
    void TearDown() override {
        engine::Device::SetCurrent(saved);
        InputPipelineTest::TearDown();
    }
    // Each inner list is one frame's mouse events; a few quiet frames end it.
    void PlayMouse(const std::vector<std::vector<M>>& frames) {
        for (const auto& f : frames) {
            for (const M& e : f) {
                if (e.kind == M::Pos) engine::Input::SetMousePosition({e.x, e.y});
                else if (e.kind == M::Down) engine::Input::PressMouseButton(e.button);
                else engine::Input::ReleaseMouseButton(e.button);
            }
            Frame();
        }
        // A single left click is held back for a short wait, so without these frames it would not
        // yet be in ids when the test compares.
        Frame(4);
    }
    engine::Device saved;
};

TEST_F(InputPipelineMouseTest, InputPipelineTurnsMouseButtonsIntoActions) {
    using I = InputActionID;
    constexpr int L = InputManager::BUTTON_LEFT, R = InputManager::BUTTON_RIGHT;
    // Unlike touch, the first left click waits, so a double click replaces it: press, press,
    // double click, with no click between. Its second press and release share one frame and both
    // are still read. Each 30 pixel left move gives one drag. The right button gives no press, and
    // a right drag ends with a drag exit followed by a two-point click, whereas a left drag ends
    // without a click.
    struct Case {
        const char* name;
        std::vector<std::vector<M>> frames;
        std::vector<int32_t> actions;
    } cases[] = {
        {"a left click is reported after its short wait",
         {{{M::Pos, 0, 100, 100}}, {{M::Down, L, 0, 0}}, {{M::Up, L, 0, 0}}},
         {I::IA_ONEPOINT_PRESS, I::IA_ONEPOINT_CLICK}},
        {"a second release within the wait is a double click",
         {{{M::Pos, 0, 100, 100}}, {{M::Down, L, 0, 0}}, {{M::Up, L, 0, 0}}, {{M::Down, L, 0, 0}, {M::Up, L, 0, 0}}},
         {I::IA_ONEPOINT_PRESS, I::IA_ONEPOINT_PRESS, I::IA_ONEPOINT_DOUBLECLICK}},
        {"a left drag reports each move and its end, and no click",
         {{{M::Pos, 0, 100, 100}},
          {{M::Down, L, 0, 0}},
          {{M::Pos, 0, 130, 100}},
          {{M::Pos, 0, 160, 100}},
          {{M::Up, L, 0, 0}}},
         {I::IA_ONEPOINT_PRESS, I::IA_ONEPOINT_DRAG, I::IA_ONEPOINT_DRAG, I::IA_ONEPOINT_DRAG_EXIT}},
        {"a right click is a two-point click",
         {{{M::Pos, 0, 100, 100}}, {{M::Down, R, 0, 0}}, {{M::Up, R, 0, 0}}},
         {I::IA_TWOPOINT_CLICK}},
        {"a right drag is a two-point drag",
         {{{M::Pos, 0, 100, 100}}, {{M::Down, R, 0, 0}}, {{M::Pos, 0, 100, 140}}, {{M::Up, R, 0, 0}}},
         {I::IA_TWOPOINT_DRAG, I::IA_TWOPOINT_DRAG_EXIT, I::IA_TWOPOINT_CLICK}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ids.clear();
        Frame(30);
        PlayMouse(c.frames);
        EXPECT_EQ(ids, c.actions);
    }
    // Without pointer focus the mouse is not read.
    App::InputMgr()->msfocus = false;
    ids.clear();
    PlayMouse({{{M::Pos, 0, 200, 100}}, {{M::Down, L, 0, 0}}, {{M::Up, L, 0, 0}}});
    App::InputMgr()->msfocus = true;
    EXPECT_TRUE(ids.empty());
}

TEST_F(InputPipelineMouseTest, InputPipelineMouseDragReleasedOverAWidgetThenAClickGivesAClick) {
    constexpr int L = InputManager::BUTTON_LEFT;
    Widget();
    PlayMouse({{{M::Pos, 0, 540, 400}},
               {{M::Down, L, 0, 0}},
               {{M::Pos, 0, 540, 700}},
               {{M::Pos, 0, 540, 960}},
               {{M::Up, L, 0, 0}}});
    // As with touch, the release over the widget goes unread and no drag exit is reported.
    EXPECT_EQ(ids, (std::vector<int32_t>{InputActionID::IA_ONEPOINT_PRESS, InputActionID::IA_ONEPOINT_DRAG}));
    ids.clear();
    // Played straight after the broken drag, with no long pause, so the new press itself has to
    // start a fresh gesture.
    PlayMouse({{{M::Pos, 0, 540, 300}}, {{M::Down, L, 0, 0}}, {{M::Up, L, 0, 0}}});
    EXPECT_EQ(ids, (std::vector<int32_t>{InputActionID::IA_ONEPOINT_PRESS, InputActionID::IA_ONEPOINT_CLICK}));
}

TEST_F(InputPipelineMouseTest, InputPipelineKeyMapAndMouseQueries) {
    InputManager& in = *App::InputMgr();
    // Maps the ids that callers ask about to engine key codes: id 1 is code 32, and id 2 starts as
    // 27 before it is changed to 13.
    const std::map<int32_t, int32_t> keys{{1, 32}, {2, 27}};
    in.SetKeyMap(&keys);
    in.SetKeyMap(nullptr);  // ignored
    in.SetKeyCode(2, 13);
    EXPECT_EQ(in.GetKeyCode(2), 13);
    // An id without a mapping gives code 0.
    EXPECT_EQ(in.GetKeyCode(9), 0);
    // The engine is told the code, 32, while the queries below use the mapped id, 1.
    engine::Input::PressKey(32);
    engine::Input::ScrollMouse(0.5f);
    engine::Input::PressMouseButton(InputManager::BUTTON_MIDDLE);
    Frame();
    EXPECT_TRUE(in.GetKey(1));
    EXPECT_TRUE(in.GetKeyDown(1));
    EXPECT_FALSE(in.GetKey(2));
    EXPECT_FALSE(in.GetKey(9)) << "an unmapped key";
    EXPECT_TRUE(in.AnyKey());
    EXPECT_TRUE(in.AnyKeyDown());
    EXPECT_FLOAT_EQ(in.GetMouseAxis(), 0.5f);
    EXPECT_TRUE(in.MouseButtonDown(InputManager::BUTTON_MIDDLE));
    in.SetKeyBoardFocus(false);
    in.SetMouseFocus(false);
    // Key and button are still held and no frame has passed since the focus calls: losing focus
    // silences the queries at once.
    EXPECT_FALSE(in.GetKey(1));
    EXPECT_FALSE(in.MouseButton(InputManager::BUTTON_MIDDLE));
    EXPECT_FLOAT_EQ(in.GetMouseAxis(), 0.0f);
    // Focus returns before the key is released, so that the release can be seen through GetKeyUp.
    in.SetKeyBoardFocus(true);
    in.SetMouseFocus(true);
    engine::Input::ReleaseKey(32);
    Frame();
    EXPECT_TRUE(in.GetKeyUp(1));
    EXPECT_FALSE(in.GetKeyDown(1));
    EXPECT_FLOAT_EQ(in.GetMouseAxis(), 0.0f) << "a scroll lasts one frame";
    in.RemoveKeyCode(1);
    EXPECT_FALSE(in.ContainsKey(1));
}

TEST_F(InputPipelineTest, InputPipelineDispatchesByPriorityUntilAnActionIsUsed) {
    // Separate from the application's manager, so the fixture's listener takes no part and just
    // the three below are called.
    InputActionMgr mgr;
    std::vector<std::string> log;
    InputActionListener late, early, user;
    late.prior = InputActionPrior::INPUT_UIAVI;
    late.callBack = [&](InputAction&) { log.push_back("late"); };
    early.prior = InputActionPrior::INPUT_FIRST;
    early.callBack = [&](InputAction& a) { log.push_back("early " + std::to_string(a.id)); };
    user.prior = InputActionPrior::INPUT_UI;
    user.callBack = [&](InputAction& a) {
        log.push_back("user");
        // True for the click alone, so the click stops here and never reaches late, while the
        // press and the drag exit go on to it.
        a.used = a.id == InputActionID::IA_ONEPOINT_CLICK;
    };
    // Registered out of order on purpose of the check: the log must follow prior, which puts early
    // first, then user, then late.
    for (auto* l : {&late, &early, &user, &early}) mgr.RegisterListener(l);  // the second early is refused
    auto press = std::make_shared<IA_OnePointPress>(engine::Vector2(0.0f));
    mgr.AddInputAction(press);
    mgr.AddInputAction(press);  // queued once
    mgr.AddInputAction(std::make_shared<IA_OnePointClick>(engine::Vector2(0.0f)));
    mgr.AddInputAction(std::make_shared<IA_OnePointDragExit>(engine::Vector2(0.0f)));
    mgr.Execute();
    // The numbers are action ids: 5 is the press, 1 the click and 4 the drag exit. They come out
    // in the order they were queued, with three, two and three calls.
    EXPECT_EQ(log, (std::vector<std::string>{"early 5", "user", "late", "early 1", "user", "early 4", "user", "late"}));
    EXPECT_TRUE(mgr.inputActions.empty());
}
