/*
 * Runs two fixed zooms through the tween manager, each writing its running value into the camera's
 * orthographic size. Start must have found the camera first, since both zooms return at once
 * without it. Only the zoom in has a completion callback.
 */
#include "scene/camera/TweenableCamera.h"

#include "app/App.h"
#include "app/Game.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/PropertyBag.h"

#include <memory>

void TweenableCamera::ReadProps(const engine::PropertyBag& p) { duration = p.GetFloat("duration", duration); }

void TweenableCamera::Start() { mainCam = gameObject()->GetComponent<engine::Camera>(); }

void TweenableCamera::StartZoomIn() {
    if (!mainCam) return;
    // Getter and setter share this value on the heap because the tween outlives the call. It
    // starts at 20 whatever the camera's present size, so a zoom begun at size 18 first jumps to
    // about 20.
    auto value = std::make_shared<float>(20.0f);
    auto t = engine::TweenManager::To<float>([value] { return *value; },
                                             [this, value](float v) {
                                                 *value = v;
                                                 UpdateZoomingCamera(v);
                                             },
                                             16.0f, duration);
    // InExpo creeps at first and covers most of the way near the end.
    t->SetEase(engine::Ease::InExpo).SetTarget(gameObject());
    t->OnComplete([this] { OnZoomInFinished(); });
}

void TweenableCamera::StartZoomOut() {
    if (!mainCam) return;
    // The mirror of the zoom in: from 16 back to 20, again regardless of the present size.
    auto value = std::make_shared<float>(16.0f);
    auto t = engine::TweenManager::To<float>([value] { return *value; },
                                             [this, value](float v) {
                                                 *value = v;
                                                 UpdateZoomingCamera(v);
                                             },
                                             20.0f, duration);
    t->SetEase(engine::Ease::InExpo).SetTarget(gameObject());
}

void TweenableCamera::UpdateZoomingCamera(float v) {
    if (mainCam) mainCam->orthographicSize = v;
}

void TweenableCamera::OnZoomInFinished() {
    Game* game = App::Instance() ? App::Game() : nullptr;
    if (game && game->GUIFrameMgr()) (void)game->GUIFrameMgr()->IsActive(GUIFrameID::BattleUIFrame);
}
