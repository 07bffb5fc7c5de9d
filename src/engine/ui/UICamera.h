#pragma once
// Touches for the widget trees. The object under a screen point is the one
// whose active box collider contains it, within every clipping panel above,
// with the highest panel depth, then the highest widget depth (later in the
// tree on a tie). Events reach it as named operations: "OnHover" (bool),
// "OnPress" (bool), "OnSelect" (bool), "OnDragStart", "OnDrag" (the move in
// UICamera::currentDelta), "OnDragEnd", "OnScroll" (float) and "OnClick",
// sent when a touch is released over the collider it pressed and never moved
// the click threshold away from where it went down.
//
// Screen points are pixels from the bottom-left corner, y up. Tests and
// scripts press what a player would press: Tap at a point, or TapObject and
// TapPath at the centre of an object's collider, which reaches whatever lies
// on top there (a blocker takes the touch, as it would a player's).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class BoxCollider;

class UICamera : public Component {
public:
    // Layers whose colliders take touches (bit per layer), on the first enabled camera.
    int32_t eventReceiverMask = -1;

    // Touch input on or off (a modal switch); off, nothing is hit.
    static constexpr bool& inputEnabled = runtime.pointer.inputEnabled;
    // Screen pixels a touch may move and still click; and before a drag starts.
    static inline const float clickThreshold = 40.0f;
    static inline const float dragThreshold = 40.0f;

    // The event being sent: its screen position and move since the last one.
    static constexpr Vector2& lastEventPosition = runtime.pointer.lastEventPosition;
    static constexpr Vector2& currentDelta = runtime.pointer.currentDelta;
    static constexpr Vector2& totalDelta = runtime.pointer.totalDelta;
    static GameObject* hoveredObject();
    static GameObject* pressedObject();
    static GameObject* selectedObject();
    // Selects an object by code (null clears): "OnSelect" false to the old one, true to the new.
    static void SetSelectedObject(GameObject* go);

    // Hits under a point, best first; the first is the object a touch there reaches.
    static std::vector<GameObject*> RaycastAll(Vector2 screen);
    static GameObject* Raycast(Vector2 screen);

    // A touch going down, moving, and coming up.
    static void Press(Vector2 screen);
    static void Move(Vector2 screen);
    static void Release(Vector2 screen);
    // Touches released so far; a component compares it to see a release in this frame.
    static constexpr int64_t& releaseCount = runtime.pointer.releaseCount;
    static void Scroll(Vector2 screen, float delta);
    // Press and release at one point; the object clicked, or null.
    static GameObject* Tap(Vector2 screen);
    // A press dragged from one point to another in `steps` moves, then released.
    static void Drag(Vector2 from, Vector2 to, int32_t steps = 4);

    // The screen point at the centre of an object's collider (or widget).
    static std::optional<Vector2> ScreenPointOf(GameObject* go);
    // An object that its clipping scroll view holds out of sight is scrolled to the middle of
    // the view's window, as a player drags the list to reach it; one in sight stays.
    static void ScrollIntoView(GameObject* go);
    // Taps the centre of an active object, scrolled into sight first; what was clicked (maybe
    // a blocker above it), or null.
    static GameObject* TapObject(GameObject* go);
    // The same by scene path ("UIRoot/LoginUI(Clone)/content/btn").
    static GameObject* TapPath(std::string_view path);

    // Forgets the touch state (between tests, or when the scene changes).
    static void ResetInput();

    void ReadProps(const PropertyBag& p) override;
};

}  // namespace engine
