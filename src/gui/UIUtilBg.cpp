// The UI background behind the screens, switched by the scene states.
#include "gui/UIUtil.h"

#include "engine/core/GameObject.h"

void UIUtil::EnableUIBg(bool bEnable) {
    for (const char* path : {"UI Root/Label", "UI Root/Texture"})
        if (engine::GameObject* go = engine::GameObject::FindInScene(path)) go->SetActive(bEnable);
}
