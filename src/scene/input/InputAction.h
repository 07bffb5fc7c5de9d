/*
 * Defines the records that carry gestures from InputManager through the action queue to the
 * listeners. Each subclass fixes its id in its constructor, and handlers switch on that id before
 * they cast the base reference down, so id and type must stay paired. Listeners get the queued
 * record itself by reference, so a flag set by one is seen by the dispatch loop.
 */
#pragma once
// One gesture event of the input pipeline. Positions are screen pixels as the
// engine reports them, deltas pixels, times seconds. The action records are
// small and always made together, so they share this header.
#include "engine/core/Transform.h"

#include <cstdint>

// Plain integers, so they fit InputAction::id and switch labels directly; two ids must not share a
// value. IA_NONE is what the operation managers' lastInputActionID starts from.
struct InputActionID {
    static constexpr int32_t IA_NONE = 0;
    static constexpr int32_t IA_ONEPOINT_CLICK = 1;
    static constexpr int32_t IA_ONEPOINT_DOUBLECLICK = 2;
    static constexpr int32_t IA_ONEPOINT_DRAG = 3;
    static constexpr int32_t IA_ONEPOINT_DRAG_EXIT = 4;
    static constexpr int32_t IA_ONEPOINT_PRESS = 5;
    static constexpr int32_t IA_TWOPOINT_CLICK = 10;
    static constexpr int32_t IA_TWOPOINT_DOUBLECLICK = 11;
    static constexpr int32_t IA_TWOPOINT_DRAG = 12;
    static constexpr int32_t IA_TWOPOINT_DRAG_EXIT = 13;
    static constexpr int32_t IA_THREE_CLICK = 14;
};

class InputAction {
public:
    explicit InputAction(int32_t id) : id(id) {}
    virtual ~InputAction() = default;
    int32_t id;
    // Once true, InputActionMgr hands this action to no further listener.
    bool used = false;
};

class IA_OnePointClick : public InputAction {
public:
    explicit IA_OnePointClick(engine::Vector2 p) : InputAction(InputActionID::IA_ONEPOINT_CLICK), pos(p) {}
    engine::Vector2 pos;
};

class IA_OnePointDoubleClick : public InputAction {
public:
    explicit IA_OnePointDoubleClick(engine::Vector2 p) : InputAction(InputActionID::IA_ONEPOINT_DOUBLECLICK), pos(p) {}
    engine::Vector2 pos;
};

// The position is the one after the move: a pointer going from x 10 to x 14 gives a delta of 4 and
// a pos of 14.
class IA_OnePointDrag : public InputAction {
public:
    IA_OnePointDrag(engine::Vector2 d, float dt, engine::Vector2 p)
        : InputAction(InputActionID::IA_ONEPOINT_DRAG), deltaPos(d), deltaTime(dt), pos(p) {}
    engine::Vector2 deltaPos;
    float deltaTime;
    engine::Vector2 pos;
};

class IA_OnePointDragExit : public InputAction {
public:
    explicit IA_OnePointDragExit(engine::Vector2 p) : InputAction(InputActionID::IA_ONEPOINT_DRAG_EXIT), pos(p) {}
    engine::Vector2 pos;
};

// Sent when the button or finger goes down, before it is known whether a click or a drag follows.
class IA_OnePointPress : public InputAction {
public:
    explicit IA_OnePointPress(engine::Vector2 p) : InputAction(InputActionID::IA_ONEPOINT_PRESS), pos(p) {}
    engine::Vector2 pos;
};

// A right mouse click also produces this, with the same point in both positions.
class IA_TwoPointClick : public InputAction {
public:
    IA_TwoPointClick(engine::Vector2 a, engine::Vector2 b)
        : InputAction(InputActionID::IA_TWOPOINT_CLICK), pos0(a), pos1(b) {}
    engine::Vector2 pos0, pos1;
};

class IA_TwoPointDoubleClick : public InputAction {
public:
    IA_TwoPointDoubleClick(engine::Vector2 a, engine::Vector2 b)
        : InputAction(InputActionID::IA_TWOPOINT_DOUBLECLICK), pos0(a), pos1(b) {}
    engine::Vector2 pos0, pos1;
};

// Made empty and filled in by the sender: one set of values per finger on a phone, or values
// derived from a right-button mouse drag.
class IA_TwoPointDrag : public InputAction {
public:
    IA_TwoPointDrag() : InputAction(InputActionID::IA_TWOPOINT_DRAG) {}
    engine::Vector2 deltaPos0{0.0f}, deltaPos1{0.0f};
    float deltaTime0 = 0.0f, deltaTime1 = 0.0f;
    engine::Vector2 pos0{0.0f}, pos1{0.0f};
};

class IA_TwoPointDragExit : public InputAction {
public:
    IA_TwoPointDragExit(engine::Vector2 a, engine::Vector2 b)
        : InputAction(InputActionID::IA_TWOPOINT_DRAG_EXIT), pos0(a), pos1(b) {}
    engine::Vector2 pos0, pos1;
};

// Has no position; three touches at once raise it.
class IA_ShowDebugTool : public InputAction {
public:
    IA_ShowDebugTool() : InputAction(InputActionID::IA_THREE_CLICK) {}
};
