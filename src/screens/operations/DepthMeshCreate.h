#pragma once
// A person's relief mesh built from the depth picture: the luminance of every
// sixth pixel, smoothed, raises a grid of vertices textured with the colour picture.
#include "screens/operations/FilterKalman.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
struct Mesh;
struct Texture2D;
class TweenRotation;
}  // namespace engine

class DepthMeshCreate : public engine::Component {
public:
    void Start() override { currentCharacterId = -1; }

    void CreateAvatar(int32_t characterId);
    void CreateMesh();
    // The mesh of one picture region; returns it (also put on `meshGO`).
    std::shared_ptr<engine::Mesh> createMesh(const engine::Texture2D& texture, const std::string& meshName, int32_t row,
                                             int32_t col, engine::Vector3 minPoint, engine::Vector3 maxPoint,
                                             engine::Vector2 minImgPosition, engine::Vector2 maxImgPosition);
    // Downloads a picture; this build decodes no pictures, so the callback is never given one.
    void LoadTexture(const std::string& url, std::function<void(std::shared_ptr<engine::Texture2D>)> callback);

    std::string baseFileName = "staff_0.png";
    std::string depthFileName = "staff_0_depth.jpg";
    std::shared_ptr<engine::Texture2D> textureBase, textureDepth;
    float zScale = 50.0f;
    float scale = 1.0f;
    int32_t skip = 5;
    FilterKalman filter{5.0, 20.0};
    engine::Material meshMaterial;
    engine::Handle<engine::GameObject> meshGO, cameraObj;
    engine::Handle<engine::TweenRotation> tr_meshGO;
    int32_t currentCharacterId = -1;

private:
    engine::Task<void> Load(int32_t characterId);
};
