#include "cli/WidgetList.h"

#include "scene/AdvertiseBoard.h"
#include "scene/SaleMachine.h"
#include "scene/SceneDrawings.h"
#include "scene/passengerProcessorObj.h"
#include "screens/map/MapMark3D.h"
#include "screens/map/citySpotClicker.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace {
// Tenths of a pixel: enough to aim at, and the same text on every run.
double Tenths(float v) { return std::round(static_cast<double>(v) * 10.0) / 10.0; }

void Walk(engine::GameObject* go, nlohmann::ordered_json& out) {
    if (!go->activeInHierarchy()) return;
    auto* widget = go->GetComponent<engine::UIWidget>();
    auto* collider = go->GetComponent<engine::BoxCollider>();
    if (widget || collider) {
        if (auto r = WidgetList::ScreenRect(go)) {
            nlohmann::ordered_json w;
            w["path"] = go->Path();
            w["rect"] = {Tenths(r->x), Tenths(r->y), Tenths(r->width), Tenths(r->height)};
            w["tappable"] = collider && collider->isActiveAndEnabled();
            if (auto* label = go->GetComponent<engine::UILabel>()) w["text"] = label->text();
            if (auto* sprite = go->GetComponent<engine::UISprite>()) w["sprite"] = sprite->spriteName;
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

void AddColliders(const engine::GameObject* go, engine::Bounds& box, bool& any) {
    for (engine::Collider* c : go->GetComponents<engine::Collider>()) {
        if (!c->enabled()) continue;
        const engine::Bounds b = c->bounds();
        if (!any) box = b;
        box.Encapsulate(b.min());
        box.Encapsulate(b.max());
        any = true;
    }
    for (int32_t i = 0; i < go->childCount(); ++i)
        if (go->GetChild(i)->activeSelf() && !AnswersTaps(go->GetChild(i))) AddColliders(go->GetChild(i), box, any);
}

void WalkScene(const engine::Camera& cam, engine::GameObject* go, nlohmann::ordered_json& out) {
    if (!go->activeInHierarchy() || go->GetComponent<engine::UIRoot>()) return;
    if (AnswersTaps(go) && (cam.cullingMask & (1 << (go->layer() & 31)))) {
        engine::Bounds box;
        bool any = false;
        AddColliders(go, box, any);
        float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
        bool inFront = any;
        for (int i = 0; i < 8 && inFront; ++i) {
            const engine::Vector3 corner((i & 1) ? box.max().x : box.min().x, (i & 2) ? box.max().y : box.min().y,
                                         (i & 4) ? box.max().z : box.min().z);
            const engine::Vector3 p = cam.WorldToScreenPoint(corner);
            inFront = p.z > 0.0f;
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        const engine::Vector2 screen = engine::UIRoot::ScreenSize();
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
    if (!e || !cam) return out;
    for (auto* root : e->scene().GetRootGameObjects()) WalkScene(*cam, root, out);
    return out;
}

std::optional<engine::Rect> WidgetList::ScreenRect(engine::GameObject* go) {
    if (!go) return std::nullopt;
    engine::Rect r;
    if (auto* c = go->GetComponent<engine::BoxCollider>()) r = c->localRect();
    else if (auto* w = go->GetComponent<engine::UIWidget>()) r = w->localRect();
    else return std::nullopt;
    auto* root = go->GetComponentInParent<engine::UIRoot>();
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (int corner = 0; corner < 4; ++corner) {
        const float lx = r.x + ((corner & 1) ? r.width : 0.0f);
        const float ly = r.y + ((corner & 2) ? r.height : 0.0f);
        const engine::Vector3 world = go->transform()->TransformPoint(engine::Vector3(lx, ly, 0.0f));
        engine::Vector2 s;
        if (root) {
            const engine::Vector3 local = root->transform()->InverseTransformPoint(world);
            s = root->LocalToScreen(engine::Vector2(local.x, local.y));
        } else {
            s = engine::Vector2(world.x, world.y) + engine::UIRoot::ScreenSize() * 0.5f;
        }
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
    for (auto* root : e->scene().GetRootGameObjects())
        if (root->GetComponent<engine::UIRoot>()) Walk(root, out);
    return out;
}
