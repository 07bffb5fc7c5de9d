/*
 * Slides one poster of a row by a page at a time, each poster running its own copy of this logic.
 * Start finds the scroll view, the manager and the page width; Update counts display time, then
 * moves the poster until a page is covered. Complete snaps it to a page boundary, or wraps it to
 * the right end, and CheckIfTimeToPlay lets the poster now at x = 0 report itself and play. The
 * manager calls the move methods on all posters together, which keeps their spacing.
 */
#include "gui/widgets/UIScrollViewAutoMove.h"

#include "app/App.h"
#include "app/Game.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "gui/widgets/PosterGuide.h"
#include "gui/widgets/ScrollViewLookup.h"
#include "gui/widgets/UIDynamicPoster.h"
#include "gui/widgets/UIPosterMgr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"

#include <cmath>

UIScrollViewAutoMove::UIScrollViewAutoMove() {
    ExposeOperation("OnDrag", [this](const engine::Variant&) {
        if (engine::UIScrollView* s = scrollView.Get(); s && gameObject()->activeInHierarchy())
            s->Drag(engine::UICamera::currentDelta);
    });
}

void UIScrollViewAutoMove::ReadProps(const engine::PropertyBag& p) {
    showDuration = p.GetFloat("showDuration", showDuration);
    moveSpeed = p.GetFloat("moveSpeed", moveSpeed);
    if (p.Has("scrollView")) scrollView = p.Get<engine::UIScrollView>("scrollView");
    if (p.Has("draggablePanel")) draggablePanel = p.Get<engine::UIScrollView>("draggablePanel");
}

void UIScrollViewAutoMove::FindScrollView() { LookUpScrollView(this, scrollView, mScroll, mAutoFind); }

void UIScrollViewAutoMove::OnEnable() {
    if (!scrollView && draggablePanel) {
        scrollView = draggablePanel;
        draggablePanel = nullptr;
    }
    mTrans = transform();
    // Before Start has run there is no need to search here, since Start does its own lookup.
    if (mStarted && (mAutoFind || !scrollView)) FindScrollView();
    if (!poster) poster = gameObject()->GetComponent<UIDynamicPoster>();
}

// Zero when there is no scroll view or panel; Complete then skips the snapping.
float UIScrollViewAutoMove::PageWidth() const {
    engine::UIScrollView* s = scrollView.Get();
    engine::UIPanel* p = s ? s->panel() : nullptr;
    return p ? p->baseClipRegion.width : 0.0f;
}

int32_t UIScrollViewAutoMove::PosterCount() const { return posterMgr ? posterMgr->posterCount : 0; }

void UIScrollViewAutoMove::ResetContent() {
    if (UIDynamicPoster* p = poster.Get()) p->Reset();
}

void UIScrollViewAutoMove::Start() {
    mStarted = true;
    // The lookup comes first because both the manager and PageWidth depend on scrollView.
    FindScrollView();
    if (engine::UIScrollView* s = scrollView.Get()) posterMgr = s->gameObject()->GetComponent<UIPosterMgr>();
    totalDistance = PageWidth();
    timeShown = 0.0f;
    distanceMoved = 0.0f;
    bMoving = false;
    CheckIfTimeToPlay();
}

void UIScrollViewAutoMove::CheckIfTimeToPlay() {
    // Only the poster resting at the left origin counts as shown; the tolerance absorbs float
    // error.
    if (std::abs(transform()->localPosition().x) >= 0.001f) return;
    if (UIPosterMgr* m = posterMgr.Get()) {
        m->currentPosterIdx = idx;
        m->RefreshIndicators();
    }
    if (UIDynamicPoster* p = poster.Get()) p->Play();
}

void UIScrollViewAutoMove::Update() {
    Game* game = App::Game();
    // Returning before any timer changes freezes both the display time and a slide in progress
    // while the dialog is open.
    if (game && game->GUIFrameMgr() && game->GUIFrameMgr()->IsActive(GUIFrameID::NPCDialogFrame)) return;
    if (PosterGuideBlocks()) return;
    const float dt = engine::Time::deltaTime;
    if (bMoving) {
        float step = moveSpeed * dt;
        // The default moveSpeed is negative, so a normal step goes left and a backward one right.
        if (bBackwardMove) step = -step;
        distanceMoved += step;
        // The step that would pass the page width is not applied; Complete sets the final position
        // instead.
        if (std::abs(distanceMoved) > totalDistance) {
            Complete();
            return;
        }
        engine::Vector3 p = transform()->localPosition();
        p.x += step;
        transform()->SetLocalPosition(p);
        return;
    }
    timeShown += dt;
    if (posterMgr && posterMgr->bAutoMove && timeShown > showDuration) {
        timeShown = 0.0f;
        distanceMoved = 0.0f;
        bMoving = true;
    }
}

void UIScrollViewAutoMove::Complete() {
    bMoving = false;
    const float w = PageWidth();
    float x = transform()->localPosition().x;
    if (w > 0.0f) {
        if (bBackwardMove) {
            // A backward slide stops just short of its page, so rounding up reaches it: with w =
            // 600, x = 598 becomes 600.
            x = std::ceil(x / w) * w;
        } else if (x < 0.0f) {
            x = w * static_cast<float>(PosterCount() - 1);  // wraps to the right end
            ResetContent();
        } else {
            // A forward slide stops just right of its page, so rounding down reaches it: with w =
            // 600, x = 602 becomes 600 and x = 2 becomes 0. A negative x was caught above as
            // having left the row.
            x = std::floor(x / w) * w;
        }
    }
    transform()->SetLocalPosition(engine::Vector3(x, 0.0f, 0.0f));
    bBackwardMove = false;
    CheckIfTimeToPlay();
}

void UIScrollViewAutoMove::MoveForward() {
    if (bMoving) return;
    bBackwardMove = false;
    // Makes the display time count as over, so the next Update that is not blocked starts the
    // slide if the manager's bAutoMove is set.
    timeShown = showDuration + 0.1f;
    ResetContent();
}

void UIScrollViewAutoMove::MoveBackward() {
    if (bMoving) return;
    bBackwardMove = true;
    timeShown = showDuration + 0.1f;
    ResetContent();
    const float w = PageWidth();
    const float x = transform()->localPosition().x;
    // The rightmost poster is first placed one page left of the origin, so that it slides into
    // view from there. With three posters and w = 600, the one at 1200 goes to -600; the 0.1
    // allows for float error.
    if (w * static_cast<float>(PosterCount() - 1) < x + 0.1f)
        transform()->SetLocalPosition(engine::Vector3(-w, 0.0f, 0.0f));
}

void UIScrollViewAutoMove::MoveAtOnce(bool bBackward) {
    if (!bBackward) {
        engine::Vector3 p = transform()->localPosition();
        p.x -= totalDistance;
        // A poster shifted left of the origin wraps to the right end; the 0.001 check keeps one
        // that lands on 0 from wrapping through float error.
        if (p.x < 0.0f && std::abs(p.x) >= 0.001f) {
            p.x = PageWidth() * static_cast<float>(PosterCount() - 1);
            ResetContent();
        }
        transform()->SetLocalPosition(p);
    }
    bBackwardMove = false;
    if (std::abs(transform()->localPosition().x) < 0.001f)
        if (UIPosterMgr* m = posterMgr.Get()) m->currentPosterIdx = idx;
}

// Starts a slide directly, without checking display time or bAutoMove, in the direction
// bBackwardMove already holds.
void UIScrollViewAutoMove::StartMove() {
    timeShown = 0.0f;
    distanceMoved = 0.0f;
    bMoving = true;
}
