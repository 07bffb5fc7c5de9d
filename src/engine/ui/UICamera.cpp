/*
 * Turns screen points into messages to scene objects. Press, Move and Release make up one touch:
 * Press finds the topmost object and remembers it, Move reports drags to that object, and Release
 * ends the press and decides whether it was a click. RaycastAll does the picking, using colliders,
 * the camera's layer mask and panel clipping, and sorts by depth. The touch is kept in a
 * TouchState belonging to the current engine, while the positions and deltas that handlers can
 * read are members of UICamera. Tap, Drag and TapObject send code-driven input down the same path.
 */
#include "engine/ui/UICamera.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/InputLock.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {
namespace {
struct TouchState {
    // Held by handle because a message handler may destroy any of these objects while the touch
    // goes on.
    Handle<GameObject> hovered, pressed, selected, exclusive;
    bool down = false;
    bool dragging = false;
    bool clickable = false;  // cleared for good once the touch moves past the click threshold
    Vector2 last{0.0f};
    // Told of every click, after the object's own handlers (Tap listens here).
    std::function<void(GameObject*)> onClick;
};
// The touch of the current engine's scene; null without one, where nothing can be hit.
TouchState* T() { return Engine::CurrentOwned<TouchState>(); }

// The world point a screen point is at, in the space of a collider's root.
Vector3 WorldPoint(GameObject* go, Vector2 screen) {
    if (auto* root = go->GetComponentInParent<UIRoot>()) {
        const Vector2 l = root->ScreenToLocal(screen);
        return root->transform()->TransformPoint(Vector3(l, 0.0f));
    }
    // Without a root, world units are pixels counted from the screen's centre: on an 800 by 600
    // screen, (500, 300) becomes (100, 0).
    const Vector2 c = screen - UIRoot::ScreenSize() * 0.5f;
    return Vector3(c, 0.0f);
}

// The first active camera found decides the mask. The fallback of -1 has every bit set, so no
// layer is filtered out.
int32_t Mask() {
    Engine* e = Engine::Current();
    if (!e) return -1;
    std::vector<UICamera*> cams;
    for (auto* r : e->scene().GetRootGameObjects()) r->GetComponentsInChildren<UICamera>(cams);
    for (auto* c : cams)
        if (c->isActiveAndEnabled()) return c->eventReceiverMask;
    return -1;
}

// The depth a hit sorts by: its own widget's, else the lowest of the widgets below it.
int32_t RaycastDepth(GameObject* go) {
    if (auto* w = go->GetComponent<UIWidget>()) return w->depth;
    std::vector<UIWidget*> ws;
    go->GetComponentsInChildren<UIWidget>(ws);
    if (ws.empty()) return 0;
    int32_t d = INT32_MAX;
    for (auto* w : ws) d = std::min(d, w->depth);
    return d;
}

void Notify(GameObject* go, const char* op, const Variant& arg = {}) {
    if (go) go->SendMessage(op, arg);
}

void SetHovered(GameObject* go) {
    TouchState* t = T();
    if (!t) return;
    GameObject* old = t->hovered.Get();
    if (old == go) return;
    // Stored before the messages go out, so a handler that asks for the hovered object already
    // sees the new one.
    t->hovered = go;
    Notify(old, "OnHover", false);
    Notify(go, "OnHover", true);
}

void SetSelected(GameObject* go) {
    TouchState* t = T();
    if (!t) return;
    GameObject* old = t->selected.Get();
    if (old == go) return;
    t->selected = go;
    Notify(old, "OnSelect", false);
    Notify(go, "OnSelect", true);
}
}  // namespace

GameObject* UICamera::hoveredObject() {
    TouchState* t = T();
    return t ? t->hovered.Get() : nullptr;
}
GameObject* UICamera::pressedObject() {
    TouchState* t = T();
    return t ? t->pressed.Get() : nullptr;
}
GameObject* UICamera::selectedObject() {
    TouchState* t = T();
    return t ? t->selected.Get() : nullptr;
}
void UICamera::SetSelectedObject(GameObject* go) { SetSelected(go); }

void InputLock::Set(GameObject* go) {
    if (TouchState* t = T()) t->exclusive = go;
}
GameObject* InputLock::Object() {
    TouchState* t = T();
    return t ? t->exclusive.Get() : nullptr;
}
bool InputLock::Holds(const GameObject* go) {
    const GameObject* lock = Object();
    // Walks up the parents, so a lock on an object covers everything below it. With no lock set,
    // the loop never runs.
    for (; lock && go; go = go->parent())
        if (go == lock) return true;
    return false;
}

std::vector<GameObject*> UICamera::RaycastAll(Vector2 screen) {
    std::vector<GameObject*> out;
    Engine* e = Engine::Current();
    if (!e || !inputEnabled) return out;
    const int32_t mask = Mask();
    struct Hit {
        GameObject* go;
        int32_t panelDepth, widgetDepth;
        std::size_t order;
    };
    std::vector<Hit> hits;
    std::vector<BoxCollider*> colliders;
    for (auto* r : e->scene().GetRootGameObjects()) r->GetComponentsInChildren<BoxCollider>(colliders);
    for (auto* c : colliders) {
        GameObject* go = c->gameObject();
        if (!c->isActiveAndEnabled() || go->IsDestroying()) continue;
        // A layer outside 0 to 31 has no bit in the mask, so it is let through rather than shifted
        // out of range.
        if (go->layer() >= 0 && go->layer() < 32 && !(mask & (1 << go->layer()))) continue;
        const Vector3 p = WorldPoint(go, screen);
        if (!c->Contains(p)) continue;
        UIPanel* panel = go->GetComponentInParent<UIPanel>();
        // The part of a collider that its panel clips away cannot be hit.
        if (panel && !panel->IsVisible(p)) continue;
        hits.push_back({go, panel ? panel->depth : 0, RaycastDepth(go), hits.size()});
    }
    // Topmost first: panel depth decides before widget depth, so a widget at 0 in a panel at 2
    // beats a widget at 99 in a panel at 1. On a full tie, the collider found later wins.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.panelDepth != b.panelDepth) return a.panelDepth > b.panelDepth;
        if (a.widgetDepth != b.widgetDepth) return a.widgetDepth > b.widgetDepth;
        return a.order > b.order;
    });
    // The locked object takes a touch on it before whatever lies above.
    std::stable_partition(hits.begin(), hits.end(), [](const Hit& h) { return InputLock::Holds(h.go); });
    for (auto& h : hits) out.push_back(h.go);
    return out;
}

GameObject* UICamera::Raycast(Vector2 screen) {
    auto all = RaycastAll(screen);
    return all.empty() ? nullptr : all.front();
}

void UICamera::Press(Vector2 screen) {
    TouchState none;  // no engine: a touch that remembers nothing
    TouchState& t = T() ? *T() : none;
    // A press that arrives while another is held first ends the old one at its last point, so that
    // object still gets its closing messages.
    if (t.down) Release(t.last);
    lastEventPosition = screen;
    currentDelta = Vector2(0.0f);
    totalDelta = Vector2(0.0f);
    t.last = screen;
    t.down = true;
    t.dragging = false;
    t.clickable = true;
    GameObject* hit = Raycast(screen);
    SetHovered(hit);
    t.pressed = hit;
    SetSelected(hit);
    Notify(hit, "OnPress", true);
}

void UICamera::Move(Vector2 screen) {
    TouchState none;
    TouchState& t = T() ? *T() : none;
    currentDelta = screen - t.last;
    lastEventPosition = screen;
    t.last = screen;
    // With nothing held, a move only updates the hover.
    if (!t.down) {
        SetHovered(Raycast(screen));
        return;
    }
    totalDelta += currentDelta;
    // totalDelta is the net offset from the press point, not the path length. Reaching the click
    // threshold exactly already rules out a click, whereas a drag starts only beyond its own
    // threshold.
    if (glm::length(totalDelta) >= clickThreshold) t.clickable = false;
    GameObject* pressed = t.pressed.Get();
    if (!pressed) return;
    if (!t.dragging && glm::length(totalDelta) > dragThreshold) {
        t.dragging = true;
        Notify(pressed, "OnDragStart");
    }
    // The handle is read again because OnDragStart may have destroyed the object.
    if (t.dragging && (currentDelta.x != 0.0f || currentDelta.y != 0.0f)) Notify(t.pressed.Get(), "OnDrag");
}

void UICamera::Release(Vector2 screen) {
    ++releaseCount;
    TouchState none;
    TouchState& t = T() ? *T() : none;
    if (!t.down) return;
    // A release at a new point counts as a last move, so the click and drag thresholds take the
    // final position into account.
    if (screen != t.last) Move(screen);
    t.down = false;
    currentDelta = Vector2(0.0f);
    GameObject* pressed = t.pressed.Get();
    if (pressed && t.dragging) Notify(pressed, "OnDragEnd");
    // Looked up afresh after each message, since a handler may have destroyed the object.
    pressed = t.pressed.Get();
    if (pressed) Notify(pressed, "OnPress", false);
    pressed = t.pressed.Get();
    GameObject* over = Raycast(screen);
    // A click needs the pressed object to be still alive and still topmost under the release
    // point.
    const bool click = pressed && over == pressed && t.clickable;
    // The press is cleared before OnClick goes out, so a handler that starts a touch of its own
    // does not have it wiped afterwards.
    t.pressed = nullptr;
    t.dragging = false;
    if (click) {
        Handle<GameObject> h(pressed);
        Notify(pressed, "OnClick");
        if (t.onClick && h) t.onClick(h.Get());
    }
    // Cast again, because the click may have changed what lies under the point.
    SetHovered(Raycast(screen));
}

void UICamera::Scroll(Vector2 screen, float delta) {
    lastEventPosition = screen;
    GameObject* hit = Raycast(screen);
    SetHovered(hit);
    Notify(hit, "OnScroll", delta);
}

GameObject* UICamera::Tap(Vector2 screen) {
    TouchState* t = T();
    if (!t) {
        Press(screen);
        Release(screen);
        return nullptr;
    }
    Handle<GameObject> clicked;
    auto previous = t->onClick;
    // Listens for the click during this one press and release, and still passes it on to the
    // earlier listener. The lambda refers to a local variable, so it has to be taken off again
    // before returning.
    t->onClick = [&clicked, previous](GameObject* go) {
        clicked = go;
        if (previous) previous(go);
    };
    Press(screen);
    Release(screen);
    // The click's handlers may have ended the engine; its touch went with it then.
    if (TouchState* after = T()) after->onClick = previous;
    return clicked.Get();
}

void UICamera::Drag(Vector2 from, Vector2 to, int32_t steps) {
    Press(from);
    const int32_t n = std::max(steps, 1);
    // Each point is worked out from the start, so errors do not add up: (0, 0) to (100, 0) in 4
    // steps visits x = 25, 50, 75 and 100. A step count below 1 is treated as 1.
    for (int32_t i = 1; i <= n; ++i) Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(n)));
    Release(to);
}

std::optional<Vector2> UICamera::ScreenPointOf(GameObject* go) {
    if (!go) return std::nullopt;
    Rect r;
    if (auto* c = go->GetComponent<BoxCollider>()) r = c->localRect();
    else if (auto* w = go->GetComponent<UIWidget>()) r = w->localRect();
    const Vector3 world = go->transform()->TransformPoint(Vector3(r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.0f));
    if (auto* root = go->GetComponentInParent<UIRoot>()) {
        const Vector3 local = root->transform()->InverseTransformPoint(world);
        return root->LocalToScreen(Vector2(local.x, local.y));
    }
    // The reverse of the rootless case in WorldPoint.
    return Vector2(world.x, world.y) + UIRoot::ScreenSize() * 0.5f;
}

void UICamera::ScrollIntoView(GameObject* go) {
    if (!go) return;
    for (GameObject* g = go->parent(); g; g = g->parent()) {
        auto* view = g->GetComponent<UIScrollView>();
        UIPanel* panel = view ? view->panel() : nullptr;
        // A view that is disabled or does not clip is passed over, and the search goes on
        // outwards; only the nearest usable view is scrolled.
        if (!panel || !panel->hasClipping() || !view->enabled()) continue;
        Rect r;
        if (auto* c = go->GetComponent<BoxCollider>()) r = c->localRect();
        else if (auto* w = go->GetComponent<UIWidget>()) r = w->localRect();
        const Vector3 at = panel->transform()->InverseTransformPoint(
            go->transform()->TransformPoint(Vector3(r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.0f)));
        const Rect clip = panel->finalClipRegion();
        // The clip region's x and y are its centre. With a centre of 0 and a height of 200, a
        // point at y = 130 is outside, and delta.y becomes -130 to centre it.
        const bool outX = std::fabs(at.x - clip.x) > clip.width * 0.5f;
        const bool outY = std::fabs(at.y - clip.y) > clip.height * 0.5f;
        Vector3 delta(0.0f);
        if (outX && view->movement != UIScrollView::Movement::Vertical) delta.x = clip.x - at.x;
        if (outY && view->movement != UIScrollView::Movement::Horizontal) delta.y = clip.y - at.y;
        if (delta.x != 0.0f || delta.y != 0.0f) {
            view->MoveRelative(delta);
            // Centring a row at the end of a list takes the list past its bounds; the press's
            // release would pull it back from under the finger, so it is pulled back now.
            if (view->restrictWithinPanel) view->RestrictWithinBounds(delta.x != 0.0f, delta.y != 0.0f);
        }
        return;
    }
}

GameObject* UICamera::TapObject(GameObject* go) {
    if (!go || !go->activeInHierarchy()) {
        Log::Warning("TapObject: {} is not on screen", go ? go->Path() : std::string("nothing"));
        return nullptr;
    }
    // Scrolling comes first because it can move the object, and with it the screen point to tap.
    ScrollIntoView(go);
    auto p = ScreenPointOf(go);
    // The tap goes through a normal raycast, so an object lying above this one takes the click and
    // is the one returned.
    return p ? Tap(*p) : nullptr;
}

GameObject* UICamera::TapPath(std::string_view path) {
    GameObject* go = GameObject::FindInScene(path);
    if (!go) {
        Log::Warning("TapPath: nothing active at {}", path);
        return nullptr;
    }
    return TapObject(go);
}

void UICamera::ResetInput() {
    // Drops the whole touch without sending release messages; the input lock and the click
    // listener go with it.
    if (TouchState* t = T()) *t = TouchState{};
    currentDelta = totalDelta = lastEventPosition = Vector2(0.0f);
}

void UICamera::ReadProps(const PropertyBag& p) { eventReceiverMask = p.GetInt("eventReceiverMask", eventReceiverMask); }

}  // namespace engine
