#include "engine/render/SceneRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIRoot.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// World size of an object drawn by its look alone: a walker, or a box such as a car.
constexpr float kFigureHeight = 1.8f, kFigureWidth = 0.7f, kMarkerSize = 2.0f;
// A collider lower than this is ground-like.
constexpr float kFlatHeight = 0.25f;

Color Shade(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
}  // namespace

PixelRect SceneRenderer::Project(const Camera& cam, const Vector3& lo, const Vector3& hi, int32_t canvasHeight) {
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i)
        corners[i] = Vector3((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
    return Project(cam, corners, canvasHeight);
}

PixelRect SceneRenderer::Project(const Camera& cam, const Vector3 (&corners)[8], int32_t canvasHeight) {
    ScreenBounds b;
    for (const Vector3& p : corners) {
        const Vector3 s = cam.WorldToScreenPoint(p);
        if (s.z <= 0.0f) return {};
        b.Add(s.x, s.y);
    }
    return b.ToPixels(canvasHeight, 1);
}

void SceneRenderer::Collect(const Camera& cam, GameObject* go, int32_t canvasHeight, std::vector<Item>& out) const {
    if (!go->activeSelf() || go->GetComponent<UIRoot>()) return;
    const bool seen = (cam.cullingMask & (1 << (go->layer() & 31))) != 0;
    std::optional<Look> look = looks_.Scene(go->name());
    const Vector3 camPos = cam.transform()->position();
    if (seen && !(look && look->shape == Look::Shape::Hidden)) {
        bool drawn = false;
        for (Collider* c : go->GetComponents<Collider>()) {
            if (!c->enabled()) continue;
            const Bounds b = c->bounds();
            Item item{b.size().y < kFlatHeight,
                      glm::length(b.center - camPos),
                      Project(cam, b.min(), b.max(), canvasHeight),
                      {},
                      {}};
            if (look) item.look = *look;
            else {
                // A collider without a look of its own takes its owner's name colour.
                const GameObject* named = go->parent() && go->parent()->parent() ? go->parent() : go;
                item.look.fill = LookTable::ColorOf(named->name());
                item.look.outline = Shade(item.look.fill, 0.6f);
            }
            if (captionOf && !item.flat) item.caption = captionOf(go);
            if (!item.rect.empty()) out.push_back(item);
            drawn = true;
        }
        if (!drawn && look) {
            // A box standing on the object's origin, turned and scaled with it.
            const bool figure = look->shape == Look::Shape::Figure;
            const float sx = look->size[0] > 0 ? look->size[0] : (figure ? kFigureWidth : kMarkerSize);
            const float sy = look->size[1] > 0 ? look->size[1] : (figure ? kFigureHeight : kMarkerSize * 0.5f);
            const float sz = look->size[2] > 0 ? look->size[2] : sx;
            const Transform* t = go->transform();
            Vector3 corners[8];
            for (int i = 0; i < 8; ++i)
                corners[i] = t->TransformPoint(
                    Vector3((i & 1) ? sx * 0.5f : -sx * 0.5f, (i & 2) ? sy : 0.0f, (i & 4) ? sz * 0.5f : -sz * 0.5f));
            Item item{false, glm::length(t->position() - camPos), Project(cam, corners, canvasHeight), *look, {}};
            if (!item.rect.empty()) out.push_back(item);
        }
    }
    for (int32_t i = 0; i < go->childCount(); ++i) Collect(cam, go->GetChild(i), canvasHeight, out);
}

void SceneRenderer::Draw(Canvas& canvas) {
    const float light = daylight ? std::clamp(daylight(), 0.0f, 1.0f) : 1.0f;
    canvas.Clear(Shade(sky, light));
    Engine* eng = Engine::Current();
    Camera* cam = Camera::main();
    if (!eng || !cam || !cam->gameObject()->activeInHierarchy()) return;
    items_.clear();
    if (captions_.size() > 512) captions_.clear();
    for (GameObject* root : eng->scene().GetRootGameObjects()) Collect(*cam, root, canvas.height(), items_);
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.flat != b.flat) return a.flat;
        return a.distance > b.distance;
    });
    const PixelRect all = canvas.bounds();
    for (Item& i : items_) {
        i.look.fill = Shade(i.look.fill, light);
        if (i.look.outline) i.look.outline = Shade(*i.look.outline, light);
        if (i.look.shape == Look::Shape::Figure) {
            // A head over a body.
            const int32_t head = std::max(2, i.rect.h / 3);
            canvas.FillEllipse({i.rect.x + (i.rect.w - head) / 2, i.rect.y, head, head}, Shade(i.look.fill, 1.1f), all);
            canvas.FillRect({i.rect.x, i.rect.y + head, i.rect.w, i.rect.h - head}, i.look.fill, all);
        } else if (i.look.shape == Look::Shape::Ellipse) {
            canvas.FillEllipse(i.rect, i.look.fill, all);
        } else {
            canvas.FillRect(i.rect, i.look.fill, all);
            if (i.look.outline) canvas.StrokeRect(i.rect, *i.look.outline, 1, all);
        }
        if (!i.caption.empty() && glyphs_) {
            const int32_t size = std::clamp(i.rect.h / 2, 8, 24);
            auto key = std::make_pair(i.caption, size);
            auto it = captions_.find(key);
            if (it == captions_.end()) it = captions_.emplace(key, glyphs_->Render(i.caption, size)).first;
            const CoverageMask& m = it->second;
            const int32_t x = i.rect.x + (i.rect.w - m.width) / 2, y = i.rect.y + (i.rect.h - m.height) / 2;
            canvas.DrawMask(x + 1, y + 1, m, Color(0, 0, 0, 0.7f), all);
            canvas.DrawMask(x, y, m, Color::White(), all);
        }
    }
}

}  // namespace engine
