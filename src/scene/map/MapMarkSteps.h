#pragma once
// The frame steps both city markers share. The looping fill of a negotiation,
// and the hot or cold effect over a served route: destroyed once the route is
// neither, loaded ("Vfx/fx_downward" cold, "Vfx/fx_upward" hot) when it becomes
// one; an effect stays while the route turns between hot and cold. A marker has
// `bProgress`, `progressTime`, `progressDuration`, `route`, `vfx` and `duringAsync`.
#include "model/PBRoute.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/ui/Prefab.h"

#include <functional>
#include <memory>

namespace MapMarkSteps {

constexpr int32_t kEffectLayer = 8;

// Loads the hot or cold effect's template and hands it on; one plain coroutine rather
// than one per marker type, since some compilers mis-emit coroutines in templates.
void LoadEffectPrefab(int32_t status, std::function<void(std::shared_ptr<engine::Prefab>)> then);

template <class Mark>
void LoadEffect(engine::Handle<Mark> mark, int32_t status) {
    LoadEffectPrefab(status, [mark](std::shared_ptr<engine::Prefab> prefab) {
        // The marker may have gone with its scene while the template loaded.
        Mark* m = mark.Get();
        if (!m) return;
        if (prefab) {
            engine::GameObject* fx = prefab->Instantiate(m->gameObject());
            fx->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
            fx->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
            fx->SetLayer(kEffectLayer);
            m->vfx = engine::Handle<engine::GameObject>(fx);
        }
        m->duringAsync = false;
    });
}

// One frame of the fill, 0 to 1 every `progressDuration` seconds; the fill to show.
template <class Mark>
float Fill(Mark& m) {
    m.progressTime += engine::Time::deltaTime;
    float fill = m.progressTime / m.progressDuration;
    if (fill > 1.0f) {
        m.progressTime = 0.0f;
        fill = 0.0f;
    }
    return fill;
}

// One frame's check; the status whose effect a load was started for, else 0.
template <class Mark>
int32_t Hotness(Mark& m) {
    if (!m.route || m.duringAsync) return 0;
    const bool hasVfx = m.vfx.Get() != nullptr;
    if (m.route->hotnessStatus == 0 && hasVfx) {
        engine::GameObject::Destroy(m.vfx.Get());
        m.vfx = {};
    } else if (m.route->hotnessStatus > 0 && !hasVfx) {
        const int32_t status = m.route->hotnessStatus;
        m.duringAsync = true;
        LoadEffect(engine::Handle<Mark>(&m), status);
        return status;
    }
    return 0;
}

}  // namespace MapMarkSteps
