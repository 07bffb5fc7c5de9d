/*
 * Turns taps into effects: one component posts its configured message and integer to the GUI queue
 * with a click sound, the other restarts a scale tween. Both take their settings from the
 * template's properties.
 */
#include "scene/SceneClick.h"

#include "app/App.h"
#include "app/Game.h"
#include "assets/SoundControl.h"
#include "gui/GUIFrameMgr.h"
#include "gui/GUIMsgMgr.h"
#include "gui/QuickParamMsg.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TweenScale.h"

void SceneClick::ReadProps(const engine::PropertyBag& p) {
    msgName = p.GetString("msgName", msgName);
    data = p.GetInt("data", data);
}

void SceneClick::OnClick() {
    Game* game = App::Instance() ? App::Game() : nullptr;
    // An empty message name makes the tap do nothing, not even the sound.
    if (!game || !game->GUIFrameMgr() || msgName.empty()) return;
    auto msg = std::make_shared<QuickParamMsg>(msgName);
    msg->_int = data;
    game->GUIFrameMgr()->GUIMsgMgr()->SendMsg(msg);
    if (App::SndMgr()) App::SndMgr()->Play("snd_click", false, 1.0f, true);
}

void Click2Bounce::ReadProps(const engine::PropertyBag& p) { ts_bounce = p.Get<engine::TweenScale>("ts_bounce"); }

void Click2Bounce::OnClick() {
    if (!ts_bounce) return;
    // Rewinding first lets a second tap during a bounce start it over.
    ts_bounce->ResetToBeginning();
    ts_bounce->PlayForward();
}
