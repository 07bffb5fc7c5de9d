/*
 * Searches run through one recursive walk that visits an object before its children and enters the
 * children only while the visitor returns true.
 */
#include "app/CommonFunc.h"

#include "engine/ui/UIButton.h"

void CommonFunc::Walk(engine::GameObject* go, const std::function<bool(engine::GameObject*)>& visit) {
    if (!go || !visit(go)) return;
    for (int32_t i = 0; i < go->childCount(); ++i) Walk(go->GetChild(i), visit);
}

// Returns the first exact match in that order, or null for a null root or no match.
engine::GameObject* CommonFunc::GetGameObjectByName(engine::GameObject* root, std::string_view name) {
    engine::GameObject* found = nullptr;
    Walk(root, [&](engine::GameObject* go) {
        if (!found && go->name() == name) found = go;
        // Once found is set, remaining siblings are still visited but their children are not.
        return !found;
    });
    return found;
}

std::vector<engine::GameObject*> CommonFunc::GetGameObjectsByName(engine::GameObject* root, std::string_view text) {
    std::vector<engine::GameObject*> out;
    Walk(root, [&](engine::GameObject* go) {
        if (go->name().find(text) != std::string::npos) out.push_back(go);
        return true;
    });
    return out;
}

void CommonFunc::UAddBtnMsg(engine::GameObject* obj, std::function<void(engine::GameObject*)> callback) {
    auto* btn = obj ? obj->GetComponent<engine::UIButton>() : nullptr;
    if (!btn) return;
    btn->onClick.clear();
    btn->onClickActions.clear();
    // The handle is tested at click time, before the callback gets the object.
    engine::Handle<engine::GameObject> target(obj);
    btn->onClickActions.push_back([target, callback = std::move(callback)] {
        if (callback && target) callback(target.Get());
    });
}
