/*
 * Covers the staggered ways in which grid cells and listed parts appear. A grid is built with its
 * cells and tween kind in place, one frame triggers its first layout, and later frames carry the
 * cells through their tweens. The part list works without a grid: activating its host object
 * starts the effect. In both, settings have to be made before the trigger, because the tween kind
 * is read when the layout or activation happens.
 */
#include "../GuiFixture.h"

#include "gui/widgets/EffectForPartShownByOrder.h"

#include "engine/ui/UIGrid.h"
#include "engine/ui/UIWidget.h"

namespace {

// Adding a half rounds to the nearest frame, so 0.55 s gives 33 frames even if the float product
// lands just under 33. This holds for times of zero or more.
constexpr int Sec(float s) { return static_cast<int>(s * 60.0f + 0.5f); }

class GridCeilTweenTest : public GuiTest {
protected:
    // The cells and the tween kind are set before any frame runs, so the first layout already sees
    // them. The caller has to run one frame to get that layout.
    engine::UIGrid* MakeGrid(int cells, engine::UIGrid::ECeilTweenType kind) {
        engine::GameObject* go = engine::GameObject::Create("grid");
        for (int i = 0; i < cells; ++i)
            engine::GameObject::Create("cell" + std::to_string(i), go)->AddComponent<engine::UIWidget>();
        auto* g = go->AddComponent<engine::UIGrid>();
        g->cellWidth = 200;
        g->ceilTweenType = kind;
        return g;
    }
    static bool Active(engine::UIGrid* g, int i) { return g->gameObject()->GetChild(i)->activeSelf(); }
    // Relies on every cell having a UIWidget, which MakeGrid adds. The index is the order of
    // creation.
    static float Alpha(engine::UIGrid* g, int i) {
        return g->gameObject()->GetChild(i)->GetComponent<engine::UIWidget>()->alpha();
    }
};
using EffectForPartShownByOrderTest = GridCeilTweenTest;

}  // namespace

TEST_F(GridCeilTweenTest, GridCeilFadeInShowsCellsOneAfterAnother) {
    using K = engine::UIGrid::ECeilTweenType;
    engine::UIGrid* g = MakeGrid(3, K::FadeIn);
    Frames(1);  // the grid's first layout
    // Seconds after the layout: which cells show, and their alpha.
    struct Case {
        float at;
        bool a0, a1, a2;
        float alpha0;
    };
    int frames = 0;
    // An alpha of 0.5 after 0.1 s means a fade of 0.2 s. One frame is then 1/12, about 0.083 of
    // alpha, so the tolerance of 0.1 forgives being a single frame off. The case at 0 s runs no
    // frames and sees the state right after the layout.
    for (const Case c : {Case{0.0f, true, false, false, 0.0f}, Case{0.1f, true, false, false, 0.5f},
                         Case{0.3f, true, true, false, 1.0f}, Case{0.5f, true, true, true, 1.0f}}) {
        Frames(Sec(c.at) - frames);
        frames = Sec(c.at);
        EXPECT_EQ(Active(g, 0), c.a0) << c.at;
        EXPECT_EQ(Active(g, 1), c.a1) << c.at;
        EXPECT_EQ(Active(g, 2), c.a2) << c.at;
        EXPECT_NEAR(Alpha(g, 0), c.alpha0, 0.1f) << c.at;
    }
    // None: layouts leave the cells alone.
    engine::UIGrid* plain = MakeGrid(2, K::None);
    Frames(1);
    EXPECT_TRUE(Active(plain, 1));
}

TEST_F(GridCeilTweenTest, GridCeilTweenOnceOnlyAnimatesTheFirstLayout) {
    engine::UIGrid* g = MakeGrid(2, engine::UIGrid::ECeilTweenType::ScaleIn);
    g->bDoTweenOnce = true;
    Frames(1);
    // Cell 1 is the telling one: an animated layout hides it at first. Finding it active straight
    // after the second Reposition, with no frame in between, shows that no tween was started
    // again.
    EXPECT_FALSE(Active(g, 1));
    Frames(Sec(1.0f));
    EXPECT_TRUE(Active(g, 1));
    EXPECT_NEAR(g->gameObject()->GetChild(1)->transform()->localScale().x, 1.0f, 1e-3f);
    g->Reposition();
    EXPECT_TRUE(Active(g, 1));  // shown at once
}

// With n cells, cell i ends (n - 1 - i) widths from the first place: (3 - 1 - 0) * 200 = 400 for
// cell 0. Two seconds leave room for all the slides to finish.
TEST_F(GridCeilTweenTest, GridCeilMoveTwoStepInEndsCellsOneWidthApart) {
    engine::UIGrid* g = MakeGrid(3, engine::UIGrid::ECeilTweenType::MoveTwoStepIn);
    g->cellWidth = 200;
    g->maxPerLine = 1;  // all cells laid out in the first place's column
    Frames(1);
    const float first = 0.0f;
    Frames(Sec(2.0f));
    // Cell 0 slid twice, cell 1 once, cell 2 stays in the first place.
    const float want[] = {400, 200, 0};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(g->gameObject()->GetChild(i)->transform()->localPosition().x - first, want[i], 0.5f) << i;
}

TEST_F(EffectForPartShownByOrderTest, EffectForPartShownByOrderPlaysOnActivation) {
    engine::GameObject* host = engine::GameObject::Create("dialog");
    // The host is inactive while the component is added and filled, so the effect cannot start
    // with a half-built list of parts.
    host->SetActive(false);
    auto* e = host->AddComponent<EffectForPartShownByOrder>();
    std::vector<engine::UIWidget*> parts;
    for (int i = 0; i < 2; ++i) {
        auto* w = engine::GameObject::Create("part" + std::to_string(i), host)->AddComponent<engine::UIWidget>();
        e->parts2Show.emplace_back(w);
        parts.push_back(w);
    }
    e->ceilTweenType = engine::UIGrid::ECeilTweenType::MoveInHorizentally;
    e->delayToShow = 0.5f;
    host->SetActive(true);
    // No frame has run yet, so activation itself marks the effect as running and hides the parts.
    // The first part appears only after the 0.5 s delay, checked at 33 frames.
    EXPECT_TRUE(e->bExecuting);
    EXPECT_FALSE(parts[0]->gameObject()->activeSelf());
    Frames(Sec(0.55f));
    EXPECT_TRUE(parts[0]->gameObject()->activeSelf());
    EXPECT_LT(parts[0]->transform()->localPosition().x, 0.0f);  // sliding in from the left
    Frames(Sec(1.0f));
    EXPECT_FALSE(e->bExecuting);
    EXPECT_NEAR(parts[1]->transform()->localPosition().x, 0.0f, 1e-3f);

    // ScaleIn does nothing to a part list, which then stays marked as running.
    host->SetActive(false);
    e->ceilTweenType = engine::UIGrid::ECeilTweenType::ScaleIn;
    host->SetActive(true);
    EXPECT_TRUE(parts[0]->gameObject()->activeSelf());
    EXPECT_TRUE(e->bExecuting);
}
