#include "gui/CircleScreenClipFrame.h"

#include "app/App.h"
#include "app/Game.h"
#include "gui/GUIFrameMgr.h"

#include <algorithm>

CircleScreenClipFrame::CircleScreenClipFrame(int id) : GUIFrame(id) {
    Instance = this;
    needBlurScene = false;
}

CircleScreenClipFrame::~CircleScreenClipFrame() {
    if (Instance == this) Instance = nullptr;
}

void CircleScreenClipFrame::Active() {
    GUIFrame::Active();
    // The transition covers scene loads: its view outlives them.
    if (engine::GameObject* view = Root()) engine::GameObject::DontDestroyOnLoad(view);
    CallWapperFunction("StartAnim");
}

void CircleScreenClipFrame::StartAnim(bool dark) {
    bDarkScreen = dark;
    Game* game = App::Game();
    GUIFrameMgr* mgr = game ? game->GUIFrameMgr() : nullptr;
    if (!mgr) return;
    const int id = GUIFrameID::CirleScreenClipAnim;
    GUIFrame* frame = mgr->GetFrame(id);
    // A frame whose close is already queued would take the restarted tween away
    // with its view (and leave the mask as the last tween set it): it is opened
    // afresh instead, which the manager does for a frame queued for closing.
    const bool closing =
        std::find(mgr->deActiveQueue.begin(), mgr->deActiveQueue.end(), id) != mgr->deActiveQueue.end();
    if (frame && frame->IsActive() && frame->Root() && !closing && mgr->IsActive(id))
        frame->CallWapperFunction("StartAnim");
    else mgr->Active(id);
}
