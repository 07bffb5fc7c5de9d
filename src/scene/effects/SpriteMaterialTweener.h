#pragma once
// What the two mesh-material tweens share: the renderer whose own material they drive
// (on their object or else the first among its children) and its colour "_Color".
#include "scene/effects/ClampedTweener.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/MeshRenderer.h"

template <class Derived, class T>
class SpriteMaterialTweener : public ClampedTweener<Derived, T> {
public:
    engine::Handle<engine::MeshRenderer> mRect;

protected:
    engine::MeshRenderer* renderer() {
        if (!mRect) {
            engine::GameObject* go = this->gameObject();
            mRect = go->template GetComponent<engine::MeshRenderer>();
            if (!mRect) mRect = go->template GetComponentInChildren<engine::MeshRenderer>();
        }
        return mRect.Get();
    }
    engine::Color color() {
        engine::MeshRenderer* r = renderer();
        if (!r) return engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
        auto it = r->material.colors.find("_Color");
        return it == r->material.colors.end() ? engine::Color(1.0f, 1.0f, 1.0f, 1.0f) : it->second;
    }
    void setColor(const engine::Color& c) {
        if (engine::MeshRenderer* r = renderer()) r->material.colors["_Color"] = c;
    }
};
