/*
 * Gives a plate its picture, its selected state and its way out after a match. Selecting lays it
 * level, outlines it and lets Update spin it; OnDeselect takes the outline and spin away. GoMatch
 * starts a one-way chain by named Invoke calls: PendingGoMatch moves the plate to the given point,
 * and OnMoveDone destroys it. The manager hands both plates of a pair the same point, so they meet
 * there.
 */
#include "screens/map/pairMatchPlate.h"

#include "engine/physics/Rigidbody.h"

#include "assets/SoundControl.h"
#include "gui/UIUtil.h"
#include "gui/widgets/UIVfxTexture.h"
#include "screens/map/pairMatchMgr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/PropertyBag.h"

namespace {
// Keeps the turn about the vertical axis and drops any tilt, so the picture lies flat.
void ResetToYaw(engine::Transform* t) {
    const engine::Vector3 e = t->eulerAngles();
    t->SetEulerAngles(engine::Vector3(0.0f, e.y, 0.0f));
}
int32_t GameType() { return pairMatchMgr::instance ? pairMatchMgr::instance->gameType : 0; }
}  // namespace

pairMatchPlate::pairMatchPlate() {
    ExposeOperation("PendingGoMatch", [this](const engine::Variant&) { PendingGoMatch(); });
    ExposeOperation("OnMoveDone", [this](const engine::Variant&) { OnMoveDone(); });
}

void pairMatchPlate::ReadProps(const engine::PropertyBag& p) {
    rotateSpeed = p.GetFloat("rotateSpeed", rotateSpeed);
    if (p.Has("rnd")) rnd = p.Get<engine::MeshRenderer>("rnd");
    if (p.Has("collider")) collider = p.Get<engine::Collider>("collider");
    if (p.Has("rgBdy")) rgBdy = p.Get<engine::Rigidbody>("rgBdy");
    if (p.Has("drawOutline")) drawOutline = p.GetObject("drawOutline");
}

// Textures are asset keys here: the window build loads what it draws.
void pairMatchPlate::Initialize(int32_t Id) {
    bSelected = false;
    patternId = Id;
    if (auto* r = rnd.Get()) r->material.SetTexture("_MainTex", UIVfxTexture::IconPath(Id, GameType()));
}

void pairMatchPlate::OnSelect() {
    bSelected = true;
    bFrozen = true;
    ResetToYaw(transform());
    if (auto* o = drawOutline.Get()) o->SetActive(true);
    SoundControl::PlayEffect("snd_click");
}

void pairMatchPlate::OnDeselect() {
    bSelected = false;
    bFrozen = false;
    if (auto* o = drawOutline.Get()) o->SetActive(false);
}

// The angle is scaled by the frame time, so the spin is equally fast at any frame rate.
void pairMatchPlate::Update() {
    if (bSelected)
        transform()->RotateAround(transform()->position(), engine::Vector3(0.0f, 1.0f, 0.0f),
                                  rotateSpeed * engine::Time::deltaTime);
}

void pairMatchPlate::GoMatch(const engine::Vector3& pos) {
    // The collider goes immediately rather than at the end of the frame, so a later tap cannot hit
    // a plate that is already matched.
    if (auto* c = collider.Get()) engine::Object::DestroyImmediate(c);
    collider = nullptr;
    matchPos = pos;
    gameObject()->SetLayer(kMatchedLayer);
    // Only direct children change layer; anything nested deeper keeps its own.
    for (int32_t i = 0; i < gameObject()->childCount(); ++i) gameObject()->GetChild(i)->SetLayer(kMatchedLayer);
    Invoke("PendingGoMatch", 0.1f);
}

void pairMatchPlate::PendingGoMatch() {
    // The body may have tipped in the 0.1 seconds since GoMatch, so the plate is levelled again
    // before it moves.
    ResetToYaw(transform());
    engine::TweenManager::DOMove(transform(), matchPos, kMoveSeconds)->SetEase(engine::Ease::OutCubic);
    // The wait equals the length of the move, so the plate is gone 0.1 seconds plus kMoveSeconds
    // after the match.
    Invoke("OnMoveDone", kMoveSeconds);
}

// One plate of each pair sends its picture to the collected row.
void pairMatchPlate::OnMoveDone() {
    if (bMain) {
        SoundControl::PlayEffect("snd_hint");
        UIUtil::ShowMathcedPatternVfx(GameType(), patternId, transform()->position());
    }
    // Both plates end here, whether or not they sent the picture.
    engine::Object::Destroy(gameObject());
}
