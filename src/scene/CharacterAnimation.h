#pragma once
// One animated model of a character: the walk and sit flags, the suitcase
// pose, the hat and bag sockets and the playback speed, which follows the
// game speed (1.5 times the time scale).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Prefab;
class Transform;
}  // namespace engine

class CharacterAnimation : public engine::Component {
public:
    enum AnimType : int32_t { AnimType_Stop = 0, AnimType_Walk = 1, AnimType_Sit = 2 };

    // The animator's parameter and state names, hashed.
    int32_t moveHash = 0, sitHash = 0, suiteCase = 0, state_idleHash = 0, moodHash = 0;
    // The animator's parameters as the model sets them.
    bool walk = false;
    bool sit = false;
    bool suitecase = false;
    float animSpeed = 1.0f;
    bool bSuiteCase = false;
    engine::Transform* socketHead = nullptr;
    engine::Transform* socketBack = nullptr;
    std::vector<std::string> hatPrefabs;
    std::vector<std::string> bagPrefabs;

    CharacterAnimation();
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void Start() override { AdjustSpeed4TimeScale(); }

    void PlayAnimation(int32_t aType);
    void ShowSuiteCase(bool bShow);
    void AdjustSpeed4TimeScale();
    bool IsPlayingIdle() const { return !walk && !sit; }
    // Wears hat or bag `idx` (1 the first; 0 none) in place of the one worn before.
    void ShowHat(int32_t idx);
    void ShowBag(int32_t idx);
    // Takes off hat and bag (a pooled character starting a new life).
    void ClearAccessories();
    engine::GameObject* Hat() const { return hat_.Get(); }
    engine::GameObject* Bag() const { return bag_.Get(); }

private:
    void Attach(const std::vector<std::string>& list, int32_t idx, engine::Transform* socket,
                engine::Handle<engine::GameObject>& worn);
    engine::Handle<engine::GameObject> hat_, bag_;
};

// Drives every animated model of one character.
class CharAnimMgr : public engine::Component {
public:
    std::vector<CharacterAnimation*> anims;
    // The skinned meshes of the direct children, which get the planar shadow as a second material.
    std::vector<engine::GameObject*> rnders;
    bool bShadowMaterialSet = false;

    void Start() override;
    void SetShadowMaterial();
    void Awake() override;
    void PlayAnimation(int32_t aType);
    void AdjustSpeed4TimeScale();
    void ShowSuiteCase(bool bShow);
    void Hide();
    bool IsPlayingIdle() const { return !anims.empty() && anims.front()->IsPlayingIdle(); }
};
