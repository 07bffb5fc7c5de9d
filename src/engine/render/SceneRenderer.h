#pragma once
// Draws the scene through the game's camera into a canvas: the sky, then every
// collider's box (the ground, the facilities) and every object with a look of
// its own (walkers as figures, cars and planes as boxes), farthest first.
// Colours come from the look table by object name. Objects the game describes
// (SceneDrawing) are drawn as it says: top-down pictures on the ground, figures,
// and markers with their texts over everything. It reads the scene and never
// changes it.
#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/render/GlyphSource.h"
#include "engine/render/LookTable.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Camera;
class PictureBook;
class GameObject;

// How the game wants one scene object drawn, in place of its colliders and looks.
struct SceneDrawing {
    enum class Kind {
        // A top-down picture over a rectangle on the ground (a facility, an aeroplane, the map).
        Ground,
        // A standing figure (a walker), at least `minPixels` tall on screen; it stands for its
        // whole object, so nothing under it is drawn unless `drawChildren` says so.
        Figure,
        // A label board facing the screen over everything else (a city marker).
        Marker,
    };
    Kind kind = Kind::Ground;
    // The rectangle's centre in the world, its size along its own x and z, and its turn about
    // the world's up axis in degrees (a figure's height is size.y).
    Vector3 centre{0.0f};
    Vector3 size{1.0f};
    float yaw = 0.0f;
    // The picture drawn (by name); without one, or while pictures are missing, the look.
    std::string picture;
    Look look;
    // A text on it (a marker's or facility's name), and a level shown in a corner disc.
    std::string caption;
    Color captionColor = Color::White();
    std::string badge;
    // A fill along the bottom edge, 0 to 1; below 0: none.
    float progress = -1.0f;
    // A small picture beside the caption (a weather icon), with its look while pictures are missing.
    std::string icon;
    Look iconLook;
    // A ring of this colour round it (a hot or cold route).
    std::optional<Color> glow;
    int32_t minPixels = 0;
    // A ground picture that stands over the other ground pictures (an aeroplane over its stand).
    bool raised = false;
    // Whether the object's children are drawn as well (by their own colliders and looks).
    bool drawChildren = false;
    bool operator==(const SceneDrawing&) const = default;
};

class SceneRenderer {
public:
    explicit SceneRenderer(const LookTable& looks, GlyphSource* glyphs = nullptr) : looks_(looks), glyphs_(glyphs) {}

    // A short text drawn on a collider's box (a facility's level); empty for none.
    std::function<std::string(const GameObject*)> captionOf;
    // The day's light, 0 (dark) to 1 (full day), read each frame; none: full day.
    std::function<float()> daylight;
    // The game's own way of drawing an object; false: its colliders and look.
    std::function<bool(const GameObject*, SceneDrawing&)> describe;
    // The camera the scene is seen through (the one the game drives); none or null: the main camera.
    std::function<Camera*()> camera;
    // Canvas rectangles (rows from the top) the floors' texts keep out of: the buttons over the scene,
    // for a canvas that many pixels tall; none: each text lies where its floor has it.
    std::function<void(int32_t canvasHeight, std::vector<PixelRect>& out)> keepClear;
    // The game's pictures, when the window has them (the frame renderer sets it); may be null.
    PictureBook* pictures = nullptr;

    void Draw(Canvas& canvas);
    // The camera Draw looks through this frame, or null.
    Camera* ViewCamera() const;
    // The canvas rectangle around a world box seen through a camera; empty when any corner is behind it.
    static PixelRect Project(const Camera& cam, const Vector3& min, const Vector3& max, int32_t canvasHeight);
    // The same around any eight world points (a turned box's corners).
    static PixelRect Project(const Camera& cam, const Vector3 (&corners)[8], int32_t canvasHeight);
    // The canvas rectangle a described object covers (what a tap on it must hit); empty when behind the camera.
    static PixelRect Project(const Camera& cam, const SceneDrawing& d, int32_t canvasHeight);
    // Sky colour before anything else is drawn.
    static constexpr Color sky{0.55f, 0.72f, 0.86f, 1.0f};
    // The items drawn by the last Draw (for tests: what a player would see, and where).
    struct Drawn {
        const GameObject* object;
        PixelRect rect;
        SceneDrawing::Kind kind;
        bool described;
        // Drawn from its picture (turned and seen through the camera), not from its look.
        bool pictured = false;
        // The picture it was drawn with, when pictured.
        std::string picture;
        // Where each line of its caption printed, backing strip included (what a button must leave clear).
        std::vector<PixelRect> captions;
    };
    const std::vector<Drawn>& drawn() const { return drawn_; }

private:
    struct Item {
        // Flat boxes (the ground, roads) lie under everything standing on them; markers over all.
        int32_t tier;
        float distance;
        PixelRect rect;
        Look look;
        std::string caption;
        const GameObject* object = nullptr;
        int32_t drawing = -1;  // index into drawings_
        // Where a picture lies on the canvas: its top-left, top-right, bottom-right and
        // bottom-left corners (the object's far-left, far-right, near-right and near-left).
        bool hasQuad = false;
        PixelPoint quad[4] = {};
        // Its area on the ground (world units): of two flat things the smaller lies on the larger
        // (a desk's plate on the terminal's floor on the ground), whichever is nearer.
        float footprint = 0.0f;
    };
    // Under a described object that does not draw its children, only the described ones among
    // them are drawn (a seat's bar, a cabin's cover): `describedOnly`.
    void Collect(const Camera& cam, GameObject* go, int32_t canvasHeight, std::vector<Item>& out,
                 bool describedOnly = false);
    // True when it was drawn from its picture; the caption's lines go to `shown` when given.
    bool DrawDescribed(Canvas& canvas, const Item& item, float light, Drawn* shown);
    // The named picture at the size it shows at on these corners; null when there is none.
    const Picture* GroundPicture(const std::string& name, const PixelPoint (&quad)[4]);
    // Lays and keeps one ground picture that was drawn straight while it moved and is still now.
    void LayOneStill();
    // The named picture laid on the item's corners, lit by the day; false when there is none.
    bool DrawGroundPicture(Canvas& canvas, const std::string& name, const Item& item, float light);
    // A text's coverage at a size, kept between frames.
    const CoverageMask& TextMask(const std::string& text, int32_t size);
    // The size, at most `size` and no less than the least text size, at which the text fits the width.
    int32_t FitSize(const std::string& text, int32_t size, int32_t width);
    // A line of text centred on (cx, cy), clipped to `within` when given, over a backing
    // strip of its own when one is given (a text on a busy picture).
    // Returns where it printed, backing included.
    PixelRect DrawText(Canvas& canvas, const std::string& text, int32_t size, int32_t cx, int32_t cy, const Color& c,
                       bool shadow, const PixelRect* within = nullptr, const Color* backing = nullptr);

    // A ground picture as laid on the canvas in an earlier frame, for the same object, corners,
    // light and canvas.
    struct Laid {
        const GameObject* object = nullptr;
        std::string name;
        PixelPoint quad[4] = {};
        float light = 1.0f;
        int32_t canvasW = 0, canvasH = 0;
        PixelRect at;
        Picture pixels;
        bool used = false;
        // Laid as part of the ground, which a frame may draw again whole instead.
        bool ground = false;
        // Drawn straight onto the canvas while it moved: where it was, with no pixels kept.
        bool direct = false;
    };

    // What the flat things under everything standing (the ground, floors, plates) were drawn
    // from: when a frame's are the same, the picture they made is drawn again at once.
    struct GroundKey {
        const GameObject* object = nullptr;
        PixelRect rect;
        Look look;
        std::string caption;
        bool hasQuad = false;
        PixelPoint quad[4] = {};
        std::optional<SceneDrawing> drawing;
        bool operator==(const GroundKey&) const = default;
    };
    // Draws one collected item; true when it was drawn from its picture.
    bool DrawItem(Canvas& canvas, Item& item, float light);

    const LookTable& looks_;
    GlyphSource* glyphs_;
    // Where this frame's camera stands (distances are measured from it).
    Vector3 camPos_{0.0f};
    std::vector<Item> items_;
    std::vector<SceneDrawing> drawings_;
    std::vector<Drawn> drawn_;
    // This frame's keepClear rectangles.
    std::vector<PixelRect> clear_;
    std::map<std::pair<std::string, int32_t>, CoverageMask> captions_;
    std::vector<Laid> laid_;
    // The last frame's ground: what it was drawn from, in what light, the picture and what it held.
    std::vector<GroundKey> groundKeys_;
    float groundLight_ = -1.0f;
    const PictureBook* groundPictures_ = nullptr;
    std::vector<PixelRect> groundClear_;
    Canvas ground_;
    std::vector<Drawn> groundDrawn_;
    // The ground as drawn up to (not including) item `prefixItems_` of the last frame's order,
    // and how many drawn entries that held; none when `prefixItems_` is 0.
    Canvas prefix_;
    size_t prefixItems_ = 0, prefixDrawn_ = 0;
};

}  // namespace engine
