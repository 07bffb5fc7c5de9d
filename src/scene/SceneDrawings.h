#pragma once
// How the window draws the airport and the world map: each facility as the
// top-down picture of its kind with its level and its text, built and locked
// slots apart, aeroplanes as aeroplanes turned as they move, walkers as figures
// coloured by what they are doing, the terminal's floor, apron and marked zones
// under them, and the world map's city markers with their
// names, colours, weather, progress fill and hot or cold ring. It only reads the
// scene's objects; the renderer asks it object by object.
#include "engine/render/SceneRenderer.h"

#include <string>

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class SceneDrawings {
public:
    // False for an object drawn by its colliders and looks.
    static bool Describe(const engine::GameObject* go, engine::SceneDrawing& out);
    // The camera the scene is seen through: the city board's in city mode, else the game camera's.
    static engine::Camera* ViewCamera();
    // The walker colours by state, for the legend and the tests.
    enum class WalkerState { walking, queueing, served, boarding };
    static WalkerState StateOf(const class MovingChar& c);
    static engine::Color ColorOf(WalkerState s);
    // A walker's world height and width, and the fewest pixels it is drawn tall at any zoom:
    // about half a check-in desk's width, so a queue leaves its desk in view.
    static constexpr float kWalkerHeight = 0.9f, kWalkerWidth = 0.36f;
    static constexpr int32_t kWalkerMinPixels = 6;
    // The picture a facility is drawn with: by its object type, else its kind; "scene/locked" for a locked slot.
    static std::string FacilityPicture(const class passengerProcessorObj& f);
};
