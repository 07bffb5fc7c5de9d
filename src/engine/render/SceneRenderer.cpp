#include "engine/render/SceneRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureBook.h"
#include "engine/ui/UIRoot.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace engine {
namespace {
// World size of an object drawn by its look alone: a walker, or a box such as a car.
constexpr float kFigureHeight = 1.8f, kFigureWidth = 0.7f, kMarkerSize = 2.0f;
// A collider lower than this is ground-like.
constexpr float kFlatHeight = 0.25f;

// Screen-pixel sizes of a described object's texts.
constexpr int32_t kMinText = 10, kMaxText = 26;

Color Shade(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// The corners of a described rectangle on the ground, turned by its yaw.
void GroundCorners(const SceneDrawing& d, Vector3 (&out)[8]) {
    const float rad = glm::radians(d.yaw), c = std::cos(rad), s = std::sin(rad);
    for (int i = 0; i < 8; ++i) {
        const float lx = (i & 1) ? d.size.x * 0.5f : -d.size.x * 0.5f;
        const float lz = (i & 4) ? d.size.z * 0.5f : -d.size.z * 0.5f;
        // Left-handed, y up: a positive yaw turns +z towards +x.
        out[i] = d.centre + Vector3(lx * c + lz * s, 0.0f, -lx * s + lz * c);
    }
}

// Four world points (a picture's top-left, top-right, bottom-right, bottom-left) on the
// canvas; false when any lies behind the camera.
bool ScreenQuad(const Camera& cam, const Vector3 (&world)[4], int32_t canvasHeight, PixelPoint (&out)[4]) {
    for (int i = 0; i < 4; ++i) {
        const Vector3 s = cam.WorldToScreenPoint(world[i]);
        if (s.z <= 0.0f) return false;
        out[i] = {s.x, static_cast<float>(canvasHeight) - s.y};
    }
    return true;
}

// A picture's far edge is the object's +z side (its forward): its top.
bool TopFaceQuad(const Camera& cam, const Vector3& lo, const Vector3& hi, int32_t canvasHeight, PixelPoint (&out)[4]) {
    const Vector3 w[4] = {{lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z}};
    return ScreenQuad(cam, w, canvasHeight, out);
}

float Distance(const PixelPoint& a, const PixelPoint& b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

PixelRect SceneRenderer::Project(const Camera& cam, const SceneDrawing& d, int32_t canvasHeight) {
    if (d.kind == SceneDrawing::Kind::Figure) {
        const Vector3 foot = cam.WorldToScreenPoint(d.centre);
        const Vector3 head = cam.WorldToScreenPoint(d.centre + Vector3(0.0f, d.size.y, 0.0f));
        const Vector3 side = cam.WorldToScreenPoint(d.centre + cam.transform()->right() * (d.size.x * 0.5f));
        if (foot.z <= 0.0f || head.z <= 0.0f) return {};
        const float h = std::max(std::fabs(head.y - foot.y), static_cast<float>(d.minPixels));
        const float w = std::max(std::fabs(side.x - foot.x) * 2.0f, h * 0.4f);
        ScreenBounds b;
        b.Add(foot.x - w * 0.5f, foot.y);
        b.Add(foot.x + w * 0.5f, foot.y + h);
        return b.ToPixels(canvasHeight, 1);
    }
    Vector3 corners[8];
    GroundCorners(d, corners);
    return Project(cam, corners, canvasHeight);
}

Camera* SceneRenderer::ViewCamera() const {
    Camera* cam = camera ? camera() : nullptr;
    if (!cam) cam = Camera::main();
    return cam && cam->gameObject()->activeInHierarchy() ? cam : nullptr;
}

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

void SceneRenderer::Collect(const Camera& cam, GameObject* go, int32_t canvasHeight, std::vector<Item>& out,
                            bool describedOnly) {
    if (!go->activeSelf() || go->GetComponent<UIRoot>()) return;
    const bool seen = (cam.cullingMask & (1 << (go->layer() & 31))) != 0;
    const Vector3& camPos = camPos_;
    if (seen && describe) {
        SceneDrawing d;
        if (describe(go, d)) {
            const PixelRect rect = Project(cam, d, canvasHeight);
            const bool drawChildren = d.drawChildren;
            // A figure stands for its whole object (a walker and its bones): nothing under it is looked at.
            const bool whole = d.kind == SceneDrawing::Kind::Figure && !drawChildren;
            if (!rect.empty()) {
                const int32_t tier = d.kind == SceneDrawing::Kind::Marker ? 2
                    : d.kind == SceneDrawing::Kind::Ground && !d.raised   ? 0
                                                                          : 1;
                drawings_.push_back(std::move(d));
                Item item{tier, glm::length(drawings_.back().centre - camPos), rect, drawings_.back().look, {},
                          go,   static_cast<int32_t>(drawings_.size()) - 1};
                const SceneDrawing& kept = drawings_.back();
                item.footprint = std::fabs(kept.size.x * kept.size.z);
                if (kept.kind == SceneDrawing::Kind::Ground && !kept.picture.empty()) {
                    Vector3 c[8];
                    GroundCorners(kept, c);
                    const Vector3 w[4] = {c[4], c[5], c[1], c[0]};
                    item.hasQuad = ScreenQuad(cam, w, canvasHeight, item.quad);
                }
                out.push_back(std::move(item));
            }
            if (whole) return;
            for (int32_t i = 0; i < go->childCount(); ++i)
                Collect(cam, go->GetChild(i), canvasHeight, out, !drawChildren);
            return;
        }
    }
    if (describedOnly) {
        for (int32_t i = 0; i < go->childCount(); ++i) Collect(cam, go->GetChild(i), canvasHeight, out, true);
        return;
    }
    std::optional<Look> look = looks_.Scene(go->name());
    if (seen && !(look && look->shape == Look::Shape::Hidden)) {
        bool drawn = false;
        for (Collider* c : go->GetComponents<Collider>()) {
            if (!c->enabled()) continue;
            const Bounds b = c->bounds();
            Item item{b.size().y < kFlatHeight ? 0 : 1,
                      glm::length(b.center - camPos),
                      Project(cam, b.min(), b.max(), canvasHeight),
                      {},
                      {},
                      go};
            item.footprint = b.size().x * b.size().z;
            if (look) item.look = *look;
            else {
                // A collider without a look of its own takes its owner's name colour.
                const GameObject* named = go->parent() && go->parent()->parent() ? go->parent() : go;
                item.look.fill = LookTable::ColorOf(named->name());
                item.look.outline = Shade(item.look.fill, 0.6f);
            }
            if (captionOf && item.tier == 1) item.caption = captionOf(go);
            if (!item.look.picture.empty()) item.hasQuad = TopFaceQuad(cam, b.min(), b.max(), canvasHeight, item.quad);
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
            Item item{sy < kFlatHeight ? 0 : 1,
                      glm::length(t->position() - camPos),
                      Project(cam, corners, canvasHeight),
                      *look,
                      {},
                      go};
            item.footprint = glm::length(corners[1] - corners[0]) * glm::length(corners[4] - corners[0]);
            if (!look->picture.empty()) {
                // The box's top face, turned with the object: corners 6, 7, 3, 2 are far-left, far-right,
                // near-right, near-left.
                const Vector3 top[4] = {corners[6], corners[7], corners[3], corners[2]};
                item.hasQuad = ScreenQuad(cam, top, canvasHeight, item.quad);
            }
            if (!item.rect.empty()) out.push_back(item);
        }
    }
    for (int32_t i = 0; i < go->childCount(); ++i) Collect(cam, go->GetChild(i), canvasHeight, out);
}

const CoverageMask& SceneRenderer::TextMask(const std::string& text, int32_t size) {
    auto key = std::make_pair(text, size);
    auto it = captions_.find(key);
    if (it == captions_.end()) it = captions_.emplace(key, glyphs_->Render(text, size)).first;
    return it->second;
}

int32_t SceneRenderer::FitSize(const std::string& text, int32_t size, int32_t width) {
    if (!glyphs_ || text.empty()) return size;
    while (size > kMinText && TextMask(text, size).width > width) --size;
    return size;
}

PixelRect SceneRenderer::DrawText(Canvas& canvas, const std::string& text, int32_t size, int32_t cx, int32_t cy,
                                  const Color& c, bool shadow, const PixelRect* within, const Color* backing) {
    if (text.empty() || !glyphs_) return {};
    const CoverageMask& m = TextMask(text, size);
    const int32_t x = cx - m.width / 2, y = cy - m.height / 2;
    const PixelRect all = within ? within->Intersect(canvas.bounds()) : canvas.bounds();
    PixelRect printed{x, y, m.width + (shadow ? 1 : 0), m.height + (shadow ? 1 : 0)};
    if (backing) {
        const int32_t pad = std::max(2, size / 5);
        printed = {x - pad, y - pad / 2, m.width + 2 * pad, m.height + pad};
        canvas.FillRect(printed, *backing, all);
    }
    if (shadow) canvas.DrawMask(x + 1, y + 1, m, Color(0, 0, 0, 0.7f), all);
    canvas.DrawMask(x, y, m, c, all);
    return printed.Intersect(all);
}

const Picture* SceneRenderer::GroundPicture(const std::string& name, const PixelPoint (&q)[4]) {
    const std::optional<PictureBook::Info> info = pictures->Describe(name);
    if (!info) return nullptr;
    // Decoded at about the size it covers, its own aspect kept, so neither side is short of pixels.
    constexpr float kMaxSide = 2048.0f;
    float w = std::max(Distance(q[0], q[1]), Distance(q[3], q[2]));
    float h = std::max(Distance(q[0], q[3]), Distance(q[1], q[2]));
    if (info->width > 0 && info->height > 0) {
        const float k = std::max(w / info->width, h / info->height);
        w = info->width * k;
        h = info->height * k;
    }
    const float fit = std::min(1.0f, kMaxSide / std::max({w, h, 1.0f}));
    return pictures->Get(name, std::max(1, static_cast<int32_t>(std::lround(w * fit))),
                         std::max(1, static_cast<int32_t>(std::lround(h * fit))));
}

void SceneRenderer::LayOneStill() {
    // On a frame that drew the ground again whole from its picture, one picture drawn straight
    // while it moved and still now is laid and kept, so the next redraw of the ground finds it.
    const auto still = std::find_if(laid_.begin(), laid_.end(), [](const Laid& l) { return l.direct && l.ground; });
    if (still == laid_.end() || !pictures) return;
    const Picture* p = GroundPicture(still->name, still->quad);
    if (!p) return;
    still->pixels = Canvas::LayOnQuad(*p, still->quad, Color(still->light, still->light, still->light, 1.0f),
                                      {0, 0, still->canvasW, still->canvasH}, still->at);
    still->direct = false;
}

bool SceneRenderer::DrawGroundPicture(Canvas& canvas, const std::string& name, const Item& item, float light) {
    if (!pictures || name.empty() || !item.hasQuad) return false;
    // Laid once where it lies and drawn again from there while it stays put: most of the
    // ground keeps still between frames, and laying a picture through the perspective is
    // the dearest drawing there is.
    const auto same = [&](const Laid& l) {
        return l.object == item.object && l.name == name && l.light == light && l.canvasW == canvas.width() &&
            l.canvasH == canvas.height() &&
            std::equal(std::begin(l.quad), std::end(l.quad), std::begin(item.quad),
                       [](const PixelPoint& a, const PixelPoint& b) { return a.x == b.x && a.y == b.y; });
    };
    auto found = std::find_if(laid_.begin(), laid_.end(), same);
    if (found != laid_.end() && !found->direct) {
        found->used = true;
        if (!found->at.empty()) canvas.DrawPicture(found->pixels, found->at, 0, Color::White(), canvas.bounds());
        return true;
    }
    const PixelPoint(&q)[4] = item.quad;
    const Picture* p = GroundPicture(name, q);
    if (!p) return false;
    const Color tint(light, light, light, 1.0f);
    // Moved since the last frame (the camera or the thing itself): likely to move again, so it
    // is drawn straight through the camera and nothing is kept; once it stays put it is laid and kept.
    if (found == laid_.end()) {
        const auto moved = std::find_if(laid_.begin(), laid_.end(), [&](const Laid& l) {
            return !l.used && l.object == item.object && l.name == name;
        });
        if (moved != laid_.end()) {
            canvas.DrawPictureOnQuad(*p, q, tint, canvas.bounds());
            std::copy(std::begin(q), std::end(q), std::begin(moved->quad));
            moved->light = light;
            moved->canvasW = canvas.width();
            moved->canvasH = canvas.height();
            moved->at = {};
            moved->pixels = {};
            moved->used = true;
            moved->ground = item.tier == 0;
            moved->direct = true;
            return true;
        }
    } else {
        laid_.erase(found);
    }
    Laid l{item.object, name,          {q[0], q[1], q[2], q[3]}, light, canvas.width(), canvas.height(), {}, {},
           true,        item.tier == 0};
    l.pixels = Canvas::LayOnQuad(*p, q, tint, canvas.bounds(), l.at);
    if (!l.at.empty()) canvas.DrawPicture(l.pixels, l.at, 0, Color::White(), canvas.bounds());
    laid_.push_back(std::move(l));
    return true;
}

bool SceneRenderer::DrawDescribed(Canvas& canvas, const Item& item, float light, Drawn* shown) {
    const SceneDrawing& d = drawings_[static_cast<size_t>(item.drawing)];
    const PixelRect all = canvas.bounds();
    const PixelRect& r = item.rect;
    const float shade = d.kind == SceneDrawing::Kind::Marker ? 1.0f : light;
    const Color fill = Shade(d.look.fill, shade);
    const std::optional<Color> outline =
        d.look.outline ? std::optional<Color>(Shade(*d.look.outline, shade)) : std::nullopt;
    bool pictured = false;
    if (d.glow) {
        const int32_t g = std::max(3, r.h / 6);
        canvas.FillEllipse({r.x - g, r.y - g, r.w + 2 * g, r.h + 2 * g}, *d.glow, all);
    }
    switch (d.kind) {
        case SceneDrawing::Kind::Figure: {
            // A head over a body, outlined so that a crowd still reads as people.
            const int32_t head = std::max(3, r.h * 2 / 5);
            const int32_t hw = std::min(head, r.w);
            const Color edge = outline ? *outline : Shade(fill, 0.45f);
            canvas.FillEllipse({r.x + (r.w - hw) / 2 - 1, r.y - 1, hw + 2, head + 2}, edge, all);
            canvas.FillRect({r.x - 1, r.y + head - 1, r.w + 2, r.h - head + 2}, edge, all);
            canvas.FillEllipse({r.x + (r.w - hw) / 2, r.y, hw, head}, Shade(Color(1.0f, 0.85f, 0.7f), shade), all);
            if (d.look.shape == Look::Shape::Ellipse) canvas.FillEllipse({r.x, r.y + head, r.w, r.h - head}, fill, all);
            else canvas.FillRect({r.x, r.y + head, r.w, r.h - head}, fill, all);
            return false;
        }
        case SceneDrawing::Kind::Ground:
        case SceneDrawing::Kind::Marker: {
            if (d.kind == SceneDrawing::Kind::Ground && DrawGroundPicture(canvas, d.picture, item, shade)) {
                pictured = true;
            } else if (d.look.shape != Look::Shape::Hidden) {
                if (d.look.shape == Look::Shape::Ellipse) canvas.FillEllipse(r, fill, all);
                else canvas.FillRect(r, fill, all);
                if (outline) canvas.StrokeRect(r, *outline, std::max(1, std::min(r.w, r.h) / 24), all);
            }
            break;
        }
    }
    if (d.progress >= 0.0f) {
        const int32_t h = std::max(3, r.h / 6);
        const PixelRect bar{r.x + 2, r.y + r.h - h - 2, r.w - 4, h};
        canvas.FillRect(bar, Color(0, 0, 0, 0.45f), all);
        canvas.FillRect(
            {bar.x, bar.y, static_cast<int32_t>(static_cast<float>(bar.w) * std::min(d.progress, 1.0f)), bar.h},
            Color(0.3f, 0.85f, 0.35f, 1.0f), all);
    }
    int32_t textRight = r.x + r.w;
    if (!d.icon.empty()) {
        const int32_t s = std::max(6, r.h * 3 / 5);
        const PixelRect icon{r.x + r.w - s - r.h / 5, r.y + (r.h - s) / 2, s, s};
        const Picture* p = pictures ? pictures->Get(d.icon, s, s) : nullptr;
        if (p && p->width > 0 && p->height > 0) {
            // The picture's own aspect, centred in the icon's place.
            PixelRect fit = icon;
            if (p->width >= p->height) fit.h = std::max(1, s * p->height / p->width);
            else fit.w = std::max(1, s * p->width / p->height);
            fit.x += (s - fit.w) / 2;
            fit.y += (s - fit.h) / 2;
            canvas.DrawPicture(*p, fit, 0, Color(shade, shade, shade, 1.0f), all);
        } else {
            canvas.FillEllipse(icon, Shade(d.iconLook.fill, shade), all);
            if (d.iconLook.outline) canvas.StrokeRect(icon, Shade(*d.iconLook.outline, shade), 1, all);
        }
        textRight = icon.x;
    }
    if (!d.caption.empty()) {
        const bool marker = d.kind == SceneDrawing::Kind::Marker;
        std::vector<std::string> lines;
        for (size_t at = 0; at <= d.caption.size();) {
            const size_t end = std::min(d.caption.find('\n', at), d.caption.size());
            if (end > at) lines.push_back(d.caption.substr(at, end - at));
            at = end + 1;
        }
        // A floor's text (a zone's name, a facility's) lies on the part of it in the window: a
        // zone wider than the window keeps its name in view, not at its middle beyond the edge.
        int32_t left = r.x, right = textRight, top = r.y;
        if (!marker) {
            left = std::max(left, all.x);
            right = std::min(right, all.x + all.w);
            top = std::max(top, all.y);
        }
        // The text shrinks to fit beside the icon or across the floor; past the least size it
        // runs over the edges whole rather than be cut.
        int32_t size = marker ? std::clamp(r.h / 2, kMinText, kMaxText) : std::clamp(r.h / 4, kMinText, 20);
        for (const std::string& line : lines) size = FitSize(line, size, right - left - (marker ? 8 : 4));
        const int32_t step = size + 3;
        const int32_t rows = static_cast<int32_t>(lines.size());
        int32_t cy =
            marker ? r.y + r.h / 2 - (d.progress >= 0.0f ? r.h / 10 : 0) - (rows - 1) * step / 2 : top + size / 2 + 2;
        // Where a button stands over it, a floor's text moves along the floor, or to its lower
        // edge, to where the button leaves it clear.
        std::optional<int32_t> blockX;
        if (!marker && glyphs_ && !clear_.empty()) {
            const int32_t pad = std::max(2, size / 5);
            int32_t wide = 0, high = 0;
            for (const std::string& line : lines) {
                const CoverageMask& m = TextMask(line, size);
                wide = std::max(wide, m.width + 2 * pad);
                high = std::max(high, m.height);
            }
            // From the first line's strip to the last one's, as DrawText lays them.
            const int32_t firstTop = cy - high / 2 - pad / 2;
            const int32_t tall = (rows - 1) * step + high + pad + 1;
            const int32_t bottom = std::min(r.y + r.h, all.y + all.h);
            const int32_t mid = right - left >= wide ? std::clamp((left + right) / 2, left + wide / 2, right - wide / 2)
                                                     : (left + right) / 2;
            std::vector<int32_t> xs{mid};
            for (const PixelRect& c : clear_) {
                xs.push_back(c.x - wide / 2 - 1);
                xs.push_back(c.x + c.w + wide - wide / 2 + 1);
            }
            std::stable_sort(xs.begin(), xs.end(),
                             [mid](int32_t a, int32_t b) { return std::abs(a - mid) < std::abs(b - mid); });
            // On the floor's upper edge, its lower one, just under it, just over it.
            std::vector<int32_t> ys{firstTop};
            if (bottom - tall - 2 > firstTop) ys.push_back(bottom - tall - 2);
            ys.push_back(bottom + 2);
            ys.push_back(std::max(r.y, all.y) - tall - 2);
            bool placed = false;
            for (const int32_t y : ys) {
                for (const int32_t x : xs) {
                    if (x < left || x > right) continue;
                    const PixelRect block{x - wide / 2, y, wide, tall};
                    if (std::none_of(clear_.begin(), clear_.end(),
                                     [&](const PixelRect& c) { return !c.Intersect(block).empty(); })) {
                        blockX = x;
                        cy += y - firstTop;
                        placed = true;
                        break;
                    }
                }
                if (placed) break;
            }
        }
        // On a picture the text gets a dark strip of its own, so it reads over any part of it.
        const Color strip(0.05f, 0.07f, 0.12f, 0.6f);
        for (const std::string& line : lines) {
            int32_t cx = blockX ? *blockX : (left + right) / 2;
            if (!marker && glyphs_ && !blockX) {
                // Whole inside the window's part of the floor where it fits there.
                const int32_t half = TextMask(line, size).width / 2 + std::max(2, size / 5);
                if (right - left >= 2 * half) cx = std::clamp(cx, left + half, right - half);
            }
            const PixelRect at =
                DrawText(canvas, line, size, cx, cy, d.captionColor, !marker, nullptr, pictured ? &strip : nullptr);
            if (shown && !at.empty()) shown->captions.push_back(at);
            cy += step;
        }
    }
    if (!d.badge.empty()) {
        const int32_t s = std::clamp(std::min(r.w, r.h) / 3, 14, 30);
        const PixelRect disc{r.x + r.w - s + s / 4, r.y - s / 4, s, s};
        canvas.FillEllipse(disc, Color(0.15f, 0.2f, 0.35f, 1.0f), all);
        canvas.FillEllipse({disc.x + 2, disc.y + 2, disc.w - 4, disc.h - 4}, Color(0.98f, 0.8f, 0.2f, 1.0f), all);
        DrawText(canvas, d.badge, std::max(kMinText, s * 2 / 3), disc.x + s / 2, disc.y + s / 2,
                 Color(0.1f, 0.1f, 0.1f, 1.0f), false);
    }
    return pictured;
}

bool SceneRenderer::DrawItem(Canvas& canvas, Item& i, float light) {
    const PixelRect all = canvas.bounds();
    // Nothing of an object well outside the window shows (a badge or a text over its edge
    // reaches this far at most): its picture is neither decoded nor laid.
    constexpr int32_t kReach = 64;
    if (i.rect.Intersect({all.x - kReach, all.y - kReach, all.w + 2 * kReach, all.h + 2 * kReach}).empty())
        return false;
    Drawn* shown = nullptr;
    if (!i.rect.Intersect(all).empty()) {
        drawn_.push_back({i.object,
                          i.rect,
                          i.drawing >= 0 ? drawings_[static_cast<size_t>(i.drawing)].kind
                                         : (i.look.shape == Look::Shape::Figure ? SceneDrawing::Kind::Figure
                                                                                : SceneDrawing::Kind::Ground),
                          i.drawing >= 0,
                          false,
                          {},
                          {}});
        shown = &drawn_.back();
    }
    auto pictured = [&](const std::string& picture) {
        if (shown) {
            shown->pictured = true;
            shown->picture = picture;
        }
        return true;
    };
    if (i.drawing >= 0) {
        if (DrawDescribed(canvas, i, light, shown)) return pictured(drawings_[static_cast<size_t>(i.drawing)].picture);
        return false;
    }
    i.look.fill = Shade(i.look.fill, light);
    if (i.look.outline) i.look.outline = Shade(*i.look.outline, light);
    const bool fromPicture = DrawGroundPicture(canvas, i.look.picture, i, light);
    if (fromPicture) {
        pictured(i.look.picture);
    } else if (i.look.shape == Look::Shape::Figure) {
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
    if (!i.caption.empty())
        DrawText(canvas, i.caption, std::clamp(i.rect.h / 2, 8, 24), i.rect.x + i.rect.w / 2, i.rect.y + i.rect.h / 2,
                 Color::White(), true);
    return fromPicture;
}

void SceneRenderer::Draw(Canvas& canvas) {
    const float light = daylight ? std::clamp(daylight(), 0.0f, 1.0f) : 1.0f;
    items_.clear();
    drawings_.clear();
    drawn_.clear();
    Engine* eng = Engine::Current();
    Camera* cam = ViewCamera();
    if (!eng || !cam) {
        canvas.Clear(Shade(sky, light));
        groundKeys_.clear();
        prefixItems_ = 0;
        return;
    }
    if (captions_.size() > 512) captions_.clear();
    clear_.clear();
    if (keepClear) keepClear(canvas.height(), clear_);
    for (Laid& l : laid_) l.used = false;
    camPos_ = cam->transform()->position();
    for (GameObject* root : eng->scene().GetRootGameObjects()) Collect(*cam, root, canvas.height(), items_);
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.tier != b.tier) return a.tier < b.tier;
        if (a.tier == 0 && a.footprint != b.footprint) return a.footprint > b.footprint;
        return a.distance > b.distance;
    });
    // The ground (everything flat, drawn first) mostly keeps still while walkers and aeroplanes
    // move over it: drawn once, it is drawn again from its picture until any of it changes.
    const auto groundEnd = std::find_if(items_.begin(), items_.end(), [](const Item& i) { return i.tier != 0; });
    std::vector<GroundKey> keys;
    keys.reserve(static_cast<size_t>(groundEnd - items_.begin()));
    for (auto it = items_.begin(); it != groundEnd; ++it) {
        GroundKey& k = keys.emplace_back();
        k.object = it->object;
        k.rect = it->rect;
        k.look = it->look;
        k.caption = it->caption;
        k.hasQuad = it->hasQuad;
        std::copy(std::begin(it->quad), std::end(it->quad), std::begin(k.quad));
        if (it->drawing >= 0) k.drawing = drawings_[static_cast<size_t>(it->drawing)];
    }
    const bool sameSetting = light == groundLight_ && pictures == groundPictures_ && clear_ == groundClear_ &&
        ground_.width() == canvas.width() && ground_.height() == canvas.height();
    // How many of the ground's items, from the first, are as the last frame drew them.
    size_t same = 0;
    while (sameSetting && same < keys.size() && same < groundKeys_.size() && keys[same] == groundKeys_[same]) ++same;
    if (sameSetting && same == keys.size() && keys.size() == groundKeys_.size()) {
        canvas = ground_;
        drawn_ = groundDrawn_;
        for (Laid& l : laid_) l.used = l.used || l.ground;
        LayOneStill();
    } else {
        // One changed item (a desk's bar filling as it serves) redraws the ground from where it
        // lies in the order, over the picture of what lies before it, kept from an earlier frame.
        size_t from = 0;
        if (sameSetting && prefixItems_ > 0 && prefixItems_ <= same) {
            canvas = prefix_;
            drawn_.assign(groundDrawn_.begin(), groundDrawn_.begin() + static_cast<std::ptrdiff_t>(prefixDrawn_));
            from = prefixItems_;
            for (Laid& l : laid_) l.used = l.used || l.ground;
        } else {
            canvas.Clear(Shade(sky, light));
            prefixItems_ = 0;
        }
        for (size_t i = from; items_.begin() + static_cast<std::ptrdiff_t>(i) != groundEnd; ++i) {
            if (from == 0 && i == same && i > 0) {
                prefix_ = canvas;
                prefixItems_ = i;
                prefixDrawn_ = drawn_.size();
            }
            DrawItem(canvas, items_[i], light);
        }
        ground_ = canvas;
        groundDrawn_ = drawn_;
        groundKeys_ = std::move(keys);
        groundLight_ = light;
        groundPictures_ = pictures;
        groundClear_ = clear_;
    }
    for (auto it = groundEnd; it != items_.end(); ++it) DrawItem(canvas, *it, light);
    // What did not show this frame has moved or gone.
    laid_.erase(std::remove_if(laid_.begin(), laid_.end(), [](const Laid& l) { return !l.used; }), laid_.end());
}

}  // namespace engine
