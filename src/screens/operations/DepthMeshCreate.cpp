/*
 * Loads a person's colour and depth pictures and raises a relief mesh from them. CreateAvatar
 * starts Load, which waits for one picture and then the other before it calls CreateMesh. That
 * sets up the material and placement, while createMesh has the grid built and puts it on `meshGO`.
 */
#include "screens/operations/DepthMeshCreate.h"

#include "app/App.h"
#include "assets/ResMgr.h"
#include "screens/operations/ReliefMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/TweenRotation.h"

void DepthMeshCreate::CreateAvatar(int32_t characterId) { Load(characterId); }

engine::Task<void> DepthMeshCreate::Load(int32_t characterId) {
    ResMgr* res = App::Instance() ? App::ResourceMgr() : nullptr;
    if (!res) co_return;
    // Character 7 uses staff_7 for colour and staff_7_depth for height.
    const std::string key = "Textures/test/staff_" + std::to_string(characterId);
    textureBase = co_await res->LoadResAsync<engine::Texture2D>(key, ResMgr::AssetType::texture);
    textureDepth = co_await res->LoadResAsync<engine::Texture2D>(key + "_depth", ResMgr::AssetType::jpg);
    currentCharacterId = characterId;
    CreateMesh();
}

void DepthMeshCreate::CreateMesh() {
    // Stops before the material or mesh is touched, so an earlier avatar's mesh stays in place.
    if (!textureBase || !textureDepth) {
        engine::Log::Error("Image Load error");
        return;
    }
    const float w = static_cast<float>(textureDepth->width), h = static_cast<float>(textureDepth->height);
    // Has to come before createMesh, which hands this material to the renderer.
    meshMaterial.SetTexture("_MainTex", textureBase->name);
    // The corners lie half the size to either side of the origin: 200 by 100 pixels at scale 1
    // span -100 to 100 and -50 to 50.
    createMesh(*textureDepth, "avatar", textureDepth->width, textureDepth->height,
               engine::Vector3(-w * scale / 2, -h * scale / 2, 0), engine::Vector3(w * scale / 2, h * scale / 2, 0),
               engine::Vector2(0.0f), engine::Vector2(0.0f));
    if (auto* go = meshGO.Get()) {
        go->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 300.0f));
        go->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 180.0f, 0.0f));
    }
    if (auto* t = tr_meshGO.Get()) t->SetEnabled(true);
}

std::shared_ptr<engine::Mesh> DepthMeshCreate::createMesh(const engine::Texture2D& texture, const std::string& meshName,
                                                          int32_t row, int32_t col, engine::Vector3 minPoint,
                                                          engine::Vector3 maxPoint, engine::Vector2 minImgPosition,
                                                          engine::Vector2 maxImgPosition) {
    // `skip` counts the pixels left out between samples, so 5 becomes a step of 6.
    auto mesh =
        ReliefMesh::Build(texture, meshName, row, col, skip + 1, zScale, filter, minPoint, maxPoint, minImgPosition);
    if (auto* go = meshGO.Get()) {
        auto* mf = go->GetComponent<engine::MeshFilter>();
        // Components already there are reused, so another avatar replaces the mesh instead of
        // adding a second filter.
        if (!mf) mf = go->AddComponent<engine::MeshFilter>();
        mf->mesh = mesh;
        auto* mr = go->GetComponent<engine::MeshRenderer>();
        if (!mr) mr = go->AddComponent<engine::MeshRenderer>();
        mr->material = meshMaterial;
    }
    return mesh;
}

void DepthMeshCreate::LoadTexture(const std::string& url,
                                  std::function<void(std::shared_ptr<engine::Texture2D>)> callback) {
    // The callback is not called at all, so nothing may wait for it.
    engine::Log::Warning("picture download {} skipped: this build decodes no pictures", url);
}
