/*
 * Shows an icon in two timed stages. Initialize stores the path, pops the icon in and schedules
 * StartFly, which shrinks it and adds a curve component to the same object to carry it to the end.
 * Initialize must come first, as StartFly reads the positions it stored.
 */
#include "gui/widgets/ShowAndFly.h"

#include "gui/widgets/BezierVFX2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UISprite.h"

namespace {
void Run(engine::TweenScale* t, float from, float to, float duration) {
    if (!t) return;
    t->from = engine::Vector3(from);
    t->to = engine::Vector3(to);
    t->duration = duration;
    // The reset comes after the new ends are set, so that the tween starts from this run's `from`.
    t->ResetToBeginning();
    t->Play(true);
}
}  // namespace

ShowAndFly::ShowAndFly() {
    // Invoke in Initialize calls StartFly by this name, so the two strings must match.
    ExposeOperation("StartFly", [this](const engine::Variant&) { StartFly(); });
}

void ShowAndFly::ReadProps(const engine::PropertyBag& p) {
    if (p.Has("sp_icon")) sp_icon = p.Get<engine::UISprite>("sp_icon");
    if (p.Has("ts")) ts = p.Get<engine::TweenScale>("ts");
}

void ShowAndFly::Initialize(const std::string& spriteName, const engine::Vector2& start, const engine::Vector2& end) {
    if (auto* s = sp_icon.Get()) s->spriteName = spriteName;
    startPos = engine::Vector3(start, 0.0f);
    endPos = engine::Vector3(end, 0.0f);
    Run(ts.Get(), 0.2f, 1.0f, 0.1f);
    Invoke("StartFly", 0.5f);
}

void ShowAndFly::StartFly() {
    Run(ts.Get(), 1.0f, 0.2f, 1.0f);
    auto& rnd = engine::Random::Shared();
    b = gameObject()->AddComponent<BezierVFX2D>();
    b->startPosition = engine::Vector2(startPos);
    const int32_t dx = rnd.Range(50, 150), dy = rnd.Range(-100, -50);
    // The control point lies to the right of the start and below it in y, at random so that icons
    // spread out: a start of (100, 200) with offsets 80 and -60 gives (180, 140).
    b->anchorPoint = b->startPosition + engine::Vector2(static_cast<float>(dx), static_cast<float>(dy));
    b->m_Duration = 1.0f;
    b->bStartAtOnce = false;
    b->m_delay = rnd.Range(0.0f, 0.5f);
    b->endPosition = engine::Vector2(endPos);
}
