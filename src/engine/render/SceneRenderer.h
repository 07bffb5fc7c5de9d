#pragma once
// Draws the scene through the main camera into a canvas: the sky, then every
// collider's box (the ground, the facilities) and every object with a look of
// its own (walkers as figures, cars and planes as boxes), farthest first.
// Colours come from the look table by object name. It reads the scene and
// never changes it.
#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/render/GlyphSource.h"
#include "engine/render/LookTable.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Camera;
class PictureBook;
class GameObject;

class SceneRenderer {
public:
    explicit SceneRenderer(const LookTable& looks, GlyphSource* glyphs = nullptr) : looks_(looks), glyphs_(glyphs) {}

    // A short text drawn on a collider's box (a facility's level); empty for none.
    std::function<std::string(const GameObject*)> captionOf;
    // The day's light, 0 (dark) to 1 (full day), read each frame; none: full day.
    std::function<float()> daylight;
    // The game's pictures, when the window has them (the frame renderer sets it); may be null.
    PictureBook* pictures = nullptr;

    void Draw(Canvas& canvas);
    // The canvas rectangle around a world box seen through a camera; empty when any corner is behind it.
    static PixelRect Project(const Camera& cam, const Vector3& min, const Vector3& max, int32_t canvasHeight);
    // The same around any eight world points (a turned box's corners).
    static PixelRect Project(const Camera& cam, const Vector3 (&corners)[8], int32_t canvasHeight);
    // Sky colour before anything else is drawn.
    static inline Color sky{0.55f, 0.72f, 0.86f, 1.0f};

private:
    struct Item {
        // Flat boxes (the ground, roads) lie under everything standing on them.
        bool flat;
        float distance;
        PixelRect rect;
        Look look;
        std::string caption;
    };
    void Collect(const Camera& cam, GameObject* go, int32_t canvasHeight, std::vector<Item>& out) const;

    const LookTable& looks_;
    GlyphSource* glyphs_;
    std::vector<Item> items_;
    std::map<std::pair<std::string, int32_t>, CoverageMask> captions_;
};

}  // namespace engine
