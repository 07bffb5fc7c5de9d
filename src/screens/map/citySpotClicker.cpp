/*
 * Watches the UI camera's release counter and turns a new release over this object into a GUI
 * message. Update notices the change, ReleasedOverMe casts a ray from the board's camera, and
 * OnMouseUpAsButton applies the screen checks before it sends. Each spot does this for itself, so
 * a release is tested once by every enabled spot. The star methods are separate and only switch
 * objects on or off.
 */
#include "screens/map/citySpotClicker.h"

#include "app/App.h"
#include "app/Game.h"
#include "assets/SoundControl.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"
#include "scene/input/SceneInput.h"
#include "screens/map/DoRiVazuMgr.h"
#include "scene/camera/TweenOrthoSize.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UICamera.h"

void citySpotClicker::ReadProps(const engine::PropertyBag& p) {
    msgName = p.GetString("msgName", msgName);
    msgData = p.GetInt("msgData", msgData);
    msgData2 = p.GetInt("msgData2", msgData2);
    colliderSize = p.GetVector3("colliderSize", colliderSize);
    // Cleared first, so reading the properties again does not append the same stars twice.
    stars.clear();
    if (const engine::PropertyValue* v = p.Raw("stars"))
        for (const auto& item : v->items) stars.emplace_back(p.ResolveObject(item));
}

void citySpotClicker::Start() {
    auto* box = gameObject()->GetComponent<engine::BoxCollider>();
    if (!box) box = gameObject()->AddComponent<engine::BoxCollider>();
    box->size = colliderSize;
}

// A release from before the board was shown is not a tap on it.
void citySpotClicker::OnEnable() { seenReleases_ = engine::UICamera::releaseCount; }

void citySpotClicker::Update() {
    if (seenReleases_ == engine::UICamera::releaseCount) return;
    // If the counter went from 7 to 9 since the last update, the two releases count as one tap at
    // the last position.
    seenReleases_ = engine::UICamera::releaseCount;
    if (ReleasedOverMe(engine::UICamera::lastEventPosition)) OnMouseUpAsButton();
}

engine::Camera* citySpotClicker::BoardCamera() {
    DoRiVazuMgr* board = DoRiVazuMgr::instance;
    TweenOrthoSize* cam = board ? board->cityCam.Get() : nullptr;
    // Without a board or its camera this is null, and ReleasedOverMe then takes no tap.
    return cam ? cam->gameObject()->GetComponent<engine::Camera>() : nullptr;
}

bool citySpotClicker::ReleasedOverMe(engine::Vector2 screen) const {
    engine::Camera* cam = BoardCamera();
    if (!cam || !cam->isActiveAndEnabled()) return false;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(engine::Vector3(screen, 0.0f)), hit) || !hit.collider)
        return false;
    // Only the one collider the ray reports counts, so a different object that it hits takes the
    // tap from this spot.
    return hit.collider->gameObject() == gameObject();
}

void citySpotClicker::OnMouseUpAsButton() {
    Game* game = App::Instance() ? App::Game() : nullptr;
    if (!game || !game->GUIFrameMgr() || game->GUIFrameMgr()->IsActive(GUIFrameID::CardGameFrame)) return;
    if (engine::GameObject* w = SceneInput::WidgetUnderPointer(engine::UICamera::lastEventPosition)) {
        const std::string& n = w->name();
        // A widget with another name does not stop the tap.
        if (n == "mask" || n == "bg" || n == "btn") return;
    }
    auto msg = std::make_shared<QuickParamMsg>(msgName);
    msg->_int = msgData;
    // The second number travels as a float, which is exact for whole numbers up to 16,777,216.
    msg->_float = static_cast<float>(msgData2);
    MsgSender::Send(std::move(msg));
    SoundControl::PlayEffect("snd_click");
}

void citySpotClicker::ResetStars() {
    for (auto& s : stars)
        if (engine::GameObject* go = s.Get()) go->SetActive(false);
}

void citySpotClicker::ShowStars(int32_t n) {
    // To go from three stars to one, call ResetStars first; an n beyond the list shows all, and
    // zero or less shows none.
    for (int32_t i = 0; i < n && i < static_cast<int32_t>(stars.size()); ++i)
        if (engine::GameObject* go = stars[static_cast<std::size_t>(i)].Get()) go->SetActive(true);
}

int32_t citySpotClicker::ShownStars() const {
    int32_t n = 0;
    for (const auto& s : stars)
        if (engine::GameObject* go = s.Get(); go && go->activeSelf()) ++n;
    return n;
}
