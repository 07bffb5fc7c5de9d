/*
 * Runs scroll view, poster and mesh widgets inside a small UI hierarchy and checks where they end
 * up. The shared fixture builds an inactive clipped view with a row of pages; a test sets the
 * widget's fields, activates the view, and then moves it by drags, by relative moves or just by
 * letting frames pass. Results are read back from the clip offset, the local positions, scales and
 * alphas. Input sits in static members of UICamera, so it is reset around each test.
 */
#include "../GuiFixture.h"

#include "gui/widgets/UIDragScrollViewDiscrete.h"
#include "gui/widgets/UIDragScrollViewScale.h"
#include "gui/widgets/UIDynamicPoster.h"
#include "gui/widgets/UIMaskAnim.h"
#include "gui/widgets/UIPerspectiveFx.h"
#include "gui/widgets/UIPosterMgr.h"
#include "gui/widgets/UIScrollViewAutoMove.h"
#include "gui/widgets/UIScrollViewDiscrete.h"
#include "gui/widgets/UIScrollViewScale.h"

#include "engine/ui/BoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

namespace {

// Base for the widget tests below, which use it under alias names so that their suites are called
// after the widget. It owns the UI root that MakeView and the tests hang their objects on.
class ScrollViewTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // The screen height equals the root's manual height of 1280 set below. The drags in the
        // tests use screen points while the expectations are in UI units, so changing one of the
        // two heights would upset the numbers.
        engine::UIRoot::SetScreenSize(720, 1280);
        engine::UICamera::ResetInput();
        root = engine::GameObject::Create("UI Root");
        root->AddComponent<engine::UIRoot>()->manualHeight = 1280;
    }
    void TearDown() override {
        // Input is cleared before the base tear-down, so that a drag or a totalDelta set by hand
        // does not reach the next test.
        engine::UICamera::ResetInput();
        GuiTest::TearDown();
    }
    // A clipped view 400 wide with `pages` children of "Grid", 400 apart.
    template <class View>
    View* MakeView(int pages, std::vector<engine::GameObject*>& out) {
        engine::GameObject* sv = engine::GameObject::Create("view", root);
        // The view stays inactive while it is put together, so whatever runs on activation finds
        // the finished hierarchy and the fields the test has set. A caller has to call
        // SetActive(true) itself before running frames.
        sv->SetActive(false);
        auto* panel = sv->AddComponent<engine::UIPanel>();
        panel->clipping = engine::UIClipping::SoftClip;
        panel->baseClipRegion = {0, 0, 400, 300};
        auto* view = sv->AddComponent<View>();
        view->movement = engine::UIScrollView::Movement::Horizontal;
        engine::GameObject* grid = engine::GameObject::Create("Grid", sv);
        for (int i = 0; i < pages; ++i) {
            engine::GameObject* p = engine::GameObject::Create("page" + std::to_string(i), grid);
            // Page i sits at x = 400 * i, so three pages stand at 0, 400 and 800. As the clip
            // region is also 400 wide, a clip offset that is a multiple of 400 shows exactly one
            // page.
            p->transform()->SetLocalPosition(engine::Vector3(400.0f * static_cast<float>(i), 0, 0));
            p->AddComponent<engine::UIWidget>()->SetDimensions(400, 300);
            p->AddComponent<engine::BoxCollider>()->size = engine::Vector3(400, 300, 0);
            out.push_back(p);
        }
        return view;
    }
    // Set anew in SetUp; the tests use it as the parent of their own objects.
    engine::GameObject* root = nullptr;
};
using PageScrollViewTest = ScrollViewTest;
using UIScrollViewScaleTest = ScrollViewTest;
using UIScrollViewAutoMoveTest = ScrollViewTest;
using UIPosterMgrTest = ScrollViewTest;
using UIPerspectiveFxTest = ScrollViewTest;

}  // namespace

// Checks the dot row, then one flip forward and two back. The view counts its items from one while
// the indicators are indexed from zero, so a clip offset of 400 goes with currentItemIndex 2 and a
// lit indicators[1].
TEST_F(PageScrollViewTest, UIScrollViewDiscreteFlipsOnePagePerDrag) {
    Add("Prefab/Dot", R"({"name": "Dot", "components": [{"type": "UISprite", "props": {"width": 20, "height": 20}}]})");
    std::vector<engine::GameObject*> pages;
    auto* view = MakeView<UIScrollViewDiscrete>(3, pages);
    view->dragEffect = engine::UIScrollView::DragEffect::Momentum;
    view->indicatorPrefab = "Prefab/Dot";
    view->indicatorGroup = engine::GameObject::Create("dots", root)->transform();
    std::vector<UIDragScrollViewDiscrete*> flips;
    for (auto* p : pages) {
        flips.push_back(p->AddComponent<UIDragScrollViewDiscrete>());
        // A page of 400 units at 2000 units a second takes 0.2 s, which leaves time for the second
        // drag to arrive while the first flip is still running.
        flips.back()->moveSpeed = 2000.0f;
    }
    view->gameObject()->SetActive(true);
    Frames(1);
    ASSERT_EQ(view->indicators.size(), 3u);
    // Three dots of width 20 are placed at (i - 1.5) * 20.
    const float want[] = {-30, -10, 10};  // -1.5 w, -0.5 w, 0.5 w
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(view->indicators[static_cast<size_t>(i)]->transform()->localPosition().x, want[i]);

    // A finger to the left on page 1: exactly one page, the second indicator lit.
    engine::UICamera::Drag(engine::Vector2(400, 640), engine::Vector2(300, 640), 4);
    engine::UICamera::Drag(engine::Vector2(400, 640), engine::Vector2(200, 640), 4);  // during the flip: ignored
    Frames(30);
    // Had the second drag counted as well, the offset would be 800.
    EXPECT_NEAR(view->panel()->clipOffset.x, 400.0f, 1e-3f);
    EXPECT_EQ(view->currentItemIndex, 2);
    EXPECT_FLOAT_EQ(view->indicators[1]->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(view->indicators[0]->alpha(), 0.5f);
    // Back twice: the first flip reaches page 1, the second is pulled back at once.
    engine::UICamera::Drag(engine::Vector2(300, 640), engine::Vector2(400, 640), 4);
    Frames(30);
    EXPECT_EQ(view->currentItemIndex, 1);
    engine::UICamera::Drag(engine::Vector2(300, 640), engine::Vector2(400, 640), 4);
    Frames(2);
    // Only two frames have run, so the view must already be at rest: there is no page before the
    // first one to flip to.
    EXPECT_FALSE(flips[0]->bMoving);
    EXPECT_NEAR(view->panel()->clipOffset.x, 0.0f, 1e-3f);
}

// Checks the item scale and the index when the view stands exactly between two items. The position
// counts from one: 600 / 400 + 1 = 2.5, and the half goes to the even number, so CurrentIndex
// gives 2 and not 3.
TEST_F(UIScrollViewScaleTest, UIScrollViewScaleHalfwayNamesTheEvenItem) {
    std::vector<engine::GameObject*> items;
    auto* view = MakeView<UIScrollViewScale>(4, items);
    view->itemWidth = 400;
    view->maxScale = 1.0f;
    view->minScale = 0.5f;
    view->scaleStep = 0.2f;
    for (auto* i : items) i->AddComponent<UIDragScrollViewScale>();
    view->gameObject()->SetActive(true);
    Frames(1);
    view->MoveRelative(engine::Vector3(-600, 0, 0));  // clip at 1.5 items: between 2 and 3
    Frames(1);
    EXPECT_FLOAT_EQ(view->curIdxFloat, 2.5f);
    EXPECT_EQ(view->CurrentIndex(), 2);
    // The scale falls by scaleStep for each item width of distance from the clip centre. Items 1
    // and 2 are half a width away: 1 - 0.5 * 0.2 = 0.9. Item 0 is 1.5 widths away: 1 - 1.5 * 0.2 =
    // 0.7, still above minScale.
    EXPECT_FLOAT_EQ(items[1]->transform()->localScale().x, 0.9f);
    EXPECT_FLOAT_EQ(items[2]->transform()->localScale().x, 0.9f);
    EXPECT_FLOAT_EQ(items[0]->transform()->localScale().x, 0.7f);
}

// Follows three posters through one automatic turn, then checks the manager with switching off and
// with a poster type it does not have. The manager sits on the view, and one mover sits on each
// poster.
TEST_F(UIScrollViewAutoMoveTest, UIScrollViewAutoMoveTurnsAndWrapsPosters) {
    std::vector<engine::GameObject*> posters;
    auto* view = MakeView<engine::UIScrollView>(3, posters);
    auto* mgr = view->gameObject()->AddComponent<UIPosterMgr>();
    mgr->posterCount = 3;
    std::vector<UIScrollViewAutoMove*> movers;
    for (int i = 0; i < 3; ++i) {
        auto* m = posters[static_cast<size_t>(i)]->AddComponent<UIScrollViewAutoMove>();
        m->idx = i;
        // The sign gives the direction: a negative speed carries the posters to the left, towards
        // x = 0.
        m->moveSpeed = -2000.0f;  // 0.2 s a page
        movers.push_back(m);
        mgr->posters.emplace_back(m);
    }
    view->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(mgr->currentPosterIdx, 0);
    // Shown for 1 s, then moving for 0.2 s.
    Frames(50);
    EXPECT_FLOAT_EQ(posters[1]->transform()->localPosition().x, 400.0f);
    Frames(25);
    // Posters 1 and 2 have moved one page to the left, and poster 0, which left the view, has been
    // put behind them at 800.
    const float want[] = {800, 0, 400};
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(posters[static_cast<size_t>(i)]->transform()->localPosition().x, want[i]) << i;
    EXPECT_EQ(mgr->currentPosterIdx, 1);

    // With switching off a forward request arms the timer but nothing moves.
    mgr->bAutoMove = false;
    mgr->MoveForward();
    // Longer than the 76 frames in which the first turn came and went, so a turn that was merely
    // late would show up here.
    Frames(90);
    EXPECT_FLOAT_EQ(posters[1]->transform()->localPosition().x, 0.0f);
    // Move2Poster to a type no poster has goes to index 0, one page at a time, and stops the switching.
    mgr->bAutoMove = true;
    // No frame runs between this call and the checks, so the posters must be in place when it
    // returns.
    mgr->Move2Poster(42);
    EXPECT_EQ(mgr->currentPosterIdx, 0);
    EXPECT_FLOAT_EQ(posters[0]->transform()->localPosition().x, 0.0f);
    EXPECT_FALSE(mgr->bAutoMove);
}

// Feeds the end of a swipe straight to the poster by setting totalDelta. A distance of exactly 10
// does nothing in either direction, while 11 turns the page: to the left forwards, to the right
// backwards.
TEST_F(UIPosterMgrTest, UIDynamicPosterSwipesBeyondTenUnitsTurnPages) {
    engine::GameObject* host = engine::GameObject::Create("carousel", root);
    auto* mgr = host->AddComponent<UIPosterMgr>();
    Frames(1);
    ASSERT_EQ(UIPosterMgr::Instance, mgr);
    engine::GameObject* p = engine::GameObject::Create("poster", host);
    auto* mover = p->AddComponent<UIScrollViewAutoMove>();
    mgr->posters.emplace_back(mover);
    mgr->posterCount = 1;
    auto* poster = p->AddComponent<UIDynamicPoster>();
    struct Case {
        float dx;
        bool backward;
        float timeShown;
    };
    for (const Case c : {Case{-10, false, 0}, Case{10, false, 0}, Case{-11, false, 1.1f}, Case{11, true, 1.1f}}) {
        // Both fields are put back for each case, otherwise the result of an earlier swipe could
        // pass for that of the current one.
        mover->timeShown = 0.0f;
        mover->bBackwardMove = false;
        engine::UICamera::totalDelta = engine::Vector2(c.dx, 0);
        poster->OnDragEnd();
        EXPECT_EQ(mover->bBackwardMove, c.backward) << c.dx;
        // A turn is asked for by setting the time shown to 1.1 s, past the 1 s a poster stays up,
        // so the mover starts at its next chance.
        EXPECT_FLOAT_EQ(mover->timeShown, c.timeShown) << c.dx;
    }
    engine::UICamera::totalDelta = engine::Vector2(0.0f);
}

// Checks both kinds of mesh: for an image the effect builds its own grid of quads from the
// widget's size, for text it scales the vertices it is given.
TEST_F(UIPerspectiveFxTest, UIPerspectiveFxScalesByDepth) {
    engine::GameObject* go = engine::GameObject::Create("image", root);
    auto* w = go->AddComponent<engine::UIWidget>();
    w->SetDimensions(100, 50);
    auto* fx = go->AddComponent<UIPerspectiveFx>();
    std::vector<engine::UIVertex> mesh;
    fx->ModifyMesh(engine::UIGraphicKind::Image, mesh);
    // Four quads with four vertices each. The first vertex is the lower left corner of the 100 by
    // 50 widget, and the third one closes the first quad at the middle of the image, hence the
    // texture coordinate of 0.5.
    ASSERT_EQ(mesh.size(), 16u);  // 2 x 2 quads
    EXPECT_EQ(mesh[0].position, engine::Vector3(-50, -25, 0));
    EXPECT_EQ(mesh[2].uv0, engine::Vector2(0.5f, 0.5f));
    // Depth 0.5 in the world with scale 1: each point grows by 1.5; scale 0 leaves it.
    go->transform()->SetLocalPosition(engine::Vector3(0, 0, 0.5f));
    struct Case {
        float scale, factor;
    };
    // The factor is 1 + depth * scale: 1 + 0.5 * 1 = 1.5, and 1 + 0.5 * -2 = 0, which draws the
    // point into the origin.
    for (const Case c : {Case{1.0f, 1.5f}, Case{0.0f, 1.0f}, Case{-2.0f, 0.0f}}) {
        fx->perspectiveScale = c.scale;
        std::vector<engine::UIVertex> text(1);
        text[0].position = engine::Vector3(10, 4, 0);
        fx->ModifyMesh(engine::UIGraphicKind::Text, text);
        EXPECT_EQ(text[0].position, engine::Vector3(10, 4, 0) * c.factor) << c.scale;
    }
    fx->subdivision = 0;
    // The mesh still holds the 16 vertices of the first call, so an empty result shows that the
    // effect clears what it was given even when there are no quads to build.
    fx->ModifyMesh(engine::UIGraphicKind::Image, mesh);
    EXPECT_TRUE(mesh.empty());
}
