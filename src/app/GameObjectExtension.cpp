/*
 * Copies a scene object's direct children into a list, empty for null, and destroys them from that
 * copy, never from the live children.
 */
#include "app/GameObjectExtension.h"

std::vector<engine::GameObject*> GameObjectExtension::GetAllChildren(engine::GameObject* obj) {
    std::vector<engine::GameObject*> out;
    if (!obj) return out;
    for (int32_t i = 0; i < obj->childCount(); ++i) out.push_back(obj->GetChild(i));
    return out;
}

void GameObjectExtension::RemoveAllChildren(engine::GameObject* obj) {
    for (engine::GameObject* child : GetAllChildren(obj)) engine::Object::Destroy(child);
}
