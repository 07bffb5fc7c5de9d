/*
 * Walks an object through a configured list of points with one tween, and the end of each tween
 * starts the next walk. The loop goes on until the path is empty or the component is gone.
 */
#include "scene/MoveAlongPath.h"

#include "scene/CharacterAnimation.h"
#include "scene/Character.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/PropertyBag.h"

#include <glm/geometric.hpp>

void MoveAlongPath::ReadProps(const engine::PropertyBag& p) {
    // [[x, y, z], ...]
    path.clear();
    // Entries with fewer than three numbers are skipped, and without an array the path stays
    // empty, so Walk does nothing.
    if (const engine::PropertyValue* v = p.Raw("path"); v && v->kind == engine::PropertyValue::Kind::Array)
        for (const auto& item : v->items)
            if (item.items.size() >= 3)
                path.emplace_back(static_cast<float>(item.items[0].number), static_cast<float>(item.items[1].number),
                                  static_cast<float>(item.items[2].number));
    speed = p.GetFloat("speed", speed);
    if (auto e = engine::Easing::FromName(p.GetString("easeType", "Linear"))) easeType = *e;
}

void MoveAlongPath::Walk() {
    if (path.empty()) return;
    // The way to the first point counts too: from (0,0,0) over (2,0,0) to (2,0,4) is 2 + 4 = 6
    // units, 3 seconds at speed 2.
    float length = glm::length(path.front() - transform()->position());
    for (size_t i = 1; i < path.size(); ++i) length += glm::length(path[i] - path[i - 1]);
    const float duration = speed > 0.0f ? length / speed : 0.0f;
    if (auto* c = gameObject()->GetComponent<Character>()) c->PlayAnimation(CharacterAnimation::AnimType_Walk);
    // The tween may outlive this component, so its callback checks a handle.
    engine::Handle<MoveAlongPath> self(this);
    engine::TweenManager::DOPath(transform(), path, duration, true)->SetEase(easeType).OnComplete([self] {
        if (MoveAlongPath* m = self.Get()) m->OnArriveWaitPos();
    });
}

void MoveAlongPath::OnArriveWaitPos() {
    ++walks;
    if (auto* c = gameObject()->GetComponent<Character>()) c->PlayAnimation(CharacterAnimation::AnimType_Stop);
    Walk();
}
