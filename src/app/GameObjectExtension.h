#pragma once
// Helpers over a scene object's children.
#include "engine/core/GameObject.h"

#include <vector>

class GameObjectExtension {
public:
    // The direct children, in order.
    static std::vector<engine::GameObject*> GetAllChildren(engine::GameObject* obj);
    // Destroys every direct child (at the end of the frame).
    static void RemoveAllChildren(engine::GameObject* obj);
    // Destroys every active object in obj's tree (obj included) that carries a T.
    template <class T>
    static void RemoveChildrenWithComponent(engine::GameObject* obj) {
        if (!obj) return;
        std::vector<T*> found;
        obj->GetComponentsInChildren<T>(found, false);
        for (T* c : found)
            if (c->gameObject() && c->gameObject()->activeInHierarchy()) engine::Object::Destroy(c->gameObject());
    }
};
