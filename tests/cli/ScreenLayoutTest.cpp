// Every screen of the screen table laid out in the windows a player plays in, on
// the real game booted by RunGame: a phone's 720 x 1280 and its smaller kin, and
// a landscape desktop window. Each screen is opened over the airport's main screen
// and checked on the widget list `--list-widgets` reports (see support/LayoutCheck).
#include "cli/GameFrontEnd.h"
#include "cli/RunCommand.h"
#include "cli/WidgetList.h"
#include "cli/WindowFrontEnd.h"
#include "support/LayoutCheck.h"
#include "support/MainScreenCover.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/GameStateID.h"
#include "app/GameStateMgr.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "model/DataSysUser.h"
#include "save/SaveLoadMgr.h"
#include "screens/ScreenTable.h"
#include "support/PlayerAccess.h"

#include "engine/core/GameObject.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Lays the screens out for a window of its size; draws nothing.
class LayoutFrontEnd : public GameFrontEnd {
public:
    LayoutFrontEnd(int32_t w, int32_t h) : width(w), height(h) {}
    std::function<bool(int64_t)> onFrame;
    int32_t width, height;
    bool Open() override {
        WindowFrontEnd::Resize(width, height);
        return true;
    }
    bool BeforeFrame() override { return !done; }
    void AfterFrame(int64_t frames) override {
        if (!done && onFrame && !onFrame(frames)) done = true;
    }
    bool done = false;
};

struct Size {
    int32_t width, height;
    float minTextPx;
};

// The windows a player plays in: a phone's, its smaller kin, a landscape desktop's.
const Size kWindows[] = {{720, 1280, 14.0f}, {540, 960, 11.0f}, {360, 640, 11.0f}, {1280, 720, 11.0f}};
std::string WindowName(const ::testing::TestParamInfo<Size>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// A game in the folder, without the guide, on a fixed clock, for at most that many frames.
RunOptions NewGameWithoutGuide(const std::filesystem::path& data, int64_t frames) {
    RunOptions o;
    o.dataDir = data.string();
    o.startTime = "2024-03-01T08:00:00Z";
    o.guide = "off";
    o.frames = frames;
    o.framesGiven = true;
    return o;
}

GUIFrameMgr* Gui() {
    Game* g = App::Game();
    return g ? g->GUIFrameMgr() : nullptr;
}

std::string RootPath(int id) {
    GUIFrame* f = Gui() ? Gui()->GetFrame(id) : nullptr;
    engine::GameObject* root = f ? f->Root() : nullptr;
    return root && root->activeInHierarchy() ? root->Path() : std::string();
}

// Screens the tour does not open over the main screen: the boot's own screens (checked while the
// game boots), the main screen and the bar themselves (checked first), and the framework's
// transition and blocker screens, which show no widget of their own to lay out.
const std::set<int> kNotToured = {GUIFrameID::loginFrame,  GUIFrameID::LoadingFrame,   GUIFrameID::MainUIFrame,
                                  GUIFrameID::ResBar,      GUIFrameID::SwitchingFrame, GUIFrameID::CirleScreenClipAnim,
                                  GUIFrameID::NBGuideFrame};
// The screens the boot shows before the airport, by their templates.
const std::pair<int, const char*> kBootScreens[] = {{GUIFrameID::loginFrame, "UI/loginUI"},
                                                    {GUIFrameID::LoadingFrame, "UI/loadingGo"}};
// Screens that show their view only inside their own flow: the two sponsor campaigns while the
// server runs one, the account wizard while an account is being bound.
const std::set<std::string> kOpenOnlyInTheirFlow = {"UI/commersialType1", "UI/commersialType2", "UI/AccwizUI"};

// Screens whose layout in a window is still wrong, as "WxH template", so that every other screen
// stays checked; AIRLINE_LAYOUT_PROBLEMS=1 prints what is wrong with them.
const std::set<std::string> kStillToLayOut = {};

class ScreenLayoutTest : public ::testing::TestWithParam<Size> {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
            ("airline-layout-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam().width));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // What is wrong with the screen on top, by the screen's template.
    void Check(const std::string& name, const std::string& top) {
        const Size s = GetParam();
        const auto widgets = layout::FromList(WidgetList::Collect());
        layout::Window window{static_cast<float>(s.width), static_cast<float>(s.height), s.minTextPx};
        // A screen that needs the bar carries its own copy in its top area, over the global one.
        std::string over = top == bar ? std::string() : bar;
        if (auto* own = engine::GameObject::FindInScene(top + "/TopArea/ResBar(Clone)");
            own && own->activeInHierarchy())
            over = own->Path();
        for (std::string& p : layout::Problems(widgets, window, top, over)) problems[name].push_back(std::move(p));
        checked.insert(name);
    }

    std::filesystem::path dir;
    std::string bar;
    std::map<std::string, std::vector<std::string>> problems;
    std::set<std::string> checked;
};

}  // namespace

TEST_P(ScreenLayoutTest, EveryScreenFitsTheWindowWithNothingOverAnythingElse) {
    const Size size = GetParam();
    LayoutFrontEnd front(size.width, size.height);
    std::vector<const ScreenRow*> tour;
    for (const ScreenRow& row : ScreenTable())
        if (row.make && !kNotToured.contains(row.id)) tour.push_back(&row);
    size_t next = 0;
    int64_t mainSince = -1, waitUntil = 0;
    bool loginSeen = false, opened = false;
    std::vector<std::string> notOpened;
    front.onFrame = [&](int64_t frames) {
        GUIFrameMgr* gui = Gui();
        if (!gui) return true;
        // The boot's screens go as soon as the guest login and the loading are through: each is judged
        // as it last stood.
        for (const auto& [id, name] : kBootScreens)
            if (mainSince < 0 && gui->IsActive(id) && !RootPath(id).empty()) {
                if (id == GUIFrameID::loginFrame) loginSeen = true;
                problems.erase(name);
                Check(name, RootPath(id));
            }
        GameStateMgr* st = App::Game()->GameStateMgr();
        if (mainSince < 0) {
            if (st && st->ActiveStateId() == GameStateID::ST_BUILDING && gui->IsActive(GUIFrameID::MainUIFrame))
                mainSince = frames;
            return true;
        }
        if (frames < mainSince + 120 || frames < waitUntil) return true;
        if (bar.empty()) {
            bar = RootPath(GUIFrameID::ResBar);
            const std::string main = RootPath(GUIFrameID::MainUIFrame);
            Check("mainUI", main);
            for (std::string& p : layout::ButtonsOverSceneObjects(layout::FromList(WidgetList::Collect()), main,
                                                                  WidgetList::SceneObjects()))
                problems["mainUI over the airport"].push_back(std::move(p));
        }
        if (next >= tour.size()) return false;
        const ScreenRow& row = *tour[next];
        if (!opened) {
            gui->Active(row.id);
            opened = true;
            waitUntil = frames + 45;  // the opening tweens are done
            return true;
        }
        const std::string top = RootPath(row.id);
        if (top.empty() && !kOpenOnlyInTheirFlow.contains(row.templateName)) notOpened.push_back(row.templateName);
        else Check(row.templateName, top);
        gui->DeActive(row.id, true);
        opened = false;
        ++next;
        waitUntil = frames + 20;
        return true;
    };
    RunGame(NewGameWithoutGuide(dir / "data", 12000), &front);
    ASSERT_FALSE(bar.empty()) << "the airport's main screen never showed";
    EXPECT_TRUE(loginSeen);
    EXPECT_EQ(next, tour.size()) << "the tour of the screens did not end";
    EXPECT_TRUE(notOpened.empty()) << ::testing::PrintToString(notOpened);
    const std::string window = std::to_string(size.width) + "x" + std::to_string(size.height);
    for (const auto& [name, list] : problems) {
        if (kStillToLayOut.contains(window + " " + name)) {
            if (std::getenv("AIRLINE_LAYOUT_PROBLEMS"))
                for (const std::string& p : list) std::cout << window << " " << name << ": " << p << "\n";
            continue;
        }
        for (const std::string& p : list) ADD_FAILURE() << window << " " << name << ": " << p;
    }
    // A screen laid out at last leaves the list.
    for (const std::string& screen : kStillToLayOut) {
        if (screen.rfind(window + " ", 0) != 0) continue;
        EXPECT_TRUE(problems.contains(screen.substr(window.size() + 1))) << screen << " is laid out now";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenLayoutTest, ::testing::ValuesIn(kWindows), WindowName);

// A keen player's company climbs to level 6, and with each level the airport gains places to build and
// the main screen gains buttons (packs, offers, the task bar): in the first view of every level, in each
// window a player plays in, none of those buttons hides a facility or a text the scene prints on a zone
// or a facility, and the main screen is laid out as every screen is (nothing under the bar, nothing over
// another button). Each level is a new run on the folder the one before left, so the scene and the camera
// start as a player's next session does.
class MainScreenCover : public ::testing::TestWithParam<Size> {};

TEST_P(MainScreenCover, NoButtonHidesAFacilityOrACaptionOrTheBarInTheFirstViewAtLevelsOneToSix) {
    const Size size = GetParam();
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
        ("airline-cover-" + std::to_string(::getpid()) + "-" + std::to_string(size.width));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::map<int32_t, std::vector<std::string>> covered;
    std::map<int32_t, size_t> facilities, captions;
    for (int32_t level = 1; level <= 6; ++level) {
        LayoutFrontEnd front(size.width, size.height);
        int64_t mainSince = -1;
        int32_t seen = 0;
        front.onFrame = [&](int64_t frames) {
            GUIFrameMgr* gui = Gui();
            GameStateMgr* st = App::Game() ? App::Game()->GameStateMgr() : nullptr;
            if (!gui || !st) return true;
            if (mainSince < 0) {
                if (st->ActiveStateId() == GameStateID::ST_BUILDING && gui->IsActive(GUIFrameID::MainUIFrame))
                    mainSince = frames;
                return true;
            }
            // The camera's glide to its first view and the buttons' refresh are over by then.
            if (frames < mainSince + 240) return true;
            seen = testplayer::Company().Level();
            const nlohmann::ordered_json objects = WidgetList::SceneObjects();
            const auto widgets = layout::FromList(WidgetList::Collect());
            const std::string main = RootPath(GUIFrameID::MainUIFrame);
            const std::vector<layout::SceneCaption> texts = mainscreen::SceneCaptions();
            facilities[level] = objects.size();
            captions[level] = texts.size();
            covered[level] = layout::ButtonsOverSceneObjects(widgets, main, objects);
            for (std::string& p : layout::ButtonsOverSceneCaptions(widgets, main, texts))
                covered[level].push_back(std::move(p));
            // The buttons a level brings are laid out as the first view's: clear of the bar and of each other.
            const layout::Window window{static_cast<float>(size.width), static_cast<float>(size.height),
                                        size.minTextPx};
            for (std::string& p : layout::Problems(widgets, window, main, RootPath(GUIFrameID::ResBar)))
                covered[level].push_back(std::move(p));
            // On to the next level, as the company's level-up does it, kept for the next run.
            ++testplayer::Company().currentLevel;
            testplayer::Service().OnCompanyLevelUp();
            SaveLoadMgr::SaveUserData(DataSysUser::CurrentSaveSlot());
            return false;
        };
        RunGame(NewGameWithoutGuide(dir / "data", 3000), &front);
        ASSERT_EQ(seen, level) << "the run did not reach the main screen at level " << level;
    }
    std::filesystem::remove_all(dir);
    for (const auto& [level, list] : covered) {
        EXPECT_GE(facilities[level], 8u) << "level " << level << " shows too few facilities to judge";
        // The zones' names at least.
        EXPECT_GE(captions[level], 3u) << "level " << level << " prints too few captions to judge";
        EXPECT_TRUE(list.empty()) << "level " << level << ": " << ::testing::PrintToString(list);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, MainScreenCover, ::testing::ValuesIn(kWindows), WindowName);
