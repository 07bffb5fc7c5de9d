/*
 * Cuts a grey picture into square tiles and gives each tile a child object with its own relief
 * mesh. Start loads the two textures and calls CreateAvatar, which walks the tile grid and calls
 * createMesh, which leaves the height sampling to ReliefMesh::Build. The same filter object is
 * passed by reference through each tile in turn, so tile order is also the order in which it sees
 * samples.
 */
#include "screens/operations/MeshTerrainCreate.h"

#include "app/App.h"
#include "assets/ResMgr.h"
#include "screens/operations/ReliefMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"

namespace {
constexpr int32_t kTile = 250;
}  // namespace

void MeshTerrainCreate::Start() {
    if (ResMgr* res = App::Instance() ? App::ResourceMgr() : nullptr) {
        textureGrass = res->LoadRes<engine::Texture2D>("Textures/test/staff_0", ResMgr::AssetType::texture);
        textureGray = res->LoadRes<engine::Texture2D>("Textures/test/staff_0_depth", ResMgr::AssetType::jpg);
    }
    meshList.clear();
    CreateAvatar();
}

void MeshTerrainCreate::CreateAvatar() {
    // Leaving early keeps bCreate false, so CreateAvatar can be called again once both textures
    // are set.
    if (!textureGray || !textureGrass || bCreate) return;
    // createMesh reads texture2dGray and returns null without it, so this must precede the loop.
    texture2dGray = textureGray;
    tGrayWidth = textureGray->width;
    tGrayHeight = textureGray->height;
    meshMaterial.SetTexture("_MainTex", textureGrass->name);
    // Integer division keeps whole tiles only: a picture 1100 pixels wide gives 4 columns, and its
    // last 100 pixels are mostly unused.
    for (int32_t i = 0; i < tGrayWidth / kTile; ++i)
        for (int32_t j = 0; j < tGrayHeight / kTile; ++j) {
            const std::string name = "meshX" + std::to_string(i) + "Y" + std::to_string(j);
            // The extra pixel makes neighbours share an edge sample: tile 0 reads pixels 0 to 250
            // and tile 1 starts at 250. With meshWidth 100, tile 0 is laid out over 0 to 110 and
            // tile 1 starts at 100, so they overlap.
            createMesh(name, kTile + 1, kTile + 1, engine::Vector3(meshWidth * i, meshHeight * j, 0.0f),
                       engine::Vector3(meshWidth * (i + 1) + 10.0f, meshHeight * (j + 1) + 10.0f, 0.0f),
                       engine::Vector2(static_cast<float>(kTile * i), static_cast<float>(kTile * j)),
                       engine::Vector2(0.0f));
        }
    bCreate = true;
}

std::shared_ptr<engine::Mesh> MeshTerrainCreate::createMesh(const std::string& meshName, int32_t row, int32_t col,
                                                            engine::Vector3 minPoint, engine::Vector3 maxPoint,
                                                            engine::Vector2 minImgPosition,
                                                            engine::Vector2 maxImgPosition) {
    if (!texture2dGray) return nullptr;
    auto mesh =
        ReliefMesh::Build(*texture2dGray, meshName, row, col, 1, zScale, filter, minPoint, maxPoint, minImgPosition);
    engine::GameObject* go = engine::GameObject::Create(meshName);
    if (!go) return mesh;
    go->SetParent(gameObject(), false);
    go->AddComponent<engine::MeshFilter>()->mesh = mesh;
    go->AddComponent<engine::MeshRenderer>()->material = meshMaterial;
    meshList.emplace_back(go);
    return mesh;
}

void MeshTerrainCreate::loadImage(const std::string& imagePath,
                                  std::function<void(std::shared_ptr<engine::Texture2D>)> action) {
    engine::Log::Warning("picture file://{} skipped: this build decodes no pictures", imagePath);
}
