/*
 * Turns the live scene into two JSON arrays that give on-screen positions: interface widgets from
 * Collect, and tappable world objects from SceneObjects. Both recurse from the scene's root
 * objects, parent before children, and skip inactive branches. Widget corners go from local space
 * through world space to the screen, while world colliders are projected through the view camera.
 * Rectangles are in screen pixels with y up, x and y naming the lower left corner. Nothing is
 * cached, so a result describes only the moment of the call.
 */
#include "cli/WidgetList.h"

#include "scene/AdvertiseBoard.h"
#include "scene/SaleMachine.h"
#include "scene/SceneDrawings.h"
#include "scene/passengerProcessorObj.h"
#include "scene/map/MapMark3D.h"
#include "screens/map/citySpotClicker.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace {
// Tenths of a pixel: enough to aim at, and the same text on every run.
double Tenths(float v) { return std::round(static_cast<double>(v) * 10.0) / 10.0; }

// With no root, world units count as pixels from the middle of the screen: on a 1280 by 720
// screen, world (0, 0) gives (640, 360).
engine::Vector2 ToScreen(const engine::UIRoot* root, const engine::Vector3& world) {
    if (!root) return engine::Vector2(world.x, world.y) + engine::UIRoot::ScreenSize() * 0.5f;
    const engine::Vector3 local = root->transform()->InverseTransformPoint(world);
    return root->LocalToScreen(engine::Vector2(local.x, local.y));
}

// What the clipping panels at and above the object leave visible, on screen; none when nothing clips.
std::optional<engine::Rect> ClipRect(const engine::GameObject* go) {
    const auto* root = go->GetComponentInParent<engine::UIRoot>();
    std::optional<engine::Rect> clip;
    for (const engine::GameObject* g = go; g; g = g->parent())
        for (engine::UIPanel* p : g->GetComponents<engine::UIPanel>()) {
            // Only panels that clip narrow the area, so an object under none of them yields no
            // rectangle at all.
            if (!p->enabled() || !p->hasClipping()) continue;
            float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
            for (const engine::Vector3& c : p->worldCorners()) {
                const engine::Vector2 s = ToScreen(root, c);
                x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
            }
            // Nested panels intersect, since a pixel must lie inside each of them to show.
            if (clip) {
                x0 = std::max(x0, clip->x), y0 = std::max(y0, clip->y);
                x1 = std::min(x1, clip->x + clip->width), y1 = std::min(y1, clip->y + clip->height);
            }
            // Panels that don't overlap would give a negative size, so it stops at zero. Spans 0
            // to 100 and 150 to 200 leave x 150 with width 0: an empty rectangle, which means
            // fully clipped, unlike no value, which means unclipped.
            clip = engine::Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
        }
    return clip;
}

// Where a label's printed lines fall inside its rectangle on screen, placed by its pivot and
// alignment as the window prints them; none for a label that prints nothing.
std::optional<engine::Rect> TextRect(const engine::UILabel& label, const engine::Rect& box) {
    const engine::Vector2 printed = label.printedSize();
    // The label's size is a divisor just below, so a zero width or height must leave here.
    if (printed.x <= 0.0f || printed.y <= 0.0f || label.width() <= 0 || label.height() <= 0) return std::nullopt;
    // Printed size is in the label's own units and the box is in pixels. A label 200 wide shown
    // 100 pixels wide has a scale of 0.5, so text 120 wide covers 60 pixels.
    const float sx = box.width / static_cast<float>(label.width()),
                sy = box.height / static_cast<float>(label.height());
    const float w = printed.x * sx, h = printed.y * sy;
    const engine::Vector2 pv = label.pivotOffset();
    auto align = label.alignment;
    // Automatic follows the pivot: left edge, right edge, or centre for anything between.
    if (align == engine::UILabel::Alignment::Automatic)
        align = pv.x <= 0.01f ? engine::UILabel::Alignment::Left
            : pv.x >= 0.99f   ? engine::UILabel::Alignment::Right
                              : engine::UILabel::Alignment::Center;
    // An alignment other than left or right is placed as centred.
    const float x = align == engine::UILabel::Alignment::Left ? box.x
        : align == engine::UILabel::Alignment::Right          ? box.x + box.width - w
                                                              : box.x + (box.width - w) / 2.0f;
    // y up: a top pivot prints from the top edge down, a bottom one from the bottom edge up.
    const float y = pv.y >= 0.99f ? box.y + box.height - h : pv.y <= 0.01f ? box.y : box.y + (box.height - h) / 2.0f;
    return engine::Rect{x, y, w, h};
}

// An inactive object ends its whole branch, but one without a widget or collider is only left out
// itself and its children are still visited.
void Walk(engine::GameObject* go, nlohmann::ordered_json& out) {
    if (!go->activeInHierarchy()) return;
    auto* widget = go->GetComponent<engine::UIWidget>();
    auto* collider = go->GetComponent<engine::BoxCollider>();
    if (widget || collider) {
        if (auto r = WidgetList::ScreenRect(go)) {
            nlohmann::ordered_json w;
            w["path"] = go->Path();
            w["rect"] = {Tenths(r->x), Tenths(r->y), Tenths(r->width), Tenths(r->height)};
            // This reflects the object's own collider only; it doesn't tell whether something else
            // covers it or a panel clips it.
            w["tappable"] = collider && collider->isActiveAndEnabled();
            if (auto* label = go->GetComponent<engine::UILabel>()) {
                w["text"] = label->text();
                // The line height as printed, in screen pixels.
                const auto* root = go->GetComponentInParent<engine::UIRoot>();
                const float perPixel = root ? root->pixelSizeAdjustment() : 1.0f;
                // Font size is in root units: size 30 with an adjustment of 1.5 is 20 pixels tall.
                w["text_px"] = Tenths(static_cast<float>(label->finalFontSize()) / perPixel);
                // The label's own rectangle is needed here, because the one reported above comes
                // from the collider when there is one and can differ in size.
                if (auto t = TextRect(*label, WidgetList::OnScreen(go, label->localRect())))
                    w["text_rect"] = {Tenths(t->x), Tenths(t->y), Tenths(t->width), Tenths(t->height)};
                w["alpha"] = std::round(label->finalAlpha() * 100.0f) / 100.0f;
            }
            if (auto* sprite = go->GetComponent<engine::UISprite>()) w["sprite"] = sprite->spriteName;
            if (auto clip = ClipRect(go))
                w["clip"] = {Tenths(clip->x), Tenths(clip->y), Tenths(clip->width), Tenths(clip->height)};
            out.push_back(std::move(w));
        }
    }
    for (int32_t i = 0; i < go->childCount(); ++i) Walk(go->GetChild(i), out);
}

// The components that answer a tap on their object's colliders.
bool AnswersTaps(const engine::GameObject* go) {
    return go->GetComponent<passengerProcessorObj>() || go->GetComponent<MapMark3D>() ||
        go->GetComponent<citySpotClicker>() || go->GetComponent<AdvertiseBoard>() || go->GetComponent<SaleMachine>();
}

// Grows the box over the enabled colliders of the object and its active children. The box means
// something only once the flag is true. A child that answers taps itself is left out with its
// branch, as it gets its own entry.
void AddColliders(const engine::GameObject* go, engine::Bounds& box, bool& any) {
    for (engine::Collider* c : go->GetComponents<engine::Collider>()) {
        if (!c->enabled()) continue;
        const engine::Bounds b = c->bounds();
        // The first collider replaces the box, otherwise the default box's own position would be
        // included.
        if (!any) box = b;
        box.Encapsulate(b.min());
        box.Encapsulate(b.max());
        any = true;
    }
    for (int32_t i = 0; i < go->childCount(); ++i)
        if (go->GetChild(i)->activeSelf() && !AnswersTaps(go->GetChild(i))) AddColliders(go->GetChild(i), box, any);
}

// Interface branches are skipped here, as Collect covers them.
void WalkScene(const engine::Camera& cam, engine::GameObject* go, nlohmann::ordered_json& out) {
    if (!go->activeInHierarchy() || go->GetComponent<engine::UIRoot>()) return;
    // Masking the layer with 31 keeps the shift within the bits of the culling mask.
    if (AnswersTaps(go) && (cam.cullingMask & (1 << (go->layer() & 31)))) {
        engine::Bounds box;
        bool any = false;
        AddColliders(go, box, any);
        float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
        // An object without an enabled collider starts as not in front, so it skips the loop and
        // gets no entry.
        bool inFront = any;
        for (int i = 0; i < 8 && inFront; ++i) {
            // The three bits of the index pick minimum or maximum per axis: index 5 is maximum x,
            // minimum y, maximum z.
            const engine::Vector3 corner((i & 1) ? box.max().x : box.min().x, (i & 2) ? box.max().y : box.min().y,
                                         (i & 4) ? box.max().z : box.min().z);
            const engine::Vector3 p = cam.WorldToScreenPoint(corner);
            // A corner behind the camera projects to a misleading point, so a single one rules the
            // object out.
            inFront = p.z > 0.0f;
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        const engine::Vector2 screen = engine::UIRoot::ScreenSize();
        // Partial overlap is enough, and the rectangle isn't cut to the screen: x from -20 to 30
        // is reported as x -20, width 50.
        if (inFront && x1 > 0.0f && y1 > 0.0f && x0 < screen.x && y0 < screen.y) {
            nlohmann::ordered_json o;
            o["name"] = go->name();
            o["rect"] = {Tenths(x0), Tenths(y0), Tenths(x1 - x0), Tenths(y1 - y0)};
            o["layer"] = go->layer();
            out.push_back(std::move(o));
        }
    }
    for (int32_t i = 0; i < go->childCount(); ++i) WalkScene(cam, go->GetChild(i), out);
}
}  // namespace

nlohmann::ordered_json WidgetList::SceneObjects() {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    engine::Engine* e = engine::Engine::Current();
    engine::Camera* cam = SceneDrawings::ViewCamera();
    // Without an engine or a camera the result is an empty array, not null.
    if (!e || !cam) return out;
    for (auto* root : e->scene().GetRootGameObjects()) WalkScene(*cam, root, out);
    return out;
}

std::optional<engine::Rect> WidgetList::ScreenRect(engine::GameObject* go) {
    if (!go) return std::nullopt;
    // The collider wins over the widget because it is the area that takes taps.
    if (auto* c = go->GetComponent<engine::BoxCollider>()) return OnScreen(go, c->localRect());
    if (auto* w = go->GetComponent<engine::UIWidget>()) return OnScreen(go, w->localRect());
    return std::nullopt;
}

// Returns the upright box around the four transformed corners, so a rotated widget reports more
// than its own area: a 100 pixel square turned 45 degrees gives about 141 by 141.
engine::Rect WidgetList::OnScreen(const engine::GameObject* go, const engine::Rect& r) {
    auto* root = go->GetComponentInParent<engine::UIRoot>();
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (int corner = 0; corner < 4; ++corner) {
        const float lx = r.x + ((corner & 1) ? r.width : 0.0f);
        const float ly = r.y + ((corner & 2) ? r.height : 0.0f);
        const engine::Vector2 s = ToScreen(root, go->transform()->TransformPoint(engine::Vector3(lx, ly, 0.0f)));
        minX = std::min(minX, s.x);
        minY = std::min(minY, s.y);
        maxX = std::max(maxX, s.x);
        maxY = std::max(maxY, s.y);
    }
    return engine::Rect{minX, minY, maxX - minX, maxY - minY};
}

nlohmann::ordered_json WidgetList::Collect() {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    engine::Engine* e = engine::Engine::Current();
    if (!e) return out;
    // Only a root object that carries the UIRoot itself is walked.
    for (auto* root : e->scene().GetRootGameObjects())
        if (root->GetComponent<engine::UIRoot>()) Walk(root, out);
    return out;
}
