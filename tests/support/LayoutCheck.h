#pragma once
// Checks a screen's layout as a player sees it in one window, on the widget list
// `airline run --list-widgets` reports (WidgetList::Collect): what can be tapped
// does not overlap, texts print clear of each other and of buttons, and what a
// clip region shows of them lies inside the window, large enough to read.
#include "engine/core/Rect.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

namespace layout {

struct Widget {
    std::string path;
    engine::Rect rect;  // screen pixels, x, y the bottom-left corner
    bool tappable = false;
    bool label = false;
    std::string text;
    float textPx = 0.0f;
    std::optional<engine::Rect> textRect;  // where a label's lines print
    float alpha = 1.0f;
    std::optional<engine::Rect> clip;  // what the clipping panels above leave visible
};

// The widgets of a `widgets` list.
std::vector<Widget> FromList(const nlohmann::ordered_json& widgets);

struct Window {
    float width = 0.0f, height = 0.0f;
    // Texts print at least this many pixels high.
    float minTextPx = 0.0f;
};

// What is wrong with the layout of the screen on top (its widgets' paths start with
// `top`), over the resource bar (paths starting with `bar`, which may lie inside the screen
// when it carries its own copy of the bar; empty: none shown).
// Each problem names the widgets it is about.
std::vector<std::string> Problems(const std::vector<Widget>& all, const Window& window, const std::string& top,
                                  const std::string& bar);

// The tappable widgets under `prefix` that lie over one of the scene's objects (a
// `scene_objects` list): a button there hides what a player taps in the airport.
std::vector<std::string> ButtonsOverSceneObjects(const std::vector<Widget>& all, const std::string& prefix,
                                                 const nlohmann::ordered_json& sceneObjects);

// Where a text of the scene printed (a zone's name, a facility's caption), in screen pixels, y up.
struct SceneCaption {
    std::string object;
    engine::Rect rect;
};

// The tappable widgets under `prefix` that lie over a caption of the scene: a button there
// hides what a zone or a facility says.
std::vector<std::string> ButtonsOverSceneCaptions(const std::vector<Widget>& all, const std::string& prefix,
                                                  const std::vector<SceneCaption>& captions);

// The overlap of two rectangles wider and taller than `slack` pixels.
bool Overlap(const engine::Rect& a, const engine::Rect& b, float slack = 1.0f);

}  // namespace layout
