#pragma once
// Finds scene objects and components by name in a tree (the root and inactive objects
// included) and binds button clicks.
#include "engine/core/GameObject.h"

#include <functional>
#include <string_view>
#include <vector>

class CommonFunc {
public:
    static engine::GameObject* GetGameObjectByName(engine::GameObject* root, std::string_view name);
    // Every object of the tree whose name contains text.
    static std::vector<engine::GameObject*> GetGameObjectsByName(engine::GameObject* root, std::string_view text);
    // When obj carries a button: its click listeners are replaced by one that calls callback(obj).
    static void UAddBtnMsg(engine::GameObject* obj, std::function<void(engine::GameObject*)> callback);

    template <class T>
    static T* AddSingleComponent(engine::GameObject* obj) {
        if (!obj) return nullptr;
        if (T* c = obj->GetComponent<T>()) return c;
        return obj->AddComponent<T>();
    }
    template <class T>
    static T* GetComponentByName(engine::GameObject* obj, std::string_view name) {
        std::vector<T*> all = GetComponentsByName<T>(obj);
        for (T* c : all)
            if (c->gameObject()->name() == name) return c;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> GetComponentsByName(engine::GameObject* obj) {
        std::vector<T*> out;
        if (obj) obj->GetComponentsInChildren<T>(out, true);
        return out;
    }

private:
    static void Walk(engine::GameObject* go, const std::function<bool(engine::GameObject*)>& visit);
};
