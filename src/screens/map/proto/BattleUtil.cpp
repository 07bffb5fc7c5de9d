/*
 * Shakes the main camera by tweening a value from 1 down to 0 and offsetting the camera from its
 * first position by random amounts scaled with that value.
 */
#include "screens/map/proto/BattleUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"

#include <memory>

// The camera jitters around where it stood, less as the shake ends, and comes back there.
void BattleUtil::CameraShake(float shakeTime, float strength) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::Handle<engine::GameObject> go(cam->gameObject());
    const engine::Vector3 origin = cam->transform()->position();
    // Both lambdas share this value and keep it alive after the function has returned.
    auto left = std::make_shared<float>(1.0f);
    engine::TweenManager::To<float>(
        [left] { return *left; },
        [go, origin, strength, left](float v) {
            *left = v;
            engine::GameObject* g = go.Get();
            if (!g) return;
            auto& r = engine::Random::Shared();
            // With strength 2 and v at 0.5, an axis shifts by at most 1.
            const float s = strength * v;
            g->transform()->SetPosition(origin + engine::Vector3(r.Range(-s, s), r.Range(-s, s), r.Range(-s, s)));
        },
        0.0f, shakeTime)
        ->OnComplete([go, origin] {
            if (engine::GameObject* g = go.Get()) g->transform()->SetPosition(origin);
        });
}
