#pragma once
// Small lookups the route and facility views share: their widgets are found
// by name under the view's root, entries are made from row templates.
#include <string>
#include <vector>

#include "assets/StringResMgr.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace viewparts {

inline engine::GameObject* Child(const engine::GameObject* root, const std::string& name) {
    return root ? root->FindInChildren(name) : nullptr;
}
inline engine::UILabel* Label(const engine::GameObject* root, const std::string& name) {
    engine::GameObject* g = Child(root, name);
    return g ? g->GetComponent<engine::UILabel>() : nullptr;
}
inline void SetLabel(const engine::GameObject* root, const std::string& name, const std::string& text) {
    if (engine::UILabel* l = Label(root, name)) l->SetText(text);
}
inline std::string LabelText(const engine::GameObject* root, const std::string& name) {
    engine::UILabel* l = Label(root, name);
    return l ? l->text() : std::string();
}
inline void Show(const engine::GameObject* root, const std::string& name, bool show) {
    if (engine::GameObject* g = Child(root, name)) g->SetActive(show);
}
inline bool Shown(const engine::GameObject* root, const std::string& name) {
    engine::GameObject* g = Child(root, name);
    return g && g->activeSelf();
}
inline engine::UISprite* Sprite(const engine::GameObject* root, const std::string& name) {
    engine::GameObject* g = Child(root, name);
    return g ? g->GetComponent<engine::UISprite>() : nullptr;
}
inline void SetSprite(const engine::GameObject* root, const std::string& name, const std::string& sprite) {
    engine::GameObject* g = Child(root, name);
    if (engine::UISprite* s = g ? g->GetComponent<engine::UISprite>() : nullptr) s->spriteName = sprite;
}
// A template's fixed labels hold text keys; each becomes its text in the current language.
inline void LocalizeLabels(const engine::GameObject* root) {
    if (!root) return;
    std::vector<engine::UILabel*> labels;
    root->GetComponentsInChildren(labels, true);
    const StringResMgr& strings = StringResMgr::Current();
    for (auto* l : labels)
        if (!l->text().empty() && strings.stringSS.Find(l->text())) l->SetText(strings.GetMutiText(l->text()));
}

// Entries are replaced at once, so a rebuilt list never shows an old row.
inline void ClearChildren(engine::GameObject* parent) {
    if (!parent) return;
    while (parent->childCount() > 0) engine::Object::DestroyImmediate(parent->GetChild(parent->childCount() - 1));
}
inline engine::GameObject* AddEntry(const std::string& prefab, engine::GameObject* parent) {
    engine::GameObject* go = engine::TemplateLibrary::Instantiate(prefab, parent);
    if (go) {
        go->transform()->SetLocalScale(engine::Vector3(1.0f));
        go->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
        LocalizeLabels(go);
    }
    return go;
}

}  // namespace viewparts
