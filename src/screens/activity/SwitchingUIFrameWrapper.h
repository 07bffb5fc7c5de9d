#pragma once
// The view of the switching screen: a grid of cells over the canvas, each with the
// positions and delays of a two-step fly-in.
#include "gui/ViewNames.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <string>
#include <vector>

namespace engine {
class UIWidget;
}

class SwitchingUIFrameWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    SwitchingUIFrameWrapper();
    void ReadProps(const engine::PropertyBag& p) override;

    void GetDimension();
    void CreateCubes();

    engine::Handle<engine::UIWidget> myCanvas;
    // The cell template.
    std::string cubePrefab = "Prefab/switchCube";
    std::vector<engine::Handle<engine::GameObject>> cubes;
    float canvas_width = 0.0f, canvas_height = 0.0f, cube_width = 0.0f, cube_height = 0.0f;
    float interval = 2.0f;
    float delay_interval = 0.02f;
    int32_t cube_count_per_row = 0, cube_count_per_col = 0;
    float start_x = 0.0f, start_y = 0.0f;
    std::vector<engine::Vector3> orgin_list, dest1_list, dest2_list;
    std::vector<float> delay1_list, delay2_list;
    float max_delay1 = 0.0f, max_delay2 = 0.0f;
};
