/*
 * Runs the game in a desktop window and measures where each frame's time goes. Open makes the
 * window, the input and the renderer; after that BeforeFrame and AfterFrame bracket the game's
 * step, the first pumping events and stamping times, the second drawing, presenting and storing
 * the frame's figures. AddToReport turns the stored times and the renderer's last picture into
 * JSON, and Finish writes a screenshot still owed. The picture writers share two flags, one for
 * the screenshot having been tried and one for a failure, and Finish's result rests on the latter.
 */
#include "cli/WindowFrontEnd.h"

#include "cli/PlayCommand.h"
#include "cli/WidgetList.h"

#include "app/App.h"
#include "gui/widgets/AutomaticAdaptation.h"
#include "app/Game.h"
#include "app/GameStateID.h"
#include "app/GameStateMgr.h"
#include "assets/ResourcesFolder.h"
#include "design/ObjectLevelConfig.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "scene/LevelInfo.h"
#include "scene/SceneDrawings.h"
#include "scene/passengerProcessorObj.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fs/FileSystem.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/PngWriter.h"
#include "engine/render/WindowInput.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/UIRoot.h"

#if AIRLINE_HAS_WINDOW
#include "engine/render/window/SdlWindow.h"
#include "engine/render/window/SdlPictureDecoder.h"
#include "engine/render/window/TtfGlyphSource.h"
#else
// Without SDL2 there is no window: the front end only reports that it cannot open one.
namespace engine {
// An empty class is enough: the unique_ptr member needs a complete type where the destructor below
// is compiled.
class SdlWindow {};
}  // namespace engine
#endif

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iostream>
#include <map>
#include <set>
#include <tuple>

WindowFrontEnd::WindowFrontEnd(Options options) : options_(std::move(options)) {}
// Defined here because the header only forward-declares the window, input and renderer classes,
// and deleting them needs their full types.
WindowFrontEnd::~WindowFrontEnd() = default;

// Static, so the window's resize hook can call it without holding a front end. Both size holders
// are set before any root adapts, so no Adapt() runs while one of them still has the old size.
// Roots without the component are passed over.
void WindowFrontEnd::Resize(int32_t width, int32_t height) {
    engine::UIRoot::SetScreenSize(width, height);
    AutomaticAdaptation::screenWidth = width;
    AutomaticAdaptation::screenHeight = height;
    for (engine::UIRoot* root : engine::UIRoot::list())
        if (auto* a = root->gameObject()->GetComponent<AutomaticAdaptation>()) a->Adapt();
}

// Each part that cannot be had is replaced or left null with the build still going on, so the
// caller gets a renderer in every case: a look table that fails to load costs a warning, and a
// missing glyph source or decoder is passed on as null.
std::unique_ptr<engine::FrameRenderer> WindowFrontEnd::MakeRenderer() {
    engine::LookTable looks;
    std::string why;
    if (!looks.Load(engine::FileSystem::Current(), ResourcesFolder::Root() + "/Looks/looks.json", &why))
        engine::Log::Warning("the window's look table: {}; every look is made from its name", why);
    std::unique_ptr<engine::GlyphSource> glyphs;
#if AIRLINE_HAS_WINDOW
    auto ttf = std::make_unique<engine::TtfGlyphSource>(engine::TtfGlyphSource::DefaultFontFiles());
    // The screens' text sizes at the window sizes played, drawn while the game loads rather than
    // on the frame a screen first shows.
    ttf->WarmUp(9, 32);
    // A source that is not ok is dropped, so glyphs stays null and the one warning below serves
    // both this case and a build without a window.
    if (ttf->ok()) glyphs = std::move(ttf);
#endif
    if (!glyphs) engine::Log::Warning("no font found: labels show as blocks");
    std::unique_ptr<engine::PictureDecoder> decoder;
#if AIRLINE_HAS_WINDOW
    decoder = std::make_unique<engine::SdlPictureDecoder>();
#endif
    auto pictures = std::make_unique<engine::PictureBook>(engine::FileSystem::Current(),
                                                          ResourcesFolder::Root() + "/Pictures", std::move(decoder));
    auto renderer = std::make_unique<engine::FrameRenderer>(std::move(looks), std::move(glyphs), std::move(pictures));
    // The hooks taken from this class are static functions, so the renderer keeps no pointer to a
    // front end and can be made and used without one.
    renderer->scene().captionOf = FacilityCaption;
    renderer->scene().daylight = Daylight;
    renderer->scene().describe = SceneDrawings::Describe;
    renderer->scene().camera = SceneDrawings::ViewCamera;
    renderer->scene().keepClear = MainScreenButtons;
    return renderer;
}

namespace {
// The rectangles of the buttons under the object, as canvas rows, short of the window's width (a
// screen's full-size backgrounds take taps but are no buttons); with `all`, of every widget short
// of the window's height (the bar's strip, not the full-screen panel it hangs in).
void AddButtons(engine::GameObject* go, int32_t canvasHeight, std::vector<engine::PixelRect>& out, bool all = false) {
    // An inactive object ends the walk for its whole subtree, since nothing below it can be active
    // in the hierarchy.
    if (!go->activeInHierarchy()) return;
    auto* c = go->GetComponent<engine::BoxCollider>();
    // Only one of the two limits applies per call. On a 720x1280 screen a button must be narrower
    // than 648 pixels, while with all set a widget must be lower than 1152 pixels and may span the
    // full width.
    const engine::Vector2 screen = engine::UIRoot::ScreenSize();
    if ((c && c->isActiveAndEnabled()) || (all && go->GetComponent<engine::UIWidget>()))
        if (auto r = WidgetList::ScreenRect(go); r && r->width > 0.5f && r->height > 0.5f &&
            (all ? r->height < screen.y * 0.9f : r->width < screen.x * 0.9f)) {
            // Edges are rounded outwards, so a partly covered pixel counts as covered.
            const auto x0 = static_cast<int32_t>(std::floor(r->x)),
                       x1 = static_cast<int32_t>(std::ceil(r->x + r->width));
            // Flips from a bottom-left origin to rows counted from the top. With a canvas 1280
            // high, y 10.5 and height 50, the top is floor(1219.5) = 1219 and the bottom
            // ceil(1269.5) = 1270, which gives 51 rows.
            const auto top = static_cast<int32_t>(std::floor(static_cast<float>(canvasHeight) - r->y - r->height));
            const auto bottom = static_cast<int32_t>(std::ceil(static_cast<float>(canvasHeight) - r->y));
            out.push_back({x0, top, x1 - x0, bottom - top});
        }
    // The children are visited even when this object was turned down, which is how the buttons
    // inside a full-size panel are found.
    for (int32_t i = 0; i < go->childCount(); ++i) AddButtons(go->GetChild(i), canvasHeight, out, all);
}

// Null stands for every way a frame can be unavailable: no app, no game, no frame manager, a frame
// that is not active or one without a root. Callers only have to test the result.
engine::GameObject* OpenRoot(int32_t id) {
    Game* game = App::Instance() ? App::Game() : nullptr;
    GUIFrameMgr* gui = game ? game->GUIFrameMgr() : nullptr;
    GUIFrame* frame = gui && gui->IsActive(id) ? gui->GetFrame(id) : nullptr;
    return frame ? frame->Root() : nullptr;
}
}  // namespace

// Appends to out without clearing it; SceneDrawn relies on this to gather several frames'
// rectangles in one list. Adds nothing while the frame is not open.
void WindowFrontEnd::MainScreenButtons(int32_t canvasHeight, std::vector<engine::PixelRect>& out) {
    if (engine::GameObject* root = OpenRoot(GUIFrameID::MainUIFrame)) AddButtons(root, canvasHeight, out);
}

float WindowFrontEnd::Daylight() {
    // The airport's main light runs from its night to its day intensity; day is full light.
    // The world map and the city board are lit as they are: the airport's day does not reach them.
    const LevelInfo* scene = LevelInfo::instance;
    if (!scene || scene->MapMode()) return 1.0f;
    // Half the day intensity gives 0.5 and twice the day intensity is capped at 1. There is no
    // lower cap.
    return std::min(1.0f, scene->mainLightIntensity / LevelInfo::kDayLightIntensity);
}

// Can be asked from the first frame on, since a missing app, game, state manager or level just
// gives false. AfterFrame uses the first true answer to start the airport figures.
bool WindowFrontEnd::AirportShown() {
    Game* game = App::Instance() ? App::Game() : nullptr;
    const GameStateMgr* states = game ? game->GameStateMgr() : nullptr;
    return states && states->ActiveStateId() == GameStateID::ST_BUILDING && LevelInfo::instance &&
        LevelInfo::instance->bInitialized;
}

std::string WindowFrontEnd::FacilityCaption(const engine::GameObject* go) {
    // The search goes up through the parents, so any child object of a facility gets that
    // facility's caption. A level of 0 or less gives no caption.
    const auto* f = go ? go->GetComponentInParent<passengerProcessorObj>() : nullptr;
    return f && f->lvCfg && f->lvCfg->level > 0 ? std::to_string(f->lvCfg->level) : std::string();
}

bool WindowFrontEnd::Open() {
#if AIRLINE_HAS_WINDOW
    // If the window does not open, renderer_ stays null; Snapshot, AddToReport and Finish test for
    // that.
    window_ = std::make_unique<engine::SdlWindow>();
    std::string error;
    if (!window_->Open("airline", options_.width, options_.height, error)) {
        std::cerr << error << "\n";
        return false;
    }
    input_ = std::make_unique<engine::WindowInput>();
    renderer_ = MakeRenderer();
    // Lays out for the size the window really got, which can differ from the one asked for. The
    // hook set next only serves later changes, so this first call is needed.
    Resize(window_->width(), window_->height());
    window_->onResize = [](int32_t w, int32_t h) { Resize(w, h); };
    return true;
#else
    std::cerr << "this build has no window (SDL2 and SDL2_ttf were missing); use airline run\n";
    return false;
#endif
}

bool WindowFrontEnd::BeforeFrame() {
    // Stamped before the events are pumped, so their handling is part of the frame's total. The
    // second stamp below ends the events part and starts the step's.
    frameStart_ = std::chrono::steady_clock::now();
#if AIRLINE_HAS_WINDOW
    // Pump gets the input before its own BeforeFrame runs, so this frame's events are in before
    // the step. A false is handed on at once, leaving the step's start unstamped.
    if (!window_->Pump(*input_)) return false;
    input_->BeforeFrame();
#endif
    stepStart_ = std::chrono::steady_clock::now();
    eventsMs_ = std::chrono::duration<double, std::milli>(stepStart_ - frameStart_).count();
    return true;
}

void WindowFrontEnd::AfterFrame(int64_t frames) {
#if AIRLINE_HAS_WINDOW
    using Clock = std::chrono::steady_clock;
    // Ends the step's part. Preparing the framed pictures falls between this stamp and the
    // drawing, but it runs only on frames that are not stored as airport frames, so their phases
    // never contain it.
    const auto drawStart = Clock::now();
    // While the game loads, the screens' framed pictures are decoded for the window's scale.
    if (airportFrameMs_.empty() && !AirportShown()) renderer_->ui().PrepareFrames();
    renderer_->Draw();
    const auto presentStart = Clock::now();
    window_->Present(renderer_->canvas());
    const auto end = Clock::now();
    auto ms = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    const double total = ms(frameStart_, end);
    frameMs_.push_back(total);
    // Works as a latch: once one airport frame is stored, all later ones are too, even when
    // another state is on screen. Both airport vectors grow together, so an index means the same
    // frame in each.
    if (!airportFrameMs_.empty() || AirportShown()) {
        airportFrameMs_.push_back(total);
        const auto& drawn = renderer_->lastPhases();
        // The values follow the field order of Phases; all are doubles, so a swapped pair would
        // still compile. The parts need not add up to the total, which is measured on its own from
        // frameStart_.
        airportPhases_.push_back(
            {eventsMs_, ms(stepStart_, drawStart), drawn.sceneMs, drawn.uiMs, ms(presentStart, end), total});
    }
    if (options_.screenshotFrame > 0 && frames == options_.screenshotFrame) WriteScreenshot(options_.screenshotFile);
#else
    (void)frames;
#endif
}

bool WindowFrontEnd::WriteScreenshot(const std::string& file) {
    // Marks the attempt, not its success, so Finish does not try a failed screenshot again.
    // Snapshots under other paths leave the flag alone.
    if (file == options_.screenshotFile) shotWritten_ = true;
    // Checked again: the picture is renamed over the path, which must not have become a device or a folder.
    if (const std::string why = ScreenshotPathProblem(file); !why.empty()) {
        engine::Log::Error("cannot write the screenshot: {}", why);
        shotFailed_ = true;
        return false;
    }
    if (!engine::PngWriter::Write(engine::FileSystem::Current(), file, renderer_->canvas())) {
        engine::Log::Error("cannot write the screenshot {}", file);
        shotFailed_ = true;
        return false;
    }
    return true;
}

void WindowFrontEnd::Snapshot(const std::string& label) {
    if (options_.snapshotDir.empty() || !renderer_) return;
    // The label names a file in the folder, nothing else.
    const bool plain = !label.empty() && label.front() != '.' && std::all_of(label.begin(), label.end(), [](char c) {
        // The cast is needed because isalnum is undefined for negative char values. With the
        // first-character test, "city-1.b" passes while ".x", "../x" and "a/b" are refused.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    });
    // A refused label counts as a failed picture, so Finish returns false for the run.
    if (!plain) {
        engine::Log::Error("the snapshot label {} is no plain file name; no picture written", label);
        shotFailed_ = true;
        return;
    }
    WriteScreenshot(options_.snapshotDir + "/" + label + ".png");
}

// Besides its argument this reads the screen size and the frames open at the time of the call, so
// the clear-view counts are right only while the screen is still the one that was drawn.
nlohmann::ordered_json WindowFrontEnd::SceneDrawn(const std::vector<engine::SceneRenderer::Drawn>& drawn) {
    int64_t figures = 0;
    int32_t widest = 0, tallest = 0;
    std::map<std::string, std::tuple<int64_t, int32_t, int32_t>> pictures;  // count, least width, least height
    std::map<std::string, nlohmann::ordered_json> rects;
    std::map<std::string, int64_t> clear;
    const engine::Vector2 screen = engine::UIRoot::ScreenSize();
    const int32_t height = static_cast<int32_t>(screen.y);
    const engine::PixelRect window{0, 0, static_cast<int32_t>(screen.x), height};
    // What lies over the scene: the main screen's buttons and the resource bar, all of it.
    std::vector<engine::PixelRect> over;
    MainScreenButtons(height, over);
    if (engine::GameObject* bar = OpenRoot(GUIFrameID::ResBar)) AddButtons(bar, height, over, true);
    for (const auto& d : drawn) {
        // There is no continue here: a figure drawn with a named picture is counted again under
        // that picture.
        if (d.kind == engine::SceneDrawing::Kind::Figure) {
            ++figures;
            widest = std::max(widest, d.rect.w);
            tallest = std::max(tallest, d.rect.h);
        }
        if (!d.pictured || d.picture.empty()) continue;
        // The first drawing seeds the minimum, which would otherwise stay at 0. Width and height
        // are lowered separately: 40x60 and then 30x80 give 30x60, a size no single drawing had.
        auto [it, added] = pictures.try_emplace(d.picture, 0, d.rect.w, d.rect.h);
        auto& [count, w, h] = it->second;
        ++count;
        w = std::min(w, d.rect.w);
        h = std::min(h, d.rect.h);
        // Screen pixels from the bottom-left, as the widget list gives its rectangles.
        rects[d.picture].push_back({d.rect.x, height - d.rect.y - d.rect.h, d.rect.w, d.rect.h});
        // Equal to its own intersection means wholly inside the window; one pixel cut off, or one
        // pixel under a button, is enough to fail.
        const bool inView = d.rect.Intersect(window) == d.rect &&
            std::none_of(over.begin(), over.end(),
                         [&](const engine::PixelRect& o) { return !o.Intersect(d.rect).empty(); });
        clear[d.picture] += inView ? 1 : 0;
    }
    nlohmann::ordered_json out;
    out["figures"] = {{"count", figures}, {"max_px", {widest, tallest}}};
    // Made an object explicitly, so that a scene without pictures gives {} and not null.
    nlohmann::ordered_json byName = nlohmann::ordered_json::object();
    for (const auto& [name, v] : pictures)
        byName[name] = {{"count", std::get<0>(v)},
                        {"min_px", {std::get<1>(v), std::get<2>(v)}},
                        {"rects", std::move(rects[name])},
                        {"in_clear_view", clear[name]}};
    out["pictures"] = std::move(byName);
    return out;
}

// Takes a copy because it sorts, while the callers' vectors must stay in frame order.
std::pair<double, double> WindowFrontEnd::MedianAndP99(std::vector<double> ms) {
    if (ms.empty()) return {0.0, 0.0};
    std::sort(ms.begin(), ms.end());
    const size_t n = ms.size();
    const double median = n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2.0;
    // For 150 times the rank is ceil(148.5) = 149, so index 148 is read; for 50 it is 50, the
    // largest time.
    const size_t rank = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(n)));
    return {median, ms[std::max<size_t>(rank, 1) - 1]};
}

namespace {
// Three decimals of a millisecond, so 16.66667 becomes 16.667.
double Rounded(double v) { return std::round(v * 1000.0) / 1000.0; }
}  // namespace

nlohmann::ordered_json WindowFrontEnd::PhaseFigures(const std::vector<Phases>& frames) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    // The table sets the keys and their order in the report. Each part is ranked on its own, so
    // the medians need not add up to the median of the whole frame.
    const std::pair<const char*, double Phases::*> parts[] = {{"events", &Phases::events},
                                                              {"step", &Phases::step},
                                                              {"scene", &Phases::scene},
                                                              {"ui", &Phases::ui},
                                                              {"present", &Phases::present}};
    for (const auto& [name, part] : parts) {
        std::vector<double> ms;
        ms.reserve(frames.size());
        for (const Phases& f : frames) ms.push_back(f.*part);
        const auto [median, p99] = MedianAndP99(std::move(ms));
        out[name] = {{"median", Rounded(median)}, {"p99", Rounded(p99)}};
    }
    return out;
}

nlohmann::ordered_json WindowFrontEnd::SlowFrames(const std::vector<Phases>& frames) {
    // A frame slower than one refresh of a 60 Hz screen is a frame the player sees missed.
    constexpr double kOverMs = 1000.0 / 60.0;
    constexpr size_t kShown = 10;
    std::vector<size_t> slow;
    for (size_t i = 0; i < frames.size(); ++i)
        if (frames[i].total > kOverMs) slow.push_back(i);
    // A stable sort keeps equally slow frames in the order they were played.
    std::stable_sort(slow.begin(), slow.end(), [&](size_t a, size_t b) { return frames[a].total > frames[b].total; });
    nlohmann::ordered_json worst = nlohmann::ordered_json::array();
    // The list is cut at ten but the count is not: 25 slow frames give count 25 and ten entries.
    // The frame number is the index into the vector passed in, counted from 0, not the game's own
    // frame number.
    for (size_t i = 0; i < std::min(slow.size(), kShown); ++i) {
        const Phases& f = frames[slow[i]];
        worst.push_back({{"frame", slow[i]},
                         {"ms", Rounded(f.total)},
                         {"events", Rounded(f.events)},
                         {"step", Rounded(f.step)},
                         {"scene", Rounded(f.scene)},
                         {"ui", Rounded(f.ui)},
                         {"present", Rounded(f.present)}});
    }
    return {{"over_ms", Rounded(kOverMs)}, {"count", slow.size()}, {"slowest", std::move(worst)}};
}

void WindowFrontEnd::AddToReport(nlohmann::ordered_json& report) const {
    const auto [median, p99] = MedianAndP99(frameMs_);
    auto round = [](double v) { return std::round(v * 1000.0) / 1000.0; };
    report["frame_ms"] = {{"median", round(median)}, {"p99", round(p99)}, {"frames", frameMs_.size()}};
    const auto [airportMedian, airportP99] = MedianAndP99(airportFrameMs_);
    report["airport_frame_ms"] = {
        {"median", round(airportMedian)}, {"p99", round(airportP99)}, {"frames", airportFrameMs_.size()}};
    report["airport_frame_phases_ms"] = PhaseFigures(airportPhases_);
    report["airport_slow_frames"] = SlowFrames(airportPhases_);
    std::set<std::string> names;
    if (renderer_) {
        // Copied into a set of its own, so adding the second group leaves the renderer's names
        // alone and a name found in both appears once.
        names = renderer_->ui().drawnByLook();
        names.insert(renderer_->ui().drawnBySteadyColour().begin(), renderer_->ui().drawnBySteadyColour().end());
    }
    report["fallback_sprites"] = names;
    if (renderer_) report["scene_drawn"] = SceneDrawn(renderer_->scene().drawn());
    if (renderer_) report["ui_cover"] = round(renderer_->UICover());
}

bool WindowFrontEnd::Finish() {
    // A run that ended before its frame (the window closed, the script failed) still leaves its last picture.
    if (!options_.screenshotFile.empty() && !shotWritten_ && renderer_) WriteScreenshot(options_.screenshotFile);
    // Read after the late attempt above, so a failure there counts as well as any earlier one.
    return !shotFailed_;
}
