// The airport scene stepped frame by frame with its passengers walking, queueing
// and being served: 200, 1,000 and 3,000 passengers among 60, 150 and 300
// facilities, at normal and four-fold game speed. The figure is the logic cost
// of one 60 Hz frame (every component's step, routines, delayed calls, tweens).
// The passengers walk in during one frame, as a spawner lets them in, so the
// saves they ask for are taken once at that frame's end (`spawned:1`);
// `spawned:0` lets them in between frames, where each one's saves are written
// at once (the whole growing passenger and player files, one write a passenger),
// which no game frame does: the heap that leaves behind is the older figure's.
// The logic figures leave the save files out: saves wait for an interval that
// never ends on the benchmark's stopped wall clock. The run with saves writes
// each frame's requests at its end, into a temporary save folder. With
// `flow:1` the crowd stays at work: those done with their errands leave and new
// ones come in, so the figure is that of a busy airport, 1,000 to 10,000 walkers.
#include <benchmark/benchmark.h>

#include "BenchApp.h"
#include "BenchTempFolder.h"

#include "app/App.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "app/GameClockHooks.h"
#include "app/GameStateMgr.h"
#include "design/GameDesignHolder.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/VirtualTimeSource.h"
#include "engine/fs/FileSystem.h"
#include "engine/nav/NavGraphHost.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/PictureBook.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/TemplateLibrary.h"
#include "model/DataSysFact.h"
#include "model/DataSysMgr.h"
#include "model/PBContainerObject.h"
#include "model/PBFlight.h"
#include "model/PBPassengers.h"
#include "model/PBRoute.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "model/UserLookup.h"
#include "save/SaveLoadMgr.h"
#include "save/SaveQueue.h"
#include "scene/LevelInfoHost.h"
#include "scene/MovingChar.h"
#include "scene/PassengerSpawner.h"
#include "scene/passengerProcessorObj.h"

#include "scene/SceneDrawings.h"

#if AIRLINE_HAS_WINDOW
#include "cli/GameFrontEnd.h"
#include "cli/RunCommand.h"
#include "cli/WindowFrontEnd.h"
#include "engine/render/window/SdlPictureDecoder.h"
#include "engine/render/window/SdlWindow.h"
#include "engine/render/window/TtfGlyphSource.h"
#endif

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "support/SourcePaths.h"

namespace {
using FT = passengerProcessorObj;

// Runs its errand in the first frame's Update walk, as a scene component would.
struct Doorman : engine::Component {
    std::function<void()> letIn;
    void Update() override {
        if (auto run = std::move(letIn)) run();
        letIn = nullptr;
    }
};

// A flight of the route at check-in with that many seats sold, added to the route.
std::shared_ptr<PBFlight> CheckingIn(PBViewCompany& c, PBRoute& route, int32_t seats, const char* name) {
    auto flight = PBFlight::New();
    flight->id = ++c.lastFlightId;
    flight->routeType = route.type;
    flight->bActivated = true;
    flight->status = PBFlight::FlightStatus::checkin;
    flight->estimatedSeatSold = seats;
    flight->name = name;
    route.flights.Add(flight);
    return flight;
}

// Keeps a steady flow through the airport: each frame, the walkers done with
// their errands (checked in, through security, waiting for boarding) leave, as
// a boarding flight takes them, and as many new ones come in at the door, so
// the crowd stays at its size and every frame has the same mix of arrivals,
// queues, services and departures.
struct FlowKeeper : engine::Component {
    LevelInfo* scene = nullptr;
    PassengerSpawner* door = nullptr;
    std::shared_ptr<PBFlight> flight;
    int64_t left = 0;
    void Update() override {
        std::vector<MovingChar*> done;
        const auto& wanderers = scene->Wanderers();
        for (size_t i = 0, n = wanderers.size(); i < n; ++i) {
            if (i + 8 < n && wanderers[i + 8].p) __builtin_prefetch(&wanderers[i + 8].p->currentNeed);
            if (MovingChar* c = wanderers[i].p; c && c->currentNeed == MovingChar::CharacterNeed::cn_Wait4Boarding)
                done.push_back(c);
        }
        auto& rnd = engine::Random::Shared();
        for (MovingChar* c : done) {
            c->Hide();
            door->transform()->SetPosition(engine::Vector3(rnd.Range(-20.0f, 50.0f), 0.0f, rnd.Range(-18.0f, 20.0f)));
            door->SpawnPeople(flight);
        }
        left += static_cast<int64_t>(done.size());
    }
};

struct AirportWorld {
    int64_t now = 638400000000000000LL;
    BenchTempFolder folder;
    std::unique_ptr<engine::Engine> eng;
    std::shared_ptr<DataSysUser> user;
    LevelInfo* scene = nullptr;

    FlowKeeper* flow = nullptr;

    AirportWorld(int passengers, int facilities, int32_t scale, bool saves, bool spawnInFrame, bool steady = false) {
        engine::Log::SetEcho(false);
        engine::DataFolder::SetCurrent(folder.path);
        engine::Time::Reset();
        engine::Random::Shared().Seed(17);
        eng = std::make_unique<engine::Engine>(std::make_shared<engine::VirtualTimeSource>(
            engine::DateTime(2024, 5, 1, 9, 0, 0, 0, engine::DateTimeKind::Utc)));
        engine::RegisterEngineTypes();
        RegisterSceneTypes();
        engine::TemplateLibrary::SetRoot(AIRLINE_CONTENT_DIR);
        user = bench::StartApp([this] { return now; });
        App::TimeClock()->Pause(false);
        App::TimeClock()->TimeScale(scale);
        user->viewUser->AddDailyInfo(1, 1, 1);
        user->existingPassengers = PBPassengers::New();
        auto& c = *user->viewUser->myCompany;
        c.currentLevel = 3;
        auto route = PBRoute::New();
        route->type = 20001;
        route->airplaneLevel = 1;
        auto flight = CheckingIn(c, *route, passengers, "BN001");
        c.allRoutes.Add(route);

        // The scene without its own facilities: the benchmark's stand in a grid.
        if (auto* holder = engine::TemplateLibrary::Instantiate("Scenes/main")) {
            while (holder->childCount() > 0) holder->GetChild(0)->SetParent(nullptr, false);
            engine::Object::DestroyImmediate(holder);
        }
        for (const char* t : {"Prefab/passengers/hat", "Prefab/passengers/bag"}) engine::TemplateLibrary::Load(t);
        scene = LevelInfo::instance;
        scene->bInitialized = true;
        auto serving = PBContainerObject::New();
        serving->type = 10001;
        serving->paramList = engine::List<int32_t>::Empty();
        serving->paramList.Add(route->type);
        for (int i = 0; i < facilities; ++i) {
            // Four in ten check-in desks, four security desks, a waiting point, an entrance.
            const int k = i % 10;
            const int32_t kind = k < 4 ? FT::checkInDesk
                : k < 8                ? FT::securityDesk
                : k == 8               ? FT::boardingDeskPoint
                                       : FT::entranceGate;
            const engine::Vector3 pos(-20.0f + 3.0f * static_cast<float>(i % 25), 0.0f,
                                      -12.0f + 3.0f * static_cast<float>(i / 25 % 12));
            auto* go = engine::GameObject::Create(std::string("f").append(std::to_string(i)));
            go->transform()->SetPosition(pos);
            auto* f = go->AddComponent<passengerProcessorObj>();
            f->category = kind;
            f->takeNoTime = kind == FT::entranceGate;
            f->container = serving;
            f->serviceDuration = 3.0f;
            auto* e = engine::GameObject::Create("entrance", go);
            e->transform()->SetPosition(pos + engine::Vector3(0, 0, 0.8f));
            f->entrance = e->transform();
            for (int q = 0; q < 4; ++q) {
                auto* p = engine::GameObject::Create(std::string("q").append(std::to_string(q)), go);
                p->transform()->SetPosition(pos - engine::Vector3(0, 0, 1.0f + static_cast<float>(q)));
                f->queuePoint.push_back(p->transform());
            }
            f->queuePointCount = 4;
            auto* x = engine::GameObject::Create("exit", go);
            x->transform()->SetPosition(pos + engine::Vector3(1.4f, 0, 0.8f));
            f->exit_.push_back(x->transform());
        }
        eng->Step();  // facilities and spawners start
        if (auto* nav = engine::NavGraphHost::active()) nav->Scan();
        // Saves from here on: each frame's at its end, or none while timing.
        SaveQueue::Reset();
        SaveQueue::SetMinIntervalMs(saves ? 0 : 50);
        if (!saves) SaveQueue::SetWallClock([] { return int64_t{0}; });
        PassengerSpawner* door =
            scene->allPassengerSpawners.empty() ? nullptr : scene->allPassengerSpawners.front().Get();
        if (!door) return;
        auto letIn = [door, flight, passengers] {
            auto& rnd = engine::Random::Shared();
            for (int i = 0; i < passengers; ++i) {
                door->transform()->SetPosition(
                    engine::Vector3(rnd.Range(-20.0f, 50.0f), 0.0f, rnd.Range(-18.0f, 20.0f)));
                door->SpawnPeople(flight);
            }
        };
        if (spawnInFrame) {
            auto* doorman = engine::GameObject::Create("doorman")->AddComponent<Doorman>();
            doorman->letIn = letIn;
            eng->Step();
            engine::Object::DestroyImmediate(doorman->gameObject());
        } else {
            letIn();
        }
        if (steady) {
            flow = engine::GameObject::Create("flow")->AddComponent<FlowKeeper>();
            flow->scene = scene;
            flow->door = door;
            flow->flight = flight;
        }
        // Past the rush of the first decisions and walks, to the airport's steady state;
        // a steady flow takes longer to settle: the first crowd has to pass through.
        for (int i = 0, n = steady ? 3000 : 600; i < n; ++i) eng->Step();
    }
    ~AirportWorld() {
        eng->Shutdown();
        eng.reset();
        SaveQueue::Reset();
        user.reset();
        App::Destroy();
        engine::Time::Reset();
        engine::Log::SetEcho(true);
    }
};

void Step(benchmark::State& state, bool saves) {
    AirportWorld w(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                   static_cast<int32_t>(state.range(2)), saves, state.range(3) != 0, state.range(4) != 0);
    if (!w.scene || w.scene->PassengerCount() != state.range(0)) {
        state.SkipWithError("the airport did not fill");
        return;
    }
    int64_t frames = 0;
    const int saves0 = SaveLoadMgr::SavePassengerDataCount();
    const int64_t left0 = w.flow ? w.flow->left : 0;
    for (auto _ : state) {
        w.eng->Step();
        ++frames;
    }
    state.counters["passenger_saves_per_frame"] = frames
        ? static_cast<double>(SaveLoadMgr::SavePassengerDataCount() - saves0) / static_cast<double>(frames)
        : 0.0;
    int walking = 0, queueing = 0, served = 0;
    for (const auto& h : w.scene->allPassengers) {
        const MovingChar* c = h.Get();
        if (!c) continue;
        walking += c->status == MovingChar::CharStatus::moving || c->status == MovingChar::CharStatus::wandering;
        queueing += c->status == MovingChar::CharStatus::inQueue;
        served += c->status == MovingChar::CharStatus::inSerivce || c->status == MovingChar::CharStatus::leavingService;
    }
    state.counters["passengers"] = static_cast<double>(w.scene->PassengerCount());
    state.counters["facilities"] = static_cast<double>(w.scene->FacilityCount());
    state.counters["walking"] = walking;
    int wanderers = 0;
    for (const auto& entry : w.scene->Wanderers()) wanderers += entry.p != nullptr;
    state.counters["wanderers"] = wanderers;
    state.counters["queueing"] = queueing;
    state.counters["served"] = served;
    state.counters["paying"] = w.user->Company().currentDayPassengerCount;
    if (w.flow && frames)
        state.counters["left_per_frame"] = static_cast<double>(w.flow->left - left0) / static_cast<double>(frames);
}
void BM_AirportStep(benchmark::State& state) { Step(state, false); }
void BM_AirportStepWithSaves(benchmark::State& state) { Step(state, true); }

// The airport with 1,000 passengers under the main screen and its resource bar at 720 x 1280,
// and the renderer that draws them: labels as blocks and looks alone, or, as `airline play`
// draws, with the system's fonts, the content's pictures and the game's scene drawings.
struct DrawnAirport {
    AirportWorld world{1000, 150, 1, false, false};
    engine::DiskFileSystem disk;  // the content's pictures are read from it while drawing
    std::unique_ptr<engine::FrameRenderer> renderer;

    // False (and the benchmark skipped) when the airport or the screens did not come up.
    bool Ready(benchmark::State& state, bool asPlayed) {
        if (!world.scene || world.scene->PassengerCount() != 1000) {
            state.SkipWithError("the airport did not fill");
            return false;
        }
        engine::UIRoot::SetScreenSize(720, 1280);
        auto* root = engine::GameObject::Create("UI Root");
        root->AddComponent<engine::UIRoot>()->manualHeight = 1280;
        if (!engine::TemplateLibrary::Instantiate("UI/mainUI", root) ||
            !engine::TemplateLibrary::Instantiate("UI/ResbarPanel", root)) {
            state.SkipWithError("the main screen's templates did not load");
            return false;
        }
        engine::LookTable looks;
        looks.Load(disk, std::string(AIRLINE_CONTENT_DIR) + "/Looks/looks.json");
        std::unique_ptr<engine::GlyphSource> fonts;
        std::unique_ptr<engine::PictureBook> pictures;
#if AIRLINE_HAS_WINDOW
        if (asPlayed) {
            auto ttf = std::make_unique<engine::TtfGlyphSource>(engine::TtfGlyphSource::DefaultFontFiles());
            if (ttf->ok()) fonts = std::move(ttf);
            pictures = std::make_unique<engine::PictureBook>(disk, std::string(AIRLINE_CONTENT_DIR) + "/Pictures",
                                                             std::make_unique<engine::SdlPictureDecoder>());
        }
#endif
        renderer = std::make_unique<engine::FrameRenderer>(std::move(looks), std::move(fonts), std::move(pictures));
        if (asPlayed) renderer->scene().describe = SceneDrawings::Describe;
        world.eng->Step();
        return true;
    }
};

// The window's whole frame over the airport with 1,000 passengers: the logic
// step, then the scene and the main screen drawn into a 720 x 1280 canvas by
// the software renderer (labels as blocks: the font source lives in the window build).
void BM_AirportFrameDrawn(benchmark::State& state) {
    DrawnAirport a;
    if (!a.Ready(state, false)) return;
    for (auto _ : state) {
        a.world.eng->Step();
        a.renderer->Draw();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["passengers"] = static_cast<double>(a.world.scene->PassengerCount());
}

#if AIRLINE_HAS_WINDOW
// The window's whole frame as `airline play` makes it on the level-4 game of the
// test fixtures (its own airport, facilities and aeroplanes), with 1,000 more
// passengers let in at its door and walked in for ten seconds: the logic step,
// the scene (every picture and figure) and the main screen drawn with the
// system's fonts and the content's pictures, the picture shown in the window
// (without a display, SDL's dummy driver: converted onto the window's pixels).
// The game boots and logs in as `airline play` does, on a copy of the fixture's
// data folder; the counters give the median and 99th percentile of the frames,
// and of each part of them (the step, the scene, the widgets, the present).
class Level4Frames : public GameFrontEnd {
public:
    explicit Level4Frames(benchmark::State& state) : state_(state) {}

    bool Open() override {
        std::string error;
        if (!window_.Open("airline bench", 720, 1280, error)) {
            state_.SkipWithError(error.c_str());
            return false;
        }
        renderer_ = WindowFrontEnd::MakeRenderer();
        WindowFrontEnd::Resize(720, 1280);
        return true;
    }
    bool BeforeFrame() override { return !done_; }
    void AfterFrame(int64_t frames) override {
        Draw();
        if (!WindowFrontEnd::AirportShown()) {
            if (frames > 6000) Fail("the airport did not show");
            return;
        }
        // The camera's opening move and the airport's first decisions, then the crowd.
        if (++shown_ < 120) return;
        if (LetIn()) Time();
        done_ = true;
    }
    bool ran() const { return ran_; }

private:
    void Draw() {
        renderer_->Draw();
        window_.Present(renderer_->canvas());
    }
    void Fail(const char* why) {
        if (!done_) state_.SkipWithError(why);
        done_ = true;
    }
    bool LetIn() {
        LevelInfo* scene = LevelInfo::instance;
        auto user = App::Game()->dataControl->GetDataSys<DataSysUser>(10);
        PassengerSpawner* door =
            scene && !scene->allPassengerSpawners.empty() ? scene->allPassengerSpawners.front().Get() : nullptr;
        auto company = user && user->viewUser ? user->viewUser->myCompany : nullptr;
        if (!door || !company || company->allRoutes.Count() == 0) {
            Fail("the level-4 airport has no door or no route");
            return false;
        }
        before_ = scene->PassengerCount();
        auto& c = *company;
        auto flight = CheckingIn(c, *c.allRoutes[0], kCrowd, "BN901");
        // In one frame's walk, as a spawner lets them in, so their saves are taken at its end.
        auto* doorman = engine::GameObject::Create("doorman")->AddComponent<Doorman>();
        doorman->letIn = [door, flight] {
            for (int i = 0; i < kCrowd; ++i) door->SpawnPeople(flight);
        };
        auto* eng = engine::Engine::Current();
        eng->Step();
        engine::Object::DestroyImmediate(doorman->gameObject());
        for (int i = 0; i < 600; ++i) eng->Step();
        if (scene->PassengerCount() < before_ + kCrowd) {
            Fail("the crowd did not come in");
            return false;
        }
        return true;
    }
    void Time() {
        auto* eng = engine::Engine::Current();
        using Clock = std::chrono::steady_clock;
        auto ms = [](Clock::time_point a, Clock::time_point b) {
            return std::chrono::duration<double, std::milli>(b - a).count();
        };
        // The whole frame, and its parts: the game's step, the scene, the widgets, upload and present.
        std::vector<double> total, step, scene, ui, present;
        for (auto _ : state_) {
            const auto t0 = Clock::now();
            eng->Step();
            const auto t1 = Clock::now();
            renderer_->Draw();
            const auto t2 = Clock::now();
            window_.Present(renderer_->canvas());
            const auto t3 = Clock::now();
            total.push_back(ms(t0, t3));
            step.push_back(ms(t0, t1));
            scene.push_back(renderer_->lastPhases().sceneMs);
            ui.push_back(renderer_->lastPhases().uiMs);
            present.push_back(ms(t2, t3));
        }
        const auto [median, p99] = WindowFrontEnd::MedianAndP99(total);
        int64_t walkers = 0, pictured = 0;
        for (const auto& d : renderer_->scene().drawn()) {
            walkers += d.kind == engine::SceneDrawing::Kind::Figure ? 1 : 0;
            pictured += d.pictured ? 1 : 0;
        }
        state_.counters["median_ms"] = median;
        state_.counters["p99_ms"] = p99;
        for (const auto& [name, part] : {std::pair{"step", &step}, std::pair{"scene", &scene}, std::pair{"ui", &ui},
                                         std::pair{"present", &present}}) {
            const auto [m, p] = WindowFrontEnd::MedianAndP99(*part);
            state_.counters[std::string(name) + "_median_ms"] = m;
            state_.counters[std::string(name) + "_p99_ms"] = p;
        }
        state_.counters["passengers"] = static_cast<double>(LevelInfo::instance->PassengerCount());
        state_.counters["walkers_drawn"] = static_cast<double>(walkers);
        state_.counters["drawn_from_pictures"] = static_cast<double>(pictured);
        ran_ = true;
    }

    static constexpr int kCrowd = 1000;
    benchmark::State& state_;
    engine::SdlWindow window_;
    std::unique_ptr<engine::FrameRenderer> renderer_;
    int64_t shown_ = 0;
    int32_t before_ = 0;
    bool done_ = false, ran_ = false;
};

void BM_WindowFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // The data folder in memory where there is one: each frame's saves reach the disk at its end,
    // and a shared disk's flushes are the saves' figure (BM_AirportStepWithSaves), not the window's.
    std::error_code shm;
    BenchTempFolder folder(std::filesystem::is_directory("/dev/shm", shm) ? std::filesystem::path("/dev/shm")
                                                                          : std::filesystem::temp_directory_path());
    std::error_code ec;
    std::filesystem::copy(AIRLINE_LEVEL4_DIR, folder.path + "/data", std::filesystem::copy_options::recursive, ec);
    if (ec) {
        state.SkipWithError("cannot copy the level-4 fixture");
        return;
    }
    RunOptions o;
    o.dataDir = folder.path + "/data";
    o.contentDir = AIRLINE_CONTENT_DIR;
    o.frames = 20000;
    o.framesGiven = true;
    Level4Frames frames(state);
    engine::Log::SetEcho(false);
    RunGame(o, &frames);
    engine::Log::SetEcho(true);
    if (!frames.ran()) state.SkipWithError("the level-4 airport was not timed");
}
// One run: the game boots once and its frames are the iterations.
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond)->Iterations(300);
#endif

BENCHMARK(BM_AirportFrameDrawn)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// `flow:1` keeps the crowd at work (see `FlowKeeper`): the figure of a busy airport.
BENCHMARK(BM_AirportStep)
    ->ArgNames({"passengers", "facilities", "scale", "spawned", "flow"})
    ->Args({200, 60, 1, 1, 0})
    ->Args({200, 60, 4, 1, 0})
    ->Args({1000, 150, 1, 1, 0})
    ->Args({1000, 150, 1, 0, 0})
    ->Args({1000, 150, 4, 1, 0})
    ->Args({3000, 300, 1, 1, 0})
    ->Args({3000, 300, 1, 0, 0})
    ->Args({3000, 300, 4, 1, 0})
    ->Args({1000, 150, 1, 1, 1})
    ->Args({3000, 300, 1, 1, 1})
    ->Args({10000, 300, 1, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK(BM_AirportStepWithSaves)
    ->ArgNames({"passengers", "facilities", "scale", "spawned", "flow"})
    ->Args({1000, 150, 1, 1, 0})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
