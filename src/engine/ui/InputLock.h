#pragma once
// An input lock on one object: while it holds, a touch on the object or one of its parts reaches
// it first, whatever lies above it, as a modal step that points at one control needs. It lives
// with the touches of the current engine.
namespace engine {

class GameObject;

class InputLock {
public:
    // Null lifts the lock.
    static void Set(GameObject* go);
    static GameObject* Object();
    // Whether the lock holds `go`: the locked object is `go` or one of its ancestors.
    static bool Holds(const GameObject* go);
};

}  // namespace engine
