#include "cli/WidgetList.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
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
            out.push_back(std::move(w));
        }
    }
    for (int32_t i = 0; i < go->childCount(); ++i) Walk(go->GetChild(i), out);
}
}  // namespace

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
