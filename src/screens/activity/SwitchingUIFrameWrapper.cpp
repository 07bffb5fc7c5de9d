/*
 * Lays a grid of cells over the canvas and works out where and when each one moves. GetDimension
 * has to run before CreateCubes, since it measures the canvas and the cell and leaves the counts
 * and the start corner in the members that CreateCubes reads. CreateCubes then replaces the old
 * cells and fills the position and delay lists in parallel with cubes, row by row.
 */
#include "screens/activity/SwitchingUIFrameWrapper.h"

#include "gui/widgets/UIObjectFly.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/UIWidget.h"

#include <cmath>

// The names this view answers to (see gui/ViewNames.h).
namespace {
constexpr std::string_view kSwitchingUIFrameWrapperOperations[] = {
    "GetDimension",
    "CreateCubes",
    "FadeIn",
    "FadeOut",
};
}  // namespace
const ViewNames SwitchingUIFrameWrapper::kNames{kSwitchingUIFrameWrapperOperations, {}};

SwitchingUIFrameWrapper::SwitchingUIFrameWrapper() {
    ExposeOperation("GetDimension", [this](const engine::Variant&) { GetDimension(); });
    ExposeOperation("CreateCubes", [this](const engine::Variant&) { CreateCubes(); });
    // The transition's animation is not played: both do nothing.
    ExposeOperation("FadeIn", [](const engine::Variant&) {});
    ExposeOperation("FadeOut", [](const engine::Variant&) {});
}

void SwitchingUIFrameWrapper::ReadProps(const engine::PropertyBag& p) {
    myCanvas = p.Get<engine::UIWidget>("myCanvas");
    cubePrefab = p.GetString("cubePrefab", cubePrefab);
    cube_width = p.GetFloat("cube_width", cube_width);
    cube_height = p.GetFloat("cube_height", cube_height);
}

void SwitchingUIFrameWrapper::GetDimension() {
    engine::UIWidget* canvas = myCanvas.Get();
    if (!canvas) return;
    canvas_width = static_cast<float>(canvas->width());
    canvas_height = static_cast<float>(canvas->height());
    // The cell's size is the template's.
    if (auto prefab = engine::TemplateLibrary::Load(cubePrefab)) {
        // A throwaway cell is created just to read its size and is destroyed at once, so it never
        // joins the grid. If the template does not load or has no widget, the sizes already in the
        // members stay in use.
        if (engine::GameObject* probe = engine::TemplateLibrary::Instantiate(cubePrefab, gameObject())) {
            if (auto* w = probe->GetComponent<engine::UIWidget>()) {
                cube_width = static_cast<float>(w->width());
                cube_height = static_cast<float>(w->height());
            }
            engine::Object::DestroyImmediate(probe);
        }
    }
    // Whole cells only, each counted with its gap: a canvas of 1050 with cells of 98 and an
    // interval of 2 gives floor(10.5) = 10. The check avoids dividing by zero.
    cube_count_per_row =
        cube_width + interval > 0.0f ? static_cast<int32_t>(std::floor(canvas_width / (interval + cube_width))) : 0;
    cube_count_per_col =
        cube_height + interval > 0.0f ? static_cast<int32_t>(std::floor(canvas_height / (cube_height + interval))) : 0;
    // Coordinates are centred on the canvas. In the same example the cells cover 1000, leaving a
    // margin of 25 on each side, so start_x = 1 + (25 - 525) = -499: canvas edge, margin, then
    // half a gap.
    start_x =
        interval / 2.0f + ((canvas_width - (cube_width + interval) * cube_count_per_row) / 2.0f - canvas_width / 2.0f);
    start_y = interval / 2.0f +
        ((canvas_height - (cube_height + interval) * cube_count_per_col) / 2.0f - canvas_height / 2.0f);
}

void SwitchingUIFrameWrapper::CreateCubes() {
    UIObjectFly::AllCountInGroup = cube_count_per_row * cube_count_per_col;
    for (auto& c : cubes)
        if (engine::GameObject* go = c.Get()) engine::Object::Destroy(go);
    // Emptied before the canvas check, so a missing canvas leaves no entries for cells that are
    // being destroyed.
    cubes.clear();
    orgin_list.clear();
    dest1_list.clear();
    dest2_list.clear();
    delay1_list.clear();
    delay2_list.clear();
    engine::UIWidget* canvas = myCanvas.Get();
    if (!canvas) return;
    const engine::Color white(1.0f, 1.0f, 1.0f, 0.0f), yellow(1.0f, 0.92156863f, 0.015686275f, 0.0f);
    for (int32_t i = 0; i < cube_count_per_col; ++i) {
        for (int32_t j = 0; j < cube_count_per_row; ++j) {
            engine::GameObject* cell = engine::TemplateLibrary::Instantiate(cubePrefab, canvas->gameObject());
            // Ends with a shorter grid. The lists are filled only after this check, so they keep
            // the same length as cubes.
            if (!cell) return;
            cell->SetName("box_" + std::to_string(j + i * cube_count_per_row));
            const engine::Vector3 origin(start_x + cube_width / 2.0f, start_y + cube_height / 2.0f, 0.0f);
            cell->transform()->SetLocalPosition(origin);
            auto* fly = cell->AddComponent<UIObjectFly>();
            fly->bDestoryAfterComplete = false;
            fly->delay_of_step_one = 0.0f;
            // A checkerboard of white and yellow, invisible until the fly-in.
            fly->SetColor(((i + j) % 2 == 0) ? white : yellow);
            cubes.emplace_back(cell);
            orgin_list.push_back(origin);
            const float y = start_y + cube_height / 2.0f + (cube_height + interval) * static_cast<float>(i);
            dest2_list.emplace_back(start_x + cube_width / 2.0f + (cube_width + interval) * static_cast<float>(j), y,
                                    0.0f);
            // Cells start stacked in the first cell's place. Step one moves a cell along y to its
            // row, step two along x to its column.
            dest1_list.emplace_back(start_x + cube_width / 2.0f, y, 0.0f);
            delay1_list.push_back(delay_interval * static_cast<float>(i));
            delay2_list.push_back(delay_interval * static_cast<float>(i + j));
            // Delays grow with i and j, so the last cell written holds the largest. With 10
            // columns and 6 rows these end at 0.02 * 5 = 0.1 and 0.02 * (5 + 9) = 0.28.
            max_delay1 = delay1_list.back();
            max_delay2 = delay2_list.back();
        }
    }
}
