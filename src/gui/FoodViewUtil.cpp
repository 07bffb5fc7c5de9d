/*
 * Helpers for filling food views: they show and colour widgets, pick food icons, build and clear
 * grid entries, scroll a grid to its top and format numbers. The widget setters do nothing on
 * null, so callers can pass lookups that failed. They keep no state of their own.
 */
#include "gui/FoodViewUtil.h"

#include "design/FoodConfig.h"
#include "design/GameDesignHolder.h"
#include "gui/UIUtil.h"

#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"

#include <cstdio>

namespace FoodView {

void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
bool Shown(engine::GameObject* go) { return go && go->activeInHierarchy(); }

void SetText(const engine::Handle<engine::UILabel>& l, const std::string& text) {
    if (auto* label = l.Get()) label->SetText(text);
}

void SetColor(engine::UIWidget* w, const engine::Color& c) {
    if (w) w->color = c;
}

void SetFoodIcon(engine::UISprite* sprite, int32_t foodId, int32_t) {
    if (!sprite) return;
    auto food = GameDesignHolder::Current().GetFoodById(foodId);
    sprite->atlas = UIUtil::FoodAtlasKey(foodId);
    // An unknown food clears the sprite name, so a reused sprite does not keep the previous dish.
    sprite->spriteName = food ? food->SpriteName() : std::string();
}

engine::GameObject* MakeEntry(const std::string& templ, engine::GameObject* grid, const std::string& name) {
    engine::GameObject* go = engine::TemplateLibrary::Instantiate(templ, grid);
    if (!go) return nullptr;
    if (!name.empty()) go->SetName(name);
    go->transform()->SetLocalScale(engine::Vector3(1.0f));
    return go;
}

void ClearChildren(engine::GameObject* parent) {
    // DestroyImmediate shrinks childCount at once; a deferred destroy would leave the loop below
    // running for ever.
    if (!parent) return;
    while (parent->childCount() > 0) engine::Object::DestroyImmediate(parent->GetChild(parent->childCount() - 1));
}

void ScrollGridToTop(engine::GameObject* gridGo, float margin) {
    auto* grid = gridGo ? gridGo->GetComponent<engine::UIGrid>() : nullptr;
    if (!grid) return;
    engine::UIPanel* panel = nullptr;
    for (engine::GameObject* p = gridGo->parent(); p && !panel; p = p->parent())
        panel = p->GetComponent<engine::UIPanel>();
    if (panel) {
        engine::Vector3 pos = gridGo->transform()->localPosition();
        // With a clip offset of 0, a view 400 high, cells of 100 and a margin of 5, y is 200 - 50
        // - 5 = 145.
        pos.y = panel->clipOffset.y + (panel->baseClipRegion.height / 2.0f - grid->cellHeight / 2.0f) - margin;
        gridGo->transform()->SetLocalPosition(pos);
        panel->clipOffset = engine::Vector2(0.0f);
    }
    grid->Reposition();
}

std::string Decimal(float v) {
    char buf[32];
    // At most six significant digits: 2.5 gives "2.5", 1234567 gives "1.23457e+06".
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

std::string Hms(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char buf[32];
    // Hours wrap at a day: 90061 seconds are 25 h 1 min 1 s and print as 01:01:01.
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", static_cast<int>(seconds / 3600 % 24),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return buf;
}

}  // namespace FoodView
