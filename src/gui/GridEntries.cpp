/*
 * Refills a grid in three steps: Clear empties and disables it, Add puts in one entry per call,
 * and Done enables it and lays the entries out together. A null grid is ignored throughout.
 */
#include "gui/GridEntries.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/UIGrid.h"

#include <vector>

void GridEntries::Clear(engine::UIGrid* grid) {
    if (!grid) return;
    grid->SetEnabled(false);
    engine::GameObject* go = grid->gameObject();
    std::vector<engine::GameObject*> old;
    // Collected first because detaching shortens the child list; removing child 0 while walking by
    // index would skip the next.
    for (int32_t i = 0; i < go->childCount(); ++i) old.push_back(go->GetChild(i));
    for (engine::GameObject* c : old) {
        // Detached before Destroy, so the Reposition below no longer finds the old entries under
        // the grid.
        c->SetParent(nullptr, false);
        engine::Object::Destroy(c);
    }
    grid->Reposition();
}

engine::GameObject* GridEntries::Add(engine::UIGrid* grid, const std::string& prefab) {
    if (!grid) return nullptr;
    engine::GameObject* go = engine::TemplateLibrary::Instantiate(prefab, grid->gameObject());
    if (!go) return nullptr;
    go->transform()->SetLocalScale(engine::Vector3(1.0f));
    go->transform()->SetLocalPosition(engine::Vector3(0.0f));
    return go;
}

void GridEntries::Done(engine::UIGrid* grid) {
    if (!grid) return;
    grid->SetEnabled(true);
    grid->Reposition();
}
