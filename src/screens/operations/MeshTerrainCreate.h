#pragma once
// A terrain of 250-pixel tiles from one height picture, each tile a relief
// mesh of every pixel; it builds itself when it starts and both pictures exist.
#include "screens/operations/FilterKalman.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
struct Mesh;
struct Texture2D;
}  // namespace engine

class MeshTerrainCreate : public engine::Component {
public:
    void Start() override;
    void CreateAvatar();
    std::shared_ptr<engine::Mesh> createMesh(const std::string& meshName, int32_t row, int32_t col,
                                             engine::Vector3 minPoint, engine::Vector3 maxPoint,
                                             engine::Vector2 minImgPosition, engine::Vector2 maxImgPosition);
    // Loads a picture of the streaming folder; this build decodes no pictures, so the action is never given one.
    void loadImage(const std::string& imagePath, std::function<void(std::shared_ptr<engine::Texture2D>)> action);

    std::shared_ptr<engine::Texture2D> textureGray, textureGrass, texture2dGray;
    int32_t tGrayWidth = 0;
    int32_t tGrayHeight = 0;
    bool bCreate = false;
    std::vector<engine::Handle<engine::GameObject>> meshList;
    float zScale = 10.0f;
    FilterKalman filter{5.0, 20.0};
    float meshWidth = 100.0f;
    float meshHeight = 100.0f;
    engine::Material meshMaterial;
};
