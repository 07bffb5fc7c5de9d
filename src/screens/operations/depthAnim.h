#pragma once
// The staff portrait in the airport scene: a colour and a depth picture of the
// person on a material, seen by an avatar camera made on first use.
#include "screens/ScreenInstances.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"

#include <memory>

namespace engine {
class GameObject;
class MeshRenderer;
struct Texture2D;
}  // namespace engine

class depthAnim : public engine::Component {
public:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
    void Start() override { currentCharacterId = -1; }
    // The scene's portrait, which the scene forwards the staff screens' avatars to.
    static constexpr engine::OwnedField<&ScreenInstances::depthAnim_> instance{};
    // Starts showing a person; returns at once.
    void SetAvatar(int32_t characterId);

    engine::Handle<engine::MeshRenderer> rnd;
    engine::Handle<engine::GameObject> cameraObj;
    int32_t currentCharacterId = -1;
    std::shared_ptr<engine::Texture2D> textureBase, textureDepth;
    // Loads started, for the tests of repeated requests.
    int loads = 0;

private:
    engine::Task<void> Show(int32_t characterId);
};
