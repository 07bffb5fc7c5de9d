#pragma once
// Small helpers the food screen's views share: children by path, texts by key,
// colours, and the food icon.
#include "assets/StringResMgr.h"
#include "design/GameConfig.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class UILabel;
class UISprite;
class UIWidget;
}  // namespace engine

namespace FoodView {

// The component of a child by path, or null.
template <class T>
T* At(engine::GameObject* root, const std::string& path) {
    engine::GameObject* go = root ? (path.empty() ? root : root->Find(path)) : nullptr;
    return go ? go->GetComponent<T>() : nullptr;
}
inline engine::GameObject* Child(engine::GameObject* root, const std::string& path) {
    return root ? root->Find(path) : nullptr;
}

inline std::string Text(const std::string& key) { return StringResMgr::Current().GetMutiText(key); }
inline engine::Color ToColor(const GameConfig::RGBA& c) { return engine::Color(c.r, c.g, c.b, c.a); }

void Show(engine::GameObject* go, bool on);
template <class H>
void Show(const H& h, bool on) {
    Show(h.Get() ? h->gameObject() : nullptr, on);
}
inline void Show(const engine::Handle<engine::GameObject>& h, bool on) { Show(h.Get(), on); }
bool Shown(engine::GameObject* go);
void SetText(const engine::Handle<engine::UILabel>& l, const std::string& text);
void SetColor(engine::UIWidget* w, const engine::Color& c);
// The sprite "Dish_" + id from the atlas of the food's category, fitted to a square of `size`
// once the atlas is there (atlases without the sprite leave the size as it is).
void SetFoodIcon(engine::UISprite* sprite, int32_t foodId, int32_t size);
// A list entry made from its template under a grid, at scale 1, renamed when a name is given; its component T.
engine::GameObject* MakeEntry(const std::string& templ, engine::GameObject* grid, const std::string& name);
template <class T>
T* AddEntry(const std::string& templ, engine::GameObject* grid, const std::string& name) {
    engine::GameObject* go = MakeEntry(templ, grid, name);
    return go ? go->GetComponent<T>() : nullptr;
}
// Deselects every sibling entry of the same kind, then selects this one.
template <class T>
void SelectAmongSiblings(T& self) {
    if (engine::GameObject* parent = self.gameObject()->parent())
        for (int32_t i = 0; i < parent->childCount(); ++i)
            if (auto* sib = parent->GetChild(i)->template GetComponent<T>()) sib->OnDeselected();
    self.OnSelected();
}
// Destroys every child of a grid at once.
void ClearChildren(engine::GameObject* parent);
// Places a top-anchored grid at y = the clip offset + (view height / 2 - cell height / 2) - margin,
// resets the panel's clip offset and lays the grid out again.
void ScrollGridToTop(engine::GameObject* grid, float margin);
// A decimal number as short as it reads ("5", "2.5").
std::string Decimal(float v);
// "hh:mm:ss" of a span of seconds (whole days not shown).
std::string Hms(int64_t seconds);

}  // namespace FoodView
