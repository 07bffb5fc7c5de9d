/*
 * Compares the main screen's buttons with what the airport scene shows, using the running game's
 * live widgets and scene. ButtonsOverSceneObjects works on the rectangles WidgetList reports;
 * SceneCaptions draws the scene once and reads back where its texts landed, in the form
 * layout::ButtonsOverSceneCaptions takes. Both use the current UIRoot screen size, so the UI must
 * be up and laid out first.
 */
#include "support/MainScreenCover.h"

#include "cli/WidgetList.h"
#include "cli/WindowFrontEnd.h"

#include "engine/core/GameObject.h"
#include "engine/render/FrameRenderer.h"

#include "engine/ui/UIRoot.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

namespace mainscreen {
namespace {
struct Box {
    float x0, y0, x1, y1;
};
Box Of(const nlohmann::ordered_json& rect) {
    const float x = rect[0].get<float>(), y = rect[1].get<float>();
    return {x, y, x + rect[2].get<float>(), y + rect[3].get<float>()};
}
// Rectangles that only touch do not meet, and unlike layout::Overlap there is no slack.
bool Meet(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }
}  // namespace

std::vector<std::string> ButtonsOverSceneObjects(int32_t width, int32_t height) {
    std::vector<std::string> out;
    const engine::Vector2 screen = engine::UIRoot::ScreenSize();
    // A wrong window size comes back as an entry, so a test that expects an empty list fails
    // instead of measuring the wrong layout.
    if (static_cast<int32_t>(screen.x) != width || static_cast<int32_t>(screen.y) != height) {
        out.push_back(fmt::format("the window is {}x{}, not {}x{}", screen.x, screen.y, width, height));
        return out;
    }
    const Box window{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    const std::string main = "UI Root/mainUI(Clone)/";
    const nlohmann::ordered_json objects = WidgetList::SceneObjects();
    for (const auto& w : WidgetList::Collect()) {
        const std::string path = w["path"].get<std::string>();
        if (path.rfind(main, 0) != 0 || !w["tappable"].get<bool>()) continue;
        const Box button = Of(w["rect"]);
        // The screen's full-size backgrounds are no buttons.
        if (button.x1 - button.x0 >= window.x1 * 0.9f) continue;
        for (const auto& o : objects) {
            const Box box = Of(o["rect"]);
            // An object wholly outside the window is passed over, even if a button reaches out
            // there.
            if (Meet(box, window) && Meet(box, button))
                out.push_back(path.substr(main.size()) + " over " + o["name"].get<std::string>());
        }
    }
    return out;
}

std::vector<layout::SceneCaption> SceneCaptions() {
    std::vector<layout::SceneCaption> out;
    const engine::Vector2 screen = engine::UIRoot::ScreenSize();
    const auto w = static_cast<int32_t>(screen.x), h = static_cast<int32_t>(screen.y);
    std::unique_ptr<engine::FrameRenderer> renderer = WindowFrontEnd::MakeRenderer();
    engine::SceneRenderer& scene = renderer->scene();
    scene.pictures = nullptr;
    engine::Canvas canvas(w, h);
    scene.Draw(canvas);
    // Captions are measured from the top, the resulting rectangles from the bottom: in a window
    // 1280 high, y 100 and height 20 become 1160.
    for (const auto& d : scene.drawn())
        for (const engine::PixelRect& r : d.captions)
            out.push_back({d.object ? d.object->name() : std::string(),
                           engine::Rect{static_cast<float>(r.x), static_cast<float>(h - r.y - r.h),
                                        static_cast<float>(r.w), static_cast<float>(r.h)}});
    return out;
}

}  // namespace mainscreen
