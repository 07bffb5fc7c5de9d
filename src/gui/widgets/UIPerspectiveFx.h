#pragma once
// Bends an image or a text into a pseudo-perspective: each vertex is scaled
// by how far its world position lies in depth.
#include "engine/ui/UIMeshEffect.h"

class UIPerspectiveFx : public engine::UIMeshEffect {
public:
    int32_t subdivision = 2;
    float perspectiveScale = 1.0f;
    bool alwaysRefresh = true;

    // The point scaled by (its world z * perspectiveScale + 1).
    engine::Vector3 PerspectiveScale(const engine::Vector3& p) const;
    void ModifyMesh(engine::UIGraphicKind kind, std::vector<engine::UIVertex>& vertices) override;
    void Update() override {
        if (alwaysRefresh) SetVerticesDirty();
    }
    void ReadProps(const engine::PropertyBag& p) override;
};
