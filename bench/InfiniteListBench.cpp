// A pooled list of 1,000 rows scrolled by a finger for 600 frames: the cost of
// a frame of the engine with the list's visibility checks and recycling.
#include "gui/widgets/InfiniteListPopulator.h"
#include "gui/widgets/WidgetTypes.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/VirtualTimeSource.h"
#include "engine/fs/FileSystem.h"
#include "engine/ui/RegisterUITypes.h"
#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"

#include <benchmark/benchmark.h>

namespace {

// The row's view: shows its entry on its label.
class BenchRowView : public engine::Component {
public:
    // The row's entry arrives through the exposed operation "InitiateByData" as a Variant and is
    // read as a string, which fits the rows built below. A row without a label in its children
    // still counts the delivery.
    BenchRowView() {
        ExposeOperation("InitiateByData", [this](const engine::Variant& v) {
            if (auto* l = gameObject()->GetComponentInChildren<engine::UILabel>()) l->SetText(v.AsString());
            ++deliveries;
        });
    }
    // Shared by all rows, because a pooled row is handed many entries and the benchmark wants
    // their sum. It is zeroed after the first fill, so only entries handed out during the scroll
    // count.
    static inline int64_t deliveries = 0;
};

// Stores a template where the library looks for it under the root "/content": "Prefab/Row" becomes
// "/content/Prefab/Row.json".
void Write(engine::MemoryFileSystem& fs, const std::string& path, const std::string& json) {
    const std::string file = "/content/" + path + ".json";
    fs.CreateDirectories(engine::PathParent(file));
    fs.WriteAll(file, json);
}

}  // namespace

static void BM_InfiniteListScroll600Frames(benchmark::State& state) {
    engine::Log::SetEcho(false);
    auto fs = std::make_shared<engine::MemoryFileSystem>();
    engine::FileSystem::SetCurrent(fs);
    engine::TemplateLibrary::SetRoot("/content");
    engine::TemplateLibrary::ClearCache();
    // The templates name their components as strings, so the types have to be registered before
    // "UI/List" is instantiated.
    engine::RegisterUITypes();
    RegisterWidgetTypes();
    engine::TypeRegistry::Components().Register<BenchRowView>("BenchRowView");
    // The row is 94 high, like its collider and the grid's cellHeight below; change the three
    // together or the rows overlap or leave gaps.
    Write(*fs, "Prefab/Row", R"({"name": "Row", "tag": "listItem", "components": [
        {"type": "UIWidget", "props": {"width": 400, "height": 94}},
        {"type": "BoxCollider", "props": {"size": [400, 94, 0]}},
        {"type": "UIDragScrollView"}, {"type": "BenchRowView"},
        {"type": "InfiniteItemBehavior", "props": {"backgroundSprite": {"ref": "", "component": "UIWidget"}}}],
      "children": [{"name": "label", "components": [{"type": "UILabel", "props": {"width": 300, "height": 40}}]}]})");
    // The clip region is 600 high, so between six and seven rows of 94 fit in view. The grid's y
    // of 253 plus half a row, 47, makes 300, half the clip height.
    Write(*fs, "UI/List", R"({"name": "List", "components": [
        {"type": "UIRoot", "props": {"manualHeight": 1280}},
        {"type": "InfiniteListPopulator", "props": {"itemPrefab": "Prefab/Row",
          "grid": {"ref": "scroll/Grid", "component": "UIGrid"}, "draggablePanel": {"ref": "scroll", "component": "UIScrollView"}}}],
      "children": [{"name": "scroll", "components": [
          {"type": "UIPanel", "props": {"clipping": "SoftClip", "clipRegion": [0, 0, 400, 600]}},
          {"type": "UIScrollView", "props": {"movement": "Vertical"}}],
        "children": [{"name": "Grid", "pos": [0, 253, 0], "components": [
          {"type": "UIGrid", "props": {"maxPerLine": 1, "cellWidth": 400, "cellHeight": 94}}]}]}]})");
    std::vector<engine::Variant> rows;
    for (int i = 0; i < 1000; ++i) rows.emplace_back("row " + std::to_string(i));

    // Each iteration builds a new engine and list with the timer paused, so every timed scroll
    // starts from the same first row.
    for (auto _ : state) {
        state.PauseTiming();
        auto source = std::make_shared<engine::VirtualTimeSource>(
            engine::DateTime(2024, 5, 1, 9, 0, 0, 0, engine::DateTimeKind::Utc));
        engine::Time::Reset();
        auto eng = std::make_unique<engine::Engine>(source);
        engine::UIRoot::SetScreenSize(720, 1280);
        engine::UICamera::ResetInput();
        engine::GameObject* root = engine::TemplateLibrary::Instantiate("UI/List");
        auto* list = root->GetComponent<InfiniteListPopulator>();
        // This frame lets the list's components start before they are given rows; the one after
        // InitTableView does the first layout outside the timing.
        eng->Step();
        list->InitTableView(rows, nullptr, 0);
        eng->Step();
        BenchRowView::deliveries = 0;
        engine::Vector2 finger(360, 640);
        engine::UICamera::Press(finger);
        state.ResumeTiming();
        // Up for 300 frames at 20 pixels a frame, then back down.
        for (int f = 0; f < 600; ++f) {
            // The finger travels 300 x 20 = 6000 pixels and back, from y 640 to 6640, far past the
            // 1280 pixel screen. Screen height and manualHeight are equal, so that is about 64
            // rows of 94.
            finger.y += f < 300 ? 20.0f : -20.0f;
            engine::UICamera::Move(finger);
            eng->Step();
        }
        state.PauseTiming();
        // Rows handed new entries while scrolling: the recycling at work.
        state.counters["deliveries"] = static_cast<double>(BenchRowView::deliveries);
        engine::UICamera::Release(finger);
        // The input state is static and outlives the engine, so it is cleared before the next
        // iteration presses again.
        engine::UICamera::ResetInput();
        eng->Shutdown();
        eng.reset();
        state.ResumeTiming();
    }
    // The counter multiplies 600 by the iterations, divides by the time and inverts the result,
    // giving seconds per frame. Ten iterations in 3 s are 6000 frames, so 0.0005 s each.
    state.counters["per_frame"] =
        benchmark::Counter(600, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // These settings are shared by the whole process; they are put back so that benchmarks run
    // later do not read this one's templates or clock.
    engine::FileSystem::SetCurrent(nullptr);
    engine::TemplateLibrary::SetRoot("content");
    engine::TemplateLibrary::ClearCache();
    engine::TimeSource::SetCurrent(nullptr);
    engine::Time::Reset();
}
BENCHMARK(BM_InfiniteListScroll600Frames)->Unit(benchmark::kMillisecond);
