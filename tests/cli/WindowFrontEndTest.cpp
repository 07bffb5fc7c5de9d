// The window's drawing and mouse, on the real game booted by RunGame on the
// virtual clock: a test front end draws each frame into the window's canvas
// (no display needed) and clicks through the window's input as the mouse does.
#include "cli/GameFrontEnd.h"
#include "cli/PlayCommand.h"
#include "cli/RunCommand.h"
#include "cli/WindowFrontEnd.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/GameStateID.h"
#include "app/GameStateMgr.h"
#include "app/MapState.h"
#include "assets/StringResMgr.h"
#include "cli/WidgetList.h"
#include "design/CityConfig.h"
#include "design/GameDesignHolder.h"
#include "model/ModelContext.h"
#include "scene/LevelInfo.h"
#include "scene/SceneDrawings.h"
#include "screens/map/CityDetailFrame.h"
#include "screens/map/MapFrame.h"
#include "scene/map/MapMark3D.h"
#include "support/UITestUtil.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/UIRenderer.h"
#include "engine/render/WindowInput.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>

namespace {

// Draws every frame and hands it to the test, which says when the run may end.
class TestFrontEnd : public GameFrontEnd {
public:
    std::function<bool(int64_t)> onFrame;  // false: end the run
    int32_t width = 720, height = 1280;
    // Empty until Open has run, so canvas() may be used from onFrame but not before the game is
    // started.
    std::unique_ptr<engine::FrameRenderer> renderer;
    engine::WindowInput input;

    bool Open() override {
        // The screen size is set before the renderer is made, so the first canvas already has the
        // size the test asked for.
        WindowFrontEnd::Resize(width, height);
        renderer = WindowFrontEnd::MakeRenderer();
        return true;
    }
    // Mouse events that a test queues in onFrame are handed to the game here, at the start of the
    // next frame. The height is passed in every frame because tests resize the window in mid-run,
    // and it is needed to turn window pixels counted from the top into screen points counted from
    // the bottom.
    bool BeforeFrame() override {
        input.SetWindowHeight(static_cast<int32_t>(engine::UIRoot::ScreenSize().y));
        input.BeforeFrame();
        return !done;
    }
    void AfterFrame(int64_t frames) override {
        // Draws first, so that onFrame sees the pixels of the frame that just ended.
        renderer->Draw();
        // Once onFrame has said false, done stays set: the callback is not called again and the
        // next BeforeFrame ends the run. Without a callback the run goes on to its frame cap.
        if (!done && onFrame && !onFrame(frames)) done = true;
    }
    const engine::Canvas& canvas() const { return renderer->canvas(); }
    bool done = false;
};

class WindowFrontEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep the directories of tests running side by side
        // apart. A leftover with the same name is removed before use.
        dir = std::filesystem::temp_directory_path() /
            ("airline-window-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    // The language is set for the whole process, so it is taken back here even when a test stopped
    // early at an ASSERT.
    void TearDown() override {
        ::unsetenv("AIRLINE_LANGUAGE");
        std::filesystem::remove_all(dir);
    }
    // Boots the game (guide off, a fixed start) and plays until the front end says stop or the frame cap.
    int Play(TestFrontEnd& front, int64_t frames = 3000) {
        RunOptions o;
        o.dataDir = (dir / "data").string();
        o.startTime = "2024-03-01T08:00:00Z";
        o.guide = "off";
        o.frames = frames;
        o.framesGiven = true;
        // Returns when the run is over. The callbacks capture the test's locals by reference,
        // which works because those outlive this call.
        return RunGame(o, &front);
    }
    // Gives 0 while the game or its state manager does not exist yet, so a callback may ask from
    // the first frame on.
    static int State() {
        Game* g = App::Game();
        return g && g->GameStateMgr() ? g->GameStateMgr()->ActiveStateId() : 0;
    }
    // Pixels in the rectangle that differ from the colour most of its pixels have.
    static int InkPixels(const engine::Canvas& c, const engine::PixelRect& r) {
        std::map<uint32_t, int> counts;
        // Clipped to the canvas, so a rectangle partly outside counts its visible part and one
        // fully outside gives 0.
        const engine::PixelRect in = r.Intersect(c.bounds());
        for (int32_t y = in.y; y < in.y + in.h; ++y)
            for (int32_t x = in.x; x < in.x + in.w; ++x) ++counts[c.Pixel(x, y)];
        int most = 0, all = 0;
        for (const auto& [p, n] : counts) {
            most = std::max(most, n);
            all += n;
        }
        // In a rectangle of 100 pixels with 90 of one colour the result is 10. An evenly filled
        // area gives 0 whatever its colour, so the measure needs no knowledge of the background.
        return all - most;
    }
    std::filesystem::path dir;
};

const char* kLogin = "UI Root/loginUI(Clone)/content/";

}  // namespace

TEST_F(WindowFrontEndTest, TheLoginScreenShowsItsLabelsInTheirRectanglesInEachLanguage) {
    struct Case {
        const char* language;
        const char* firstWord;  // the start of the health advice's text in that language
    };
    const Case cases[] = {{"en", "Play"}, {"zh-CN", "适度"}, {"zh-TW", "適度"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        ::setenv("AIRLINE_LANGUAGE", c.language, 1);
        // The saved data goes before each language, so that each run boots as a first start and
        // comes to the login screen.
        std::filesystem::remove_all(dir / "data");
        TestFrontEnd front;
        std::string text;
        // outside begins at -1, so a run that never measured cannot pass the later comparison with
        // 0. For the two ink counts 0 serves that purpose, since they must end above a limit.
        int ink = 0, inkAge = 0, outside = -1;
        front.onFrame = [&](int64_t) {
            auto* advice = engine::GameObject::FindInScene(std::string(kLogin) + "lb_healthAdvice");
            auto* label = advice ? advice->GetComponent<engine::UILabel>() : nullptr;
            // The label can exist some frames before it is active and has text. Returning true
            // just plays another frame, up to the cap of 600.
            if (!label || !advice->activeInHierarchy() || label->printedText().empty()) return true;
            text = label->printedText();
            const engine::Canvas& cv = front.canvas();
            // The label's rectangle is asked for in canvas pixels, which count from the top, hence
            // the canvas height as an argument.
            const engine::PixelRect r = engine::UIRenderer::ScreenRect(label, cv.height());
            ink = InkPixels(cv, r);
            auto* age =
                engine::GameObject::FindInScene(std::string(kLogin) + "lb_ageTip")->GetComponent<engine::UILabel>();
            inkAge = InkPixels(cv, engine::UIRenderer::ScreenRect(age, cv.height()));
            // Just below the advice's rectangle the window's background is plain.
            outside = InkPixels(cv, {r.x + r.w / 4, r.y + r.h + 2, r.w / 2, 6});
            return false;
        };
        Play(front, 600);
        ASSERT_FALSE(text.empty()) << "the login screen never showed its advice";
        // rfind with start 0 can match at position 0 only, so this asks whether the text begins
        // with the word.
        EXPECT_EQ(text.rfind(c.firstWord, 0), 0u) << text;
        EXPECT_GT(ink, 200) << "no text drawn in the advice's rectangle";
        EXPECT_GT(inkAge, 20) << "no text drawn in the age tip's rectangle";
        EXPECT_EQ(outside, 0);
    }
}

TEST_F(WindowFrontEndTest, AMouseClickOnTheAgeButtonOpensTheAgeDetails) {
    TestFrontEnd front;
    bool clicked = false, opened = false;
    int64_t clickFrame = 0;
    front.onFrame = [&](int64_t frames) {
        auto* button = engine::GameObject::FindInScene(std::string(kLogin) + "btn_age");
        auto* content = engine::GameObject::FindInScene("UI Root/loginUI(Clone)/content");
        auto* details = content ? content->Find("ageDetailGroup") : nullptr;
        // Before the click a hidden button means waiting. After it, a button that has gone ends
        // the run, and opened keeps what was seen so far.
        if (!button || !button->activeInHierarchy()) return !clicked;
        if (!clicked) {
            // The details must be closed at first, or finding them open later would prove nothing
            // about the click.
            EXPECT_FALSE(details && details->activeInHierarchy());
            const engine::PixelRect r =
                engine::UIRenderer::ScreenRect(button->GetComponent<engine::UIWidget>(), front.canvas().height());
            // Window pixels: from the top-left corner, as the canvas.
            front.input.MouseDown(r.x + r.w / 2, r.y + r.h / 2);
            // The pointer moves 3 pixels between press and release, which must still count as a
            // click and not as a drag. All three events are queued in one frame.
            front.input.MouseMove(r.x + r.w / 2 + 3, r.y + r.h / 2);
            front.input.MouseUp(r.x + r.w / 2 + 3, r.y + r.h / 2);
            clicked = true;
            clickFrame = frames;
            return true;
        }
        if (details && details->activeInHierarchy()) opened = true;
        // Gives the click 30 frames to take effect, counted from the frame it was queued in, and
        // stops early once the details show.
        return !opened && frames < clickFrame + 30;
    };
    Play(front, 600);
    ASSERT_TRUE(clicked) << "the login screen's age button never showed";
    EXPECT_TRUE(opened) << "the click did not open the age details";
}

namespace {
// A mouse click over several frames, as a hand makes it: down in one frame, up a few frames later.
struct Click {
    int32_t x = 0, y = 0;  // window pixels from the top-left
    // -1 means not pressed yet; afterwards it holds the frame of the press.
    int64_t downAt = -1;
    // To be called once a frame until it returns true. Pressed in frame 100, it returns false up
    // to 102, then releases and returns true in 103. A call after that would release again, so the
    // tests change phase at once.
    bool Step(engine::WindowInput& in, int64_t frames) {
        if (downAt < 0) {
            in.MouseDown(x, y);
            downAt = frames;
            return false;
        }
        if (frames < downAt + 3) return false;
        in.MouseUp(x, y);
        return true;
    }
};

// Sets x and y alone, so downAt keeps its -1 and the result is a new click ready for its first
// Step.
Click CentreOf(const engine::PixelRect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// A scene object's rectangle in the report's list (screen pixels from the bottom-left) as window pixels.
std::optional<engine::PixelRect> SceneObjectRect(const std::string& name, int32_t screenHeight) {
    for (const auto& o : WidgetList::SceneObjects()) {
        if (o["name"] != name) continue;
        const float x = o["rect"][0], y = o["rect"][1], w = o["rect"][2], h = o["rect"][3];
        // The list gives the lower edge from the bottom, the window needs the upper edge from the
        // top. With a height of 1280, y 100 and h 50 the upper edge is 1280 - 150 = 1130.
        return engine::PixelRect{static_cast<int32_t>(x), screenHeight - static_cast<int32_t>(y + h),
                                 static_cast<int32_t>(w), static_cast<int32_t>(h)};
    }
    return std::nullopt;
}
}  // namespace

TEST_F(WindowFrontEndTest, TheWorldMapShowsEveryOpenCitysMarkerAndAClickOnOneReachesItsCity) {
    TestFrontEnd front;
    // The callback runs once a frame, so the test is written as a state machine and moves forward
    // one phase at a time. The names say what is being waited for or clicked. The final check on
    // kDone tells whether the whole path was walked.
    enum { kAirport, kOpening, kUnserved, kToasted, kServed, kDone } phase = kAirport;
    Click click;
    int64_t since = 0;
    std::vector<std::string> notDrawn, unnamed, unlisted;
    int markers = 0;
    std::string unservedName, toast, expectedToast;
    bool cityOpened = false;
    front.onFrame = [&](int64_t frames) {
        const engine::Canvas& cv = front.canvas();
        switch (phase) {
            case kAirport: {
                auto* world = engine::GameObject::FindInScene("UI Root/mainUI(Clone)/mf_worldBtn");
                if (State() != GameStateID::ST_BUILDING || !world || !world->activeInHierarchy()) return true;
                // since is 0 until the airport's button is first seen, then keeps that frame. The
                // 30 frames after it let the screen settle before the button's place is read.
                if (since == 0) since = frames;
                if (frames < since + 30) return true;
                // The place is worked out just before the press. Once downAt is set the click must
                // not be replaced, or it would start over and never release.
                if (click.downAt < 0)
                    click =
                        CentreOf(engine::UIRenderer::ScreenRect(world->GetComponent<engine::UIWidget>(), cv.height()));
                if (click.Step(front.input, frames)) {
                    phase = kOpening;
                    since = frames;
                }
                return true;
            }
            case kOpening: {
                // The markers are made after the state has changed, so the state alone is not
                // enough. If they are not there within 600 frames the run ends with the phase at
                // kOpening, and the ASSERT below reports it.
                if (State() != GameStateID::ST_MAP || !LevelInfo::instance || !LevelInfo::instance->allMapMarkCreated ||
                    frames < since + 30)
                    return frames < since + 600;
                // Every open city's marker is drawn where the camera sees it, with its name on it.
                const engine::Camera* cam = SceneDrawings::ViewCamera();
                EXPECT_NE(cam, nullptr);
                if (!cam) return false;
                // The loop collects names instead of failing at the first city, so one run reports
                // all the markers that have a problem.
                for (const auto& [id, city] : App::Game()->GDHolder()->GetAllCities()) {
                    if (!city || !city->bOpen) continue;
                    MapState* map = dynamic_cast<MapState*>(App::Game()->GameStateMgr()->GetState(GameStateID::ST_MAP));
                    MapMark3D* mark = map ? map->GetMapMarkItem(id) : nullptr;
                    if (!mark) {
                        notDrawn.push_back("no marker for city " + std::to_string(id));
                        continue;
                    }
                    ++markers;
                    const std::string name = mark->gameObject()->name();
                    // The position is projected here independently of the renderer, then compared
                    // with the rectangle the renderer recorded for the same object.
                    const engine::Vector3 at = cam->WorldToScreenPoint(mark->transform()->position());
                    const int32_t x = static_cast<int32_t>(at.x), y = cv.height() - static_cast<int32_t>(at.y);
                    bool drawn = false;
                    for (const auto& d : front.renderer->scene().drawn()) {
                        if (d.object != mark->gameObject() || d.kind != engine::SceneDrawing::Kind::Marker) continue;
                        // Two conditions at once: the projected point lies inside the drawn
                        // rectangle, and the rectangle equals its own intersection with the
                        // canvas, which means no part of it is cut off.
                        drawn = d.rect.x <= x && x < d.rect.x + d.rect.w && d.rect.y <= y && y < d.rect.y + d.rect.h &&
                            d.rect.Intersect(cv.bounds()) == d.rect;
                        // A plain marker would give few pixels apart from its main colour; 30 or
                        // more are taken as the name being written on it.
                        if (InkPixels(cv, d.rect) < 30) unnamed.push_back(name);
                    }
                    if (!drawn) notDrawn.push_back(name);
                    if (!SceneObjectRect(name, cv.height())) unlisted.push_back(name);
                    // The first open city without a route is kept for the next phase. The toast
                    // expected from a click on it is built now, from the same text resource and
                    // with this city's name.
                    if (!mark->route && unservedName.empty()) {
                        unservedName = name;
                        expectedToast =
                            ModelContext::Format(StringResMgr::Current().GetMutiText("routeNotReady"), {city->Name()});
                    }
                }
                EXPECT_FALSE(unservedName.empty());
                if (unservedName.empty()) return false;
                click = CentreOf(*SceneObjectRect(unservedName, cv.height()));
                phase = kUnserved;
                return true;
            }
            case kUnserved:
                if (click.Step(front.input, frames)) {
                    phase = kToasted;
                    since = frames;
                }
                return true;
            case kToasted: {
                // Read in every frame of this phase, because a toast is gone again by its end. The
                // last text that was not empty is kept.
                for (const auto& t : UITestUtil::Toasts())
                    if (!t.empty()) toast = t;
                // The toast takes touches while it shows; the next click waits for it to go.
                if (frames < since + 240) return true;
                // Clicking a city without a route must leave the player on the map with its frame
                // active; nothing but the toast may come of it.
                EXPECT_EQ(State(), GameStateID::ST_MAP);
                EXPECT_TRUE(MapFrame::Instance && MapFrame::Instance->IsActive());
                auto r = SceneObjectRect("firstCity", cv.height());
                EXPECT_TRUE(r);
                if (!r) return false;
                click = CentreOf(*r);
                phase = kServed;
                return true;
            }
            case kServed:
                if (click.Step(front.input, frames)) {
                    phase = kDone;
                    since = frames;
                }
                return true;
            case kDone:
                cityOpened = CityDetailFrame::Instance && CityDetailFrame::Instance->IsActive();
                // Stops as soon as the detail screen is active, otherwise after 60 frames with
                // cityOpened still false.
                return !cityOpened && frames < since + 60;
        }
        return false;
    };
    Play(front, 5000);
    ASSERT_EQ(phase, kDone) << "the world map was not reached";
    // Guards the three lists below, which would also be empty if no city had been looked at.
    EXPECT_GT(markers, 2);
    EXPECT_TRUE(notDrawn.empty()) << ::testing::PrintToString(notDrawn);
    EXPECT_TRUE(unnamed.empty()) << ::testing::PrintToString(unnamed);
    EXPECT_TRUE(unlisted.empty()) << ::testing::PrintToString(unlisted);
    EXPECT_EQ(toast, expectedToast);
    EXPECT_TRUE(cityOpened) << "a click on the served city's marker did not open its detail";
}

TEST_F(WindowFrontEndTest, TheAirportDrawsItsFacilitiesAndAResizeKeepsTheMainScreenInside) {
    TestFrontEnd front;
    int64_t inAirport = -1;
    int facilities = 0, drawn = 0, captioned = 0;
    // The starting values are failing ones: a cover of 1, topmost at 1280 and lowest at 0 break
    // the checks at the end unless they were measured.
    float cover = 1.0f;
    int32_t topmost = 1280, lowest = 0;
    std::vector<std::string> outside;
    struct Size {
        int32_t w, h;
    };
    const Size sizes[] = {{720, 1280}, {360, 640}, {720, 1600}, {1000, 1280}, {1280, 720}};
    size_t sizeAt = 0;
    int64_t resizedAt = 0;
    front.onFrame = [&](int64_t frames) {
        if (inAirport < 0) {
            if (State() == GameStateID::ST_BUILDING && engine::GameObject::FindInScene("UI Root/mainUI(Clone)"))
                inAirport = frames;
            return true;
        }
        // Runs in exactly one frame, 60 after the airport appeared and before the first resize, so
        // its figures belong to the 720 by 1280 window.
        if (frames == inAirport + 60) {
            // The main screen leaves the airport in view, and its buttons reach both ends of the window.
            cover = front.renderer->UICover();
            for (const engine::UIWidget* w : engine::UIRenderer::DrawOrder()) {
                // Widgets 700 or wider span nearly the whole 720 of the window. They would reach
                // the edges on their own and say nothing about the buttons.
                if (!w->gameObject()->GetComponent<engine::BoxCollider>() || w->width() >= 700) continue;
                const engine::PixelRect r = engine::UIRenderer::ScreenRect(w, front.canvas().height());
                topmost = std::min(topmost, r.y);
                lowest = std::max(lowest, r.y + r.h);
            }
            // The scene alone: each facility's collider centre shows its box, not the ground or the sky.
            engine::Canvas scene(front.canvas().width(), front.canvas().height());
            // Uses the looks of the real renderer but draws into a separate canvas without the
            // user interface, so a button in front of a facility cannot change the pixel looked
            // at.
            engine::SceneRenderer(front.renderer->looks()).Draw(scene);
            const engine::Camera* cam = engine::Camera::main();
            const engine::Color ground = front.renderer->looks().Scene("ground")->fill;
            for (engine::Collider* c : engine::Collider::All()) {
                const engine::GameObject* go = c->gameObject();
                const engine::GameObject* owner = go->parent();
                const bool facility =
                    go->name().rfind("objName_", 0) == 0 || (owner && owner->name().rfind("objName_", 0) == 0);
                // The collider may sit on the facility's object or on a child of it, so the name
                // is looked for on both. Folded or inactive ones are not expected to be drawn.
                if (!facility || !go->activeInHierarchy()) continue;
                const engine::Vector3 s = cam->WorldToScreenPoint(c->bounds().center);
                // Here a single pixel is read, so the row is height - 1 - y: screen y 0 is the
                // bottom row, 1279 on a canvas of 1280. Without the 1 it would lie outside the
                // canvas.
                const int32_t x = static_cast<int32_t>(s.x), y = scene.height() - 1 - static_cast<int32_t>(s.y);
                // Facilities outside the view are left out before counting, so drawn, captioned
                // and facilities all refer to the same visible ones.
                if (x < 0 || y < 0 || x >= scene.width() || y >= scene.height()) continue;
                ++facilities;
                if (!WindowFrontEnd::FacilityCaption(go).empty()) ++captioned;
                const engine::Color p = scene.PixelColor(x, y);
                auto near = [&](const engine::Color& a) {
                    // The three channels have to agree within 0.02, about 5 steps of 255, so a
                    // small rounding difference still counts as the same colour.
                    return std::abs(a.r - p.r) < 0.02f && std::abs(a.g - p.g) < 0.02f && std::abs(a.b - p.b) < 0.02f;
                };
                if (!near(ground) && !near(engine::SceneRenderer::sky)) ++drawn;
            }
            return true;
        }
        if (frames < inAirport + 60) return true;
        if (sizeAt >= std::size(sizes)) return false;
        // resizedAt of 0 means that the size at sizeAt has not been applied. One call applies it,
        // later ones wait five frames and check, then the pair is set for the next size.
        if (resizedAt == 0) {
            WindowFrontEnd::Resize(sizes[sizeAt].w, sizes[sizeAt].h);
            resizedAt = frames;
            return true;
        }
        if (frames < resizedAt + 5) return true;
        // After a few frames at the new size every button of the main screen lies inside the window.
        const engine::Canvas& cv = front.canvas();
        EXPECT_EQ(cv.width(), sizes[sizeAt].w);
        for (const engine::UIWidget* w : engine::UIRenderer::DrawOrder()) {
            if (!w->gameObject()->GetComponent<engine::BoxCollider>()) continue;
            const engine::PixelRect r = engine::UIRenderer::ScreenRect(w, cv.height());
            // A button folded away (scaled to nothing) is on no part of the screen.
            if (r.empty()) continue;
            // A rectangle that changes when cut to the canvas sticks out of the window. The text
            // names the size, the widget and its place, so a failure can be read without running
            // again.
            if (r.Intersect(cv.bounds()) != r)
                outside.push_back(std::to_string(sizes[sizeAt].w) + "x" + std::to_string(sizes[sizeAt].h) + " " +
                                  w->gameObject()->Path() + " at " + std::to_string(r.x) + "," + std::to_string(r.y) +
                                  " " + std::to_string(r.w) + "x" + std::to_string(r.h));
        }
        ++sizeAt;
        resizedAt = 0;
        return true;
    };
    Play(front, 4000);
    ASSERT_GE(inAirport, 0) << "the game never reached the airport";
    EXPECT_GT(facilities, 0);
    EXPECT_EQ(drawn, facilities) << "facilities not drawn at their projected centres";
    EXPECT_EQ(captioned, facilities) << "facilities without their level";
    EXPECT_LT(cover, 0.35f) << "the main screen hides the airport";
    // Of 1280 pixels, a button has to begin in the top 160 and one has to end below 1120.
    EXPECT_LT(topmost, 1280 / 8) << "an empty band above the main screen's buttons";
    EXPECT_GT(lowest, 1280 * 7 / 8) << "an empty band below the main screen's buttons";
    // The run can also end at its 4000 frames, so this proves that the five sizes were really
    // tried.
    EXPECT_EQ(sizeAt, std::size(sizes));
    EXPECT_TRUE(outside.empty()) << ::testing::PrintToString(outside);
}

TEST_F(WindowFrontEndTest, PlayWithNoDisplayNamedEndsAtOnceWithAMessage) {
    const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    std::map<std::string, std::string> kept;
    // The values are copied before the variables are removed, because the pointer from getenv need
    // not stay valid once the environment changes.
    for (const char* n : names)
        if (const char* v = std::getenv(n)) kept[n] = v;
    for (const char* n : names) ::unsetenv(n);
    PlayOptions o;
    o.run.dataDir = (dir / "data").string();
    o.frames = 10;
    ::testing::internal::CaptureStderr();
    const int rc = PlayGame(o);
    const std::string said = ::testing::internal::GetCapturedStderr();
    // Restored before the checks and for the later tests in this process. A variable that was not
    // set before is not in the map and so stays unset.
    for (const auto& [n, v] : kept) ::setenv(n.c_str(), v.c_str(), 1);
    EXPECT_EQ(rc, 2);
    EXPECT_NE(said.find("no display"), std::string::npos) << said;
    // The data directory is made when a game starts, so its absence shows that the display is
    // looked for first.
    EXPECT_FALSE(std::filesystem::exists(dir / "data")) << "nothing starts without a display";
}

TEST(WindowFrontEndReportTest, FrameTimesAreTheMedianAndTheNearestRankNinetyNinthPercentile) {
    struct Case {
        std::vector<double> ms;
        double median, p99;
    };
    std::vector<double> hundred;
    for (int i = 1; i <= 100; ++i) hundred.push_back(i);
    // For 4, 1, 3, 2 the input is unsorted on purpose: the median is (2 + 3) / 2 = 2.5, and rank
    // 0.99 * 4 rounded up is the fourth value, 4. For 1 to 100 the rank is 99 and so is the value.
    // No frames at all give 0 for both.
    const Case cases[] = {{{}, 0, 0}, {{5}, 5, 5}, {{4, 1, 3, 2}, 2.5, 4}, {hundred, 50.5, 99}};
    for (const Case& c : cases) {
        const auto [median, p99] = WindowFrontEnd::MedianAndP99(c.ms);
        EXPECT_DOUBLE_EQ(median, c.median);
        EXPECT_DOUBLE_EQ(p99, c.p99);
    }
}

TEST(WindowFrontEndReportTest, SlowFramesAreThoseOverOneRefreshSlowestFirstWithTheirParts) {
    using P = WindowFrontEnd::Phases;
    // events, step, scene, ui, present, total
    std::vector<P> frames = {
        {0, 1, 2, 3, 4, 10}, {0, 15, 2, 3, 1, 21}, {0, 1, 2, 3, 4, 16.6}, {0, 1, 12, 3, 1, 17}, {0, 1, 300, 3, 1, 305}};
    // Adds totals from 20 to 31 ms as frames 5 to 16, which makes 17 frames and more slow ones
    // than the report lists.
    for (int i = 0; i < 12; ++i) frames.push_back({0, 1, 2, 3, 4, 20.0 + i});
    const auto slow = WindowFrontEnd::SlowFrames(frames);
    EXPECT_DOUBLE_EQ(slow["over_ms"].get<double>(), 16.667);
    // From the first five frames 21, 17 and 305 ms are over the limit, 10 and 16.6 are not. With
    // the twelve added later that makes 15.
    EXPECT_EQ(slow["count"], 15) << "16.6 ms is within one refresh of 60 Hz, 17 ms is not";
    // The list of slowest frames stops at ten, while count still gives the full number.
    ASSERT_EQ(slow["slowest"].size(), 10u);
    EXPECT_EQ(slow["slowest"][0]["frame"], 4);
    EXPECT_DOUBLE_EQ(slow["slowest"][0]["scene"].get<double>(), 300.0);
    EXPECT_EQ(slow["slowest"][1]["frame"], 16) << "then 31 ms";
    for (size_t i = 1; i < slow["slowest"].size(); ++i)
        EXPECT_GE(slow["slowest"][i - 1]["ms"].get<double>(), slow["slowest"][i]["ms"].get<double>());
    const auto parts = WindowFrontEnd::PhaseFigures(frames);
    // Five parts for the six numbers of a frame: the total is not reported as a part.
    EXPECT_EQ(parts.size(), 5u);
    EXPECT_DOUBLE_EQ(parts["step"]["median"].get<double>(), 1.0);
    // With 17 frames the rank is 0.99 * 17 = 16.83, rounded up to 17, so the percentile is the
    // largest value: 15 for step and 300 for scene, each reached in one frame only.
    EXPECT_DOUBLE_EQ(parts["step"]["p99"].get<double>(), 15.0);
    EXPECT_DOUBLE_EQ(parts["scene"]["p99"].get<double>(), 300.0);
    EXPECT_DOUBLE_EQ(parts["present"]["median"].get<double>(), 4.0);
    EXPECT_EQ(WindowFrontEnd::SlowFrames({})["count"], 0);
}

#if AIRLINE_HAS_WINDOW
#include "engine/render/window/SdlWindow.h"
#include "engine/render/window/TtfGlyphSource.h"

#include <SDL.h>
#include <SDL_ttf.h>

// Without a display the made-up screen does not shrink the window asked for.
TEST(SdlWindowTest, TheDummyDriverKeepsTheAskedSize) {
    const char* before = std::getenv("SDL_VIDEODRIVER");
    // A copy of the text, since setenv may invalidate what getenv returned. Further down, before
    // is only compared with null to tell an unset variable from an empty one.
    const std::string kept = before ? before : "";
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    {
        // The inner block closes the window while the dummy driver is still the one named in the
        // environment.
        engine::SdlWindow w;
        std::string error;
        ASSERT_TRUE(w.Open("test", 720, 1280, error)) << error;
        EXPECT_EQ(w.width(), 720);
        EXPECT_EQ(w.height(), 1280);
    }
    if (before) ::setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
    else ::unsetenv("SDL_VIDEODRIVER");
}

// Thai text comes from the Thai font: its letters differ from each other and from a missing-glyph box.
TEST(TtfGlyphSourceTest, ThaiGlyphsComeFromTheThaiFont) {
    engine::TtfGlyphSource fonts(engine::TtfGlyphSource::DefaultFontFiles());
    ASSERT_TRUE(fonts.ok());
    // The three bytes of box are U+FFFF, which Unicode reserves as a noncharacter, so it shows
    // what is drawn when no font has a glyph.
    const engine::CoverageMask a = fonts.Render("ก", 32), b = fonts.Render("ข", 32),
                               box = fonts.Render("\xEF\xBF\xBF", 32);
    ASSERT_GT(a.width, 5);
    EXPECT_NE(a.alpha, b.alpha);
    // Either a different width or different pixels is enough, as the box need not be as wide as
    // the letter.
    EXPECT_TRUE(a.width != box.width || a.alpha != box.alpha);
}

// A text comes out as the font file opened at that very size draws it, whichever sizes were
// drawn before and whether the size was warmed up while loading (9 to 20 here) or not.
TEST(TtfGlyphSourceTest, EachSizeDrawsAsTheFontOpenedAtThatSizeWarmedUpOrNot) {
    const std::string latin = engine::TtfGlyphSource::DefaultFontFiles().front();
    engine::TtfGlyphSource fonts({latin});
    ASSERT_TRUE(fonts.ok());
    fonts.WarmUp(9, 20);
    // The test opens fonts through SDL_ttf itself, so it makes its own TTF_Init, paired with the
    // TTF_Quit at the end. SDL_ttf counts these calls, so the glyph source keeps its own.
    ASSERT_EQ(TTF_Init(), 0);
    const char* text = "Routes 1450";
    // 14 and 20 come twice with other sizes between them, which shows that a size is not disturbed
    // by the ones drawn in the meantime. 32 and 48 lie outside the warmed-up range.
    for (const int32_t size : {14, 32, 9, 14, 20, 48, 20}) {
        TTF_Font* alone = TTF_OpenFont(latin.c_str(), size);
        ASSERT_NE(alone, nullptr) << size;
        SDL_Surface* s = TTF_RenderUTF8_Blended(alone, text, SDL_Color{255, 255, 255, 255});
        ASSERT_NE(s, nullptr) << size;
        std::vector<uint8_t> expected;
        SDL_LockSurface(s);
        // Coverage is the alpha of the blended surface, the top byte of each 32-bit pixel. Rows
        // are found through pitch, which counts bytes and can be larger than the width times 4.
        for (int32_t y = 0; y < s->h; ++y)
            for (int32_t x = 0; x < s->w; ++x)
                expected.push_back(static_cast<uint8_t>(
                    reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x] >> 24));
        SDL_UnlockSurface(s);
        // Taken before the surface is freed, as they are compared with the rendered mask
        // afterwards.
        const int32_t w = s->w, h = s->h;
        SDL_FreeSurface(s);
        TTF_CloseFont(alone);
        const engine::CoverageMask m = fonts.Render(text, size);
        EXPECT_EQ(m.width, w) << size;
        EXPECT_EQ(m.height, h) << size;
        EXPECT_TRUE(m.alpha == expected) << "the glyphs at " << size << " px";
    }
    TTF_Quit();
}

// Without a font that has them, CJK code points all print as the same missing-glyph box.
TEST(TtfGlyphSourceTest, ChineseGlyphsComeFromTheCjkFontAndDifferFromEachOther) {
    engine::TtfGlyphSource fonts(engine::TtfGlyphSource::DefaultFontFiles());
    ASSERT_TRUE(fonts.ok());
    const engine::CoverageMask a = fonts.Render("中", 32), b = fonts.Render("口", 32), latin = fonts.Render("Ab", 32);
    ASSERT_GT(a.width, 20);
    // The two characters are equally wide, so the width cannot tell them apart; it is the coverage
    // in the next check that must differ.
    EXPECT_EQ(a.width, b.width);
    EXPECT_NE(a.alpha, b.alpha);
    // Mixed text is one run whose width is the sum of its pieces.
    const engine::CoverageMask mixed = fonts.Render("Ab中", 32);
    // Two pixels of slack allow for the joint between the pieces being a little narrower than the
    // two widths added up.
    EXPECT_GE(mixed.width, latin.width + a.width - 2);
    EXPECT_GT(latin.width, 0);
}
#endif

TEST_F(WindowFrontEndTest, TheFirstViewOfTheAirportShowsItsWorkingAreaBesideTheMainScreensButtons) {
    // Check-in desk 1, security check 1 and gate 1: where a new airport's passengers are served.
    const char* served[] = {"airport/Gate1/objName_1000101/body", "airport/objName_1000201/body",
                            "airport/Gate1/objName_1000301/body"};
    struct Size {
        int32_t w, h;
    };
    // Portrait 9:16 (two sizes), a 9:19.5 phone, 3:4 and a 16:9 desktop.
    const Size sizes[] = {{720, 1280}, {360, 640}, {720, 1560}, {960, 1280}, {1280, 720}};
    TestFrontEnd front;
    int64_t inAirport = -1, resizedAt = 0;
    size_t sizeAt = 0;
    std::vector<std::string> hidden;
    front.onFrame = [&](int64_t frames) {
        if (inAirport < 0) {
            if (State() == GameStateID::ST_BUILDING && engine::GameObject::FindInScene("UI Root/mainUI(Clone)"))
                inAirport = frames;
            return true;
        }
        // The camera's glide to the check-in desk is over long before.
        if (frames < inAirport + 120) return true;
        if (sizeAt >= std::size(sizes)) return false;
        if (resizedAt == 0) {
            WindowFrontEnd::Resize(sizes[sizeAt].w, sizes[sizeAt].h);
            resizedAt = frames;
            return true;
        }
        if (frames < resizedAt + 5) return true;
        const engine::Canvas& cv = front.canvas();
        const std::string size = std::to_string(cv.width()) + "x" + std::to_string(cv.height());
        // Collected anew for each size, because the widgets move when the window changes.
        std::vector<std::pair<std::string, engine::PixelRect>> covers;
        // The buttons, and the resource bar across the top.
        for (const engine::UIWidget* w : engine::UIRenderer::DrawOrder()) {
            const std::string path = w->gameObject()->Path();
            // Buttons are told by their collider and a width under 700, which leaves out wide
            // backgrounds. The resource bar's background is matched by its path, as this rule need
            // not catch it.
            if ((w->gameObject()->GetComponent<engine::BoxCollider>() && w->width() < 700) ||
                path == "UI Root/ResbarPanel(Clone)/TopArea/ResBar/bar_bg")
                covers.emplace_back(path, engine::UIRenderer::ScreenRect(w, cv.height()));
        }
        // With an empty list nothing could cover a facility and the test would pass without having
        // looked, so a fair number of buttons is required first.
        EXPECT_GT(covers.size(), 10u) << size << ": the main screen's buttons are not drawn";
        const engine::Camera* cam = engine::Camera::main();
        for (const char* path : served) {
            engine::GameObject* go = engine::GameObject::FindInScene(path);
            if (!go) {
                hidden.push_back(size + " " + path + " is not in the scene");
                continue;
            }
            // The window rectangle of the body's box: its eight corners through the camera.
            const engine::Bounds b = go->GetComponent<engine::Collider>()->bounds();
            // The limits start reversed, far beyond any screen, so the first corner replaces all
            // four.
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            for (int i = 0; i < 8; ++i) {
                const engine::Vector3 e = b.size() * 0.5f;
                // The three bits of i choose the signs of the half sizes: i = 5 is binary 101 and
                // gives +x, -y, +z. From 0 to 7 this visits the eight corners once each.
                const engine::Vector3 s = cam->WorldToScreenPoint(
                    b.center + engine::Vector3(i & 1 ? e.x : -e.x, i & 2 ? e.y : -e.y, i & 4 ? e.z : -e.z));
                x0 = std::min(x0, s.x), x1 = std::max(x1, s.x);
                // Screen y grows upward and window y downward, so each corner is flipped before
                // the smallest and largest are taken. Flipping the limits afterwards would swap
                // them.
                y0 = std::min(y0, cv.height() - s.y), y1 = std::max(y1, cv.height() - s.y);
            }
            const engine::PixelRect box{static_cast<int32_t>(x0), static_cast<int32_t>(y0),
                                        static_cast<int32_t>(x1 - x0), static_cast<int32_t>(y1 - y0)};
            // A box that is cut off by the window is reported once and skipped, so it does not
            // also appear under each button it touches.
            if (box.Intersect(cv.bounds()) != box) {
                hidden.push_back(size + " " + path + " is not all in the window");
                continue;
            }
            // A shared pixel is enough to count as covered, and each covering widget is listed by
            // its path.
            for (const auto& [name, r] : covers)
                if (!box.Intersect(r).empty()) hidden.push_back(size + " " + path + " is under " + name);
        }
        ++sizeAt;
        resizedAt = 0;
        return true;
    };
    Play(front, 4000);
    ASSERT_GE(inAirport, 0) << "the game never reached the airport";
    EXPECT_EQ(sizeAt, std::size(sizes));
    EXPECT_TRUE(hidden.empty()) << ::testing::PrintToString(hidden);
}
