/*
 * Loads a person's colour and depth pictures one after the other and puts them on the portrait's
 * material. SetAvatar filters out the person already shown, and the coroutine Show does the rest,
 * creating the camera the first time.
 */
#include "screens/operations/depthAnim.h"

#include "app/App.h"
#include "assets/ResMgr.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Prefab.h"

void depthAnim::SetAvatar(int32_t characterId) {
    if (currentCharacterId == characterId) return;
    Show(characterId);
}

engine::Task<void> depthAnim::Show(int32_t characterId) {
    ResMgr* res = App::Instance() ? App::ResourceMgr() : nullptr;
    if (!res) co_return;
    ++loads;
    if (!cameraObj.Get()) {
        auto cam = co_await res->LoadResAsync<engine::Prefab>("Assets/Resources_moved/Textures/test/Camera",
                                                              ResMgr::AssetType::prefab);
        // Checked again because another Show may have made the camera while this one was
        // suspended; without the check there would be two.
        if (cam && !cameraObj.Get()) cameraObj = engine::Handle<engine::GameObject>(cam->Instantiate(gameObject()));
    }
    // Person 7 gives "Textures/test/staff_7", and "Textures/test/staff_7_depth" for the depth
    // picture.
    const std::string key = "Textures/test/staff_" + std::to_string(characterId);
    textureBase = co_await res->LoadResAsync<engine::Texture2D>(key, ResMgr::AssetType::texture);
    textureDepth = co_await res->LoadResAsync<engine::Texture2D>(key + "_depth", ResMgr::AssetType::jpg);
    if (!rnd.Get()) rnd = gameObject()->GetComponent<engine::MeshRenderer>();
    // A picture that did not load leaves its slot without a texture.
    if (auto* r = rnd.Get()) {
        r->material.SetTexture("_MainTex", textureBase ? textureBase->name : std::string());
        r->material.SetTexture("_DepthTex", textureDepth ? textureDepth->name : std::string());
    }
    // Set last, so SetAvatar skips a person only once a load for them has run through.
    currentCharacterId = characterId;
}
