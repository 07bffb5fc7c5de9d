/*
 * Translates scene objects into drawing descriptions, one object per call. Describe picks the
 * first matching kind by component, then by name or child layout, and hands over to a helper that
 * fills in place, size, yaw, colours and text. Helpers that return false leave the object without
 * a description of its own. Sizes come from colliders and furniture points for facilities, from
 * world scale for terminal parts, and from fixed figures for most small things. ViewCamera
 * separately chooses the camera the scene is seen through.
 */
#include "scene/SceneDrawings.h"

#include "app/App.h"
#include "app/Game.h"
#include "design/DesignText.h"
#include "design/ObjectConfig.h"
#include "design/ObjectLevelConfig.h"
#include "scene/LevelInfo.h"
#include "scene/LogicSceneMgr.h"
#include "scene/MovingChar.h"
#include "scene/camera/GameCamera.h"
#include "scene/passengerProcessorObj.h"
#include "gui/widgets/ProgressWrapper.h"
#include "scene/SceneListener.h"
#include "scene/map/MapMark3D.h"
#include "scene/camera/TweenOrthoSize.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/UISprite.h"

#include <cmath>
#include <glm/trigonometric.hpp>

using engine::Color;
using engine::SceneDrawing;

namespace {
// A facility's colour while its picture is missing, by kind.
Color KindColor(int32_t category) {
    using F = passengerProcessorObj;
    // The terminal's zones borrow these colours too, so changing one here also recolours the
    // matching zone. A boarding desk and its point share one colour.
    switch (category) {
        case F::checkInDesk: return Color(0.30f, 0.55f, 0.85f);
        case F::securityDesk: return Color(0.85f, 0.35f, 0.30f);
        case F::boardingDesk:
        case F::boardingDeskPoint: return Color(0.25f, 0.65f, 0.45f);
        case F::bench: return Color(0.65f, 0.50f, 0.30f);
        case F::shop: return Color(0.85f, 0.60f, 0.20f);
        case F::conveyer: return Color(0.45f, 0.45f, 0.55f);
        default: return Color(0.60f, 0.60f, 0.65f);
    }
}

// The box round every enabled collider under an object; false without one.
bool ColliderBox(const engine::GameObject* go, engine::Bounds& out, bool& any) {
    // The first box replaces whatever out held, and later ones only enlarge it. The any flag is
    // passed by reference through the recursion, so it tells a first box from a later one at every
    // depth.
    for (engine::Collider* c : go->GetComponents<engine::Collider>()) {
        if (!c->enabled()) continue;
        const engine::Bounds b = c->bounds();
        if (!any) out = b;
        out.Encapsulate(b.min());
        out.Encapsulate(b.max());
        any = true;
    }
    for (int32_t i = 0; i < go->childCount(); ++i) {
        const engine::GameObject* child = go->GetChild(i);
        // The returned value can be ignored because any already carries the child's answer.
        // Inactive children are skipped with everything below them.
        if (child->activeSelf()) ColliderBox(child, out, any);
    }
    return any;
}

// Children that are paths for walkers, not furniture: left out of a facility's floor.
bool IsWalkerPoint(const std::string& n) {
    // The last two tests match prefixes: "exit2" and "doorLeft" count, while "sideexit" does not.
    // The other names must match exactly.
    return n == "queue" || n == "approach" || n == "looks" || n == "parts" || n == "entrance" || n == "marker" ||
        n.rfind("exit", 0) == 0 || n.rfind("door", 0) == 0;
}

// A facility's floor in its own space: its colliders' boxes and the points of its furniture.
void AddFloor(const engine::Transform& root, const engine::GameObject* go, engine::Bounds& out, bool& any) {
    // Points are measured in the root's own space, so the box follows the facility's rotation
    // instead of growing as it turns. The first point starts a box of zero size.
    auto add = [&](const engine::Vector3& world) {
        const engine::Vector3 local = root.InverseTransformPoint(world);
        if (!any) out = engine::Bounds(local, engine::Vector3(0.0f));
        else out.Encapsulate(local);
        any = true;
    };
    for (engine::Collider* c : go->GetComponents<engine::Collider>()) {
        if (!c->enabled()) continue;
        const engine::Bounds b = c->bounds();
        // All eight corners are needed, since a box aligned to the world is tilted in a rotated
        // facility's space and two corners would not bound it. The bits of i choose max or min for
        // x, y and z: i = 5 takes max x, min y, max z.
        for (int i = 0; i < 8; ++i)
            add(engine::Vector3((i & 1) ? b.max().x : b.min().x, (i & 2) ? b.max().y : b.min().y,
                                (i & 4) ? b.max().z : b.min().z));
    }
    for (int32_t i = 0; i < go->childCount(); ++i) {
        const engine::GameObject* child = go->GetChild(i);
        // A walker point is dropped with its whole subtree, so a long queue path cannot stretch
        // the floor.
        if (!child->activeSelf() || IsWalkerPoint(child->name())) continue;
        // Only a leaf without colliders adds its own position. A grouping node adds nothing
        // itself, as its pivot may lie away from the furniture, but its children are still visited
        // below.
        if (child->childCount() == 0 && child->GetComponents<engine::Collider>().empty())
            add(child->transform()->position());
        AddFloor(root, child, out, any);
    }
}

// Measures the floor in the facility's own space, then converts it to a world centre, size and
// yaw. It gives up when there is nothing to measure or when the floor is tiny on both axes.
bool DescribeFacility(const passengerProcessorObj& f, SceneDrawing& d) {
    constexpr float kMargin = 0.35f;
    const engine::Transform& t = *f.transform();
    engine::Bounds floor;
    bool any = false;
    AddFloor(t, f.gameObject(), floor, any);
    if (!any) return false;
    // Both sides must be under 0.2 to be refused, so a long thin floor of 3 by 0.1 is still drawn.
    const engine::Vector3 size = floor.size();
    // A facility of points alone (benches, the walkway) still needs a floor to stand on.
    if (size.x < 0.2f && size.z < 0.2f) return false;
    d.kind = SceneDrawing::Kind::Ground;
    const engine::Vector3 lossy = t.lossyScale();
    // The centre sits at the floor's lowest y, so the picture lies at the base of the furniture
    // and not at half its height.
    d.centre = t.TransformPoint(engine::Vector3(floor.center.x, floor.min().y, floor.center.z));
    // The margin is added on both sides before scaling, so it grows with the facility: a width of
    // 2 at scale 2 becomes (2 + 0.7) * 2 = 5.4. The absolute value keeps the size positive when a
    // mirrored object has a negative scale.
    d.size = engine::Vector3((size.x + 2 * kMargin) * std::fabs(lossy.x), size.y * std::fabs(lossy.y),
                             (size.z + 2 * kMargin) * std::fabs(lossy.z));
    const engine::Vector3 fwd = t.forward();
    // With x passed first, yaw is 0 when the object faces +z and 90 when it faces +x. The door,
    // aeroplane and terminal helpers use the same convention.
    d.yaw = glm::degrees(std::atan2(fwd.x, fwd.z));
    d.picture = SceneDrawings::FacilityPicture(f);
    if (f.bLocked) {
        // An empty slot: a pale plate with a dark rim, and the build marker's plus when it may be built.
        d.look.fill = Color(0.85f, 0.87f, 0.9f, 0.55f);
        d.look.outline = Color(0.35f, 0.38f, 0.45f, 0.9f);
        // A locked slot leaves this branch before the level badge and progress are considered, so
        // its badge is either the plus or untouched.
        if (f.bBuildInfoShown) {
            d.badge.assign(1, '+');
            d.caption = f.lb_buildText;
        }
        return true;
    }
    d.look.fill = KindColor(f.category);
    // The rim is the fill at half brightness, so it follows the kind's colour without a table of
    // its own.
    d.look.outline = Color(d.look.fill.r * 0.5f, d.look.fill.g * 0.5f, d.look.fill.b * 0.5f, 1.0f);
    // Level 0 or a missing level row leaves the badge unset.
    if (f.lvCfg && f.lvCfg->level > 0) d.badge = std::to_string(f.lvCfg->level);
    d.caption = f.tm_text;
    if (f.bPBarShown) d.progress = f.pbarRatio;
    return true;
}

// A seat's or cabin's service bar over the facility: a small board with its fill.
void DescribeServiceBar(const ProgressWrapper& bar, SceneDrawing& d) {
    d.kind = SceneDrawing::Kind::Marker;
    d.centre = bar.transform()->position();
    d.size = engine::Vector3(1.2f, 0.0f, 0.3f);
    d.look.fill = Color(0.1f, 0.12f, 0.18f, 0.85f);
    d.look.outline = Color(0.9f, 0.9f, 0.95f);
    d.look.shape = engine::Look::Shape::Rounded;
    const engine::UISprite* fill = bar.productionSprite.Get();
    // Progress is copied from the sprite on each call, so the bar has no timing of its own here;
    // without a sprite it reads as empty.
    d.progress = fill ? fill->fillAmount : 0.0f;
}

// A used cabin's privacy cover, lying over the cabin.
void DescribeCover(const engine::GameObject* go, SceneDrawing& d) {
    d.kind = SceneDrawing::Kind::Ground;
    d.raised = true;
    d.centre = go->transform()->position();
    d.size = engine::Vector3(0.9f, 0.1f, 0.9f);
    d.look.fill = Color(0.55f, 0.6f, 0.7f, 0.9f);
    d.look.outline = Color(0.25f, 0.28f, 0.35f);
}

// A cabin door: a plank turned as its rotation tween has it, open or shut.
void DescribeDoor(const engine::GameObject* go, SceneDrawing& d) {
    // Yaw is taken from the current transform, so a half-open door is drawn half open.
    const engine::Transform* t = go->transform();
    const engine::Vector3 fwd = t->forward();
    d.kind = SceneDrawing::Kind::Ground;
    d.raised = true;
    d.centre = t->position();
    d.size = engine::Vector3(0.8f, 0.1f, 0.08f);
    d.yaw = glm::degrees(std::atan2(fwd.x, fwd.z));
    d.look.fill = Color(0.45f, 0.3f, 0.2f);
}

// The stars that rise where a part was just built.
bool IsNewPartStars(const engine::GameObject* go) { return go->name().rfind("vfx_risingStars", 0) == 0; }

void DescribeStars(const engine::GameObject* go, SceneDrawing& d) {
    d.kind = SceneDrawing::Kind::Marker;
    d.centre = go->transform()->position();
    d.size = engine::Vector3(0.8f, 0.0f, 0.8f);
    d.look.fill = Color(1.0f, 0.85f, 0.2f, 0.9f);
    d.look.shape = engine::Look::Shape::Ellipse;
    d.glow = Color(1.0f, 0.9f, 0.4f, 0.6f);
}

// An aeroplane's template starts with its fuselage and its wings. Asked of every object each
// frame, so it looks at those two children alone, not through a crowd's thousand.
bool IsAeroplane(const engine::GameObject* go) {
    // The count is tested first because the two GetChild calls need both children to exist. Their
    // order matters: wings before fuselage is not recognised.
    return go->childCount() >= 2 && go->GetChild(0)->name() == "fuselage" && go->GetChild(1)->name() == "wings";
}

// Only the x part of the world scale is used, for all three sides, so the shape keeps its
// proportions: at scale 0.5 it is 2.8 wide and 2.52 long.
void DescribeAeroplane(const engine::GameObject* go, SceneDrawing& d) {
    const engine::Transform* t = go->transform();
    const engine::Vector3 f = t->forward();
    d.kind = SceneDrawing::Kind::Ground;
    d.raised = true;
    d.centre = t->position();
    // Its wings span a little less than the stands' pitch, so neighbours at their stands do not overlap.
    d.size = engine::Vector3(5.6f, 1.0f, 5.04f) * std::fabs(t->lossyScale().x);
    d.yaw = glm::degrees(std::atan2(f.x, f.z));
    d.picture = "scene/airplane";
    d.look.fill = Color(0.96f, 0.96f, 0.97f);
    d.look.outline = Color(0.35f, 0.4f, 0.5f);
    d.look.shape = engine::Look::Shape::Ellipse;
}

// The terminal's floor, its apron and its zones: plain objects under "terminal", each
// laid on the ground over its own scale (x by z), with the picture of its name; a zone
// shows its name.
bool DescribeTerminalPart(const engine::GameObject* go, SceneDrawing& d) {
    const engine::GameObject* parent = go->parent();
    // Only direct children of "terminal" that have no children themselves qualify; a grouping node
    // is refused.
    if (!parent || parent->name() != "terminal" || go->childCount() > 0) return false;
    const engine::Transform* t = go->transform();
    const engine::Vector3 s = t->lossyScale(), f = t->forward();
    d.kind = SceneDrawing::Kind::Ground;
    d.centre = t->position();
    d.size = engine::Vector3(std::fabs(s.x), 0.0f, std::fabs(s.z));
    d.yaw = glm::degrees(std::atan2(f.x, f.z));
    const std::string& name = go->name();
    d.picture = "scene/" + name;
    constexpr const char* kZone = "zone_";
    if (name.rfind(kZone, 0) == 0) {
        // Cuts off the prefix, so "zone_shops" becomes "shops", which selects both the colour and
        // the caption's text key.
        const std::string kind = name.substr(std::char_traits<char>::length(kZone));
        Color c = Color(0.55f, 0.58f, 0.62f);
        // A kind not listed here keeps the grey set above and still gets a caption.
        if (kind == "checkin") c = KindColor(passengerProcessorObj::checkInDesk);
        else if (kind == "security") c = KindColor(passengerProcessorObj::securityDesk);
        else if (kind == "shops") c = KindColor(passengerProcessorObj::shop);
        else if (kind == "gates") c = KindColor(passengerProcessorObj::boardingDesk);
        // The low alpha lets the terminal floor show through the zone, while the rim is kept much
        // stronger to mark its edge.
        d.look.fill = Color(c.r, c.g, c.b, 0.18f);
        d.look.outline = Color(c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, 0.8f);
        d.caption = DesignText::Get("zoneName_" + kind);
        d.captionColor = Color::White();
    } else {
        // The floor's stone and the apron's tarmac, while their pictures are missing.
        d.look.fill = name == "apron" ? Color(0.42f, 0.44f, 0.48f) : Color(0.91f, 0.89f, 0.85f);
        d.look.outline = Color(0.36f, 0.39f, 0.45f);
    }
    return true;
}

Color WeatherColor(int32_t idx) {
    // The caller asks only for indexes above 0, so the default colour serves those from 6 up.
    switch (idx) {
        case 1: return Color(1.0f, 0.8f, 0.15f);  // sun
        case 2: return Color(0.8f, 0.82f, 0.86f);  // clouds
        case 3: return Color(0.3f, 0.55f, 0.95f);  // rain
        case 4: return Color(0.95f, 0.97f, 1.0f);  // snow
        case 5: return Color(0.55f, 0.35f, 0.8f);  // storm
        default: return Color(0.7f, 0.75f, 0.7f);  // haze
    }
}

void DescribeMarker(const MapMark3D& m, SceneDrawing& d) {
    engine::Bounds box;
    bool any = false;
    d.kind = SceneDrawing::Kind::Marker;
    // With colliders, the marker covers their joint box seen from above, centred on that box and
    // not on the object's pivot. Without them it falls back to a fixed plate at the pivot.
    if (ColliderBox(m.gameObject(), box, any)) {
        d.centre = box.center;
        d.size = engine::Vector3(box.size().x, 0.0f, box.size().z);
    } else {
        d.centre = m.transform()->position();
        d.size = engine::Vector3(1.8f, 0.0f, 0.6f);
    }
    // A marker with a route gets a dark red rim and white text; one without gets a blue-grey rim
    // and dark text.
    const bool served = m.route != nullptr;
    d.look.fill = m.bgColor;
    d.look.outline = served ? Color(0.45f, 0.08f, 0.08f) : Color(0.25f, 0.3f, 0.4f);
    d.look.shape = engine::Look::Shape::Rounded;
    d.caption = m.nameText;
    d.captionColor = served ? Color::White() : Color(0.12f, 0.14f, 0.2f);
    // Both conditions are needed: the index must be above 0 even when weather is switched on. The
    // icon's own fill is set beside its picture name, so it has a colour as well.
    if (m.weatherShown && m.weatherIdx > 0) {
        d.icon = "scene/weather_" + std::to_string(m.weatherIdx);
        d.iconLook.fill = WeatherColor(m.weatherIdx);
        d.iconLook.outline = Color(0.2f, 0.2f, 0.25f);
    }
    if (m.progressShown && m.bProgress) d.progress = m.fillAmount;
    // Status 0 leaves the glow unset, 2 gives orange, and any other value gives blue.
    if (const int32_t hot = m.VfxStatus())
        d.glow = hot == 2 ? Color(1.0f, 0.45f, 0.1f, 0.55f) : Color(0.35f, 0.7f, 1.0f, 0.55f);
}
}  // namespace

std::string SceneDrawings::FacilityPicture(const passengerProcessorObj& f) {
    // Locked is tested before the configuration, so a locked slot never shows the picture of the
    // object configured for it.
    if (f.bLocked) return "scene/locked";
    // A configuration with id 12 gives "scene/obj_12".
    if (f.cfg) return "scene/obj_" + std::to_string(f.cfg->id);
    return std::string("scene/") + passengerProcessorObj::FacilityTypeName(f.category);
}

SceneDrawings::WalkerState SceneDrawings::StateOf(const MovingChar& c) {
    using S = MovingChar::CharStatus;
    using N = MovingChar::CharacterNeed;
    // The need is tested before the status, so a passenger queueing to board counts as boarding
    // and not as queueing. Statuses matched by none of the tests count as walking.
    if (c.currentNeed == N::cn_Boarding || c.currentNeed == N::cn_GetOnPlane) return WalkerState::boarding;
    if (c.status == S::inSerivce || c.status == S::leavingService) return WalkerState::served;
    if (c.status == S::inQueue || c.status == S::waiting) return WalkerState::queueing;
    return WalkerState::walking;
}

Color SceneDrawings::ColorOf(WalkerState s) {
    switch (s) {
        case WalkerState::walking: return Color(0.2f, 0.4f, 0.9f);
        case WalkerState::queueing: return Color(0.95f, 0.55f, 0.1f);
        case WalkerState::served: return Color(0.15f, 0.7f, 0.3f);
        case WalkerState::boarding: return Color(0.65f, 0.25f, 0.75f);
    }
    // Reached only by a value outside the enumeration, since each named state returns above.
    return Color::White();
}

// The first match wins, so the order is part of the behaviour. A facility's answer is final even
// when it is false: such an object is not tried as any later kind. Component checks come before
// name checks, so a walker named "mosaic" is still drawn as a walker.
bool SceneDrawings::Describe(const engine::GameObject* go, SceneDrawing& d) {
    if (const auto* f = go->GetComponent<passengerProcessorObj>()) return DescribeFacility(*f, d);
    if (const auto* c = go->GetComponent<MovingChar>()) {
        const WalkerState s = StateOf(*c);
        d.kind = SceneDrawing::Kind::Figure;
        d.centre = go->transform()->position();
        d.size = engine::Vector3(kWalkerWidth, kWalkerHeight, kWalkerWidth);
        d.minPixels = kWalkerMinPixels;
        d.look.fill = ColorOf(s);
        // Boarding walkers are round, so the colour is not the only sign.
        d.look.shape = s == WalkerState::boarding ? engine::Look::Shape::Ellipse : engine::Look::Shape::Figure;
        return true;
    }
    if (const auto* m = go->GetComponent<MapMark3D>()) {
        DescribeMarker(*m, d);
        return true;
    }
    if (const auto* bar = go->GetComponent<ProgressWrapper>()) {
        DescribeServiceBar(*bar, d);
        return true;
    }
    if (go->name() == "mosaic") {
        DescribeCover(go, d);
        return true;
    }
    // The name alone is not enough; a "door" without a rotation tween falls through to the later
    // tests.
    if (go->name() == "door" && go->GetComponent<engine::TweenRotation>()) {
        DescribeDoor(go, d);
        return true;
    }
    if (IsNewPartStars(go)) {
        DescribeStars(go, d);
        return true;
    }
    if (IsAeroplane(go)) {
        DescribeAeroplane(go, d);
        return true;
    }
    return DescribeTerminalPart(go, d);
}

// In city mode the board's camera is used only if it exists and is active; otherwise the search
// goes on to the game camera. The result is null when that one is missing or disabled too, so
// callers must check it.
engine::Camera* SceneDrawings::ViewCamera() {
    if (LevelInfo::instance && LevelInfo::instance->bCityMode)
        if (TweenOrthoSize* board = SceneListener::Get().CityCamera())
            if (auto* cam = board->gameObject()->GetComponent<engine::Camera>(); cam && cam->isActiveAndEnabled())
                return cam;
    Game* game = App::Instance() ? App::Game() : nullptr;
    GameCamera* gc = game && game->LogicSceneMgr() ? game->LogicSceneMgr()->Camera() : nullptr;
    engine::Camera* cam = gc ? gc->camera() : nullptr;
    return cam && cam->isActiveAndEnabled() ? cam : nullptr;
}
