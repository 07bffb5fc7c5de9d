#pragma once
// Lookups and small setters the operations screens' views share: a view finds
// its widgets by their path under its own object.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <string>
#include <string_view>

namespace ViewFind {

template <class T>
T* Get(engine::GameObject* root, std::string_view path) {
    engine::GameObject* go = root ? root->Find(path) : nullptr;
    return go ? go->GetComponent<T>() : nullptr;
}
inline engine::GameObject* Obj(engine::GameObject* root, std::string_view path) {
    return root ? root->Find(path) : nullptr;
}
inline void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
template <class T>
void Show(const engine::Handle<T>& h, bool on) {
    if (auto* c = h.Get()) {
        if constexpr (std::is_same_v<T, engine::GameObject>) c->SetActive(on);
        else c->gameObject()->SetActive(on);
    }
}
inline void SetText(engine::UILabel* l, const std::string& text) {
    if (l) l->SetText(text);
}
inline void SetSprite(engine::UISprite* s, const std::string& name) {
    if (s) s->spriteName = name;
}
inline bool Shown(engine::GameObject* go) { return go && go->activeSelf(); }

}  // namespace ViewFind
