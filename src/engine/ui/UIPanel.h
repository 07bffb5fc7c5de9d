#pragma once
// A layer of widgets: its depth orders it against other panels (for drawing
// and for hits), its alpha fades everything below it, and a clipping panel
// shows (and takes hits in) its clip region only, moved by the clip offset.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UIMaterial.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class UIWidget;

enum class UIClipping { None, TextureMask, SoftClip, ConstrainButDontClip };

// A batch that draws widgets of a panel, with the material its shader reads.
struct UIDrawCall {
    UIMaterial dynamicMaterial;
};

class UIPanel : public Component {
public:
    int32_t depth = 0;
    float alpha = 1.0f;
    UIClipping clipping = UIClipping::None;
    Rect baseClipRegion{0.0f, 0.0f, 300.0f, 200.0f};  // centre x, centre y, width, height
    Vector2 clipOffset{0.0f};
    Vector2 clipSoftness{4.0f};

    bool hasClipping() const { return clipping == UIClipping::SoftClip || clipping == UIClipping::TextureMask; }
    // The clip region in local units: centre moved by the offset, and the size.
    Rect finalClipRegion() const;
    // Alpha times that of the panels above.
    float finalAlpha() const;
    // The region a widget anchored to this panel sees: the clip region, or the whole screen.
    std::array<Vector3, 4> worldCorners() const;
    // False when a clipping region (this panel's or one above) leaves the point out.
    bool IsVisible(const Vector3& worldPoint) const;
    // True when the widget's rectangle overlaps this panel's clip region (any
    // part of it shows); always true for a panel that does not clip.
    bool IsVisible(const UIWidget* w) const;

    // The batch that draws a widget: null until the panel has drawn it once, that is
    // until the end of the frame in which it was first asked for, as a toolkit batch is made.
    UIDrawCall* FindDrawCall(const UIWidget* w);

    void ReadProps(const PropertyBag& p) override;
    void LateUpdate() override;

private:
    struct Batch {
        Handle<Component> widget;
        std::unique_ptr<UIDrawCall> drawCall;
    };
    std::vector<Batch> drawCalls_;
    std::vector<Handle<Component>> asked_;
};

}  // namespace engine
