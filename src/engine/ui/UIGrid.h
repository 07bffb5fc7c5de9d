#pragma once
// Lays its children out in cells: along a row (or column) up to maxPerLine,
// then the next line, from the top-left, the whole block moved by the pivot.
#include "engine/ui/NamedCall.h"
#include "engine/ui/UIWidget.h"

#include <functional>
#include <vector>

namespace engine {

class UIGrid : public Component {
public:
    // Cells may appear one after another after each layout, by a tween of this kind.
    enum class ECeilTweenType {
        None,
        FadeIn,
        ScaleFadeIn,
        ScaleIn,
        MoveTwoStepIn,
        MoveInHorizentally,
        MoveInVertically
    };
    struct CeilTweenInfo {
        float ceilTweenDuration = 0.2f;  // one cell's tween
        float ceilTweenInterval = 0.2f;  // between two cells' starts
        int32_t ceilMoveInStep = 1;
    };
    enum class Arrangement { Horizontal, Vertical };
    enum class Sorting { None, Alphabetic, Horizontal, Vertical, Custom };

    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    UIPivot pivot = UIPivot::TopLeft;
    int32_t maxPerLine = 0;  // 0: one line
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;
    bool hideInactive = true;
    // Lays out at the next update.
    bool repositionNow = false;
    std::function<bool(GameObject*, GameObject*)> onCustomSort;
    std::function<void()> onReposition;
    ECeilTweenType ceilTweenType = ECeilTweenType::None;
    bool bDoTweenOnce = false;  // only the first layout animates
    CeilTweenInfo ceilTweenInfo;
    // Plays the cells' appearance of a kind on a grid; installed once at start
    // by whoever provides the tweens (a hook, like the rules' hook sets, the
    // same for every run). Without it cells simply stay as laid out.
    static inline std::function<void(UIGrid&, ECeilTweenType)> cellTweenStarter;

    // The children it lays out, in order.
    std::vector<GameObject*> GetChildList() const;
    void Reposition();
    // Runs last in every layout: starts the cells' appearance tween.
    void CeilsAppear();

    void ReadProps(const PropertyBag& p) override;
    void Start() override { Reposition(); }
    void Update() override {
        if (repositionNow) Reposition();
    }
};

}  // namespace engine
