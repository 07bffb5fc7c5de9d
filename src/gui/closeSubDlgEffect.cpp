#include "gui/closeSubDlgEffect.h"

#include "app/App.h"
#include "app/Game.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "gui/UIUtil.h"
#include "screens/map/CityDetailFrame.h"

#include "engine/core/GameObject.h"

closeSubDlgEffect::closeSubDlgEffect() {
    ExposeOperation("Try2Close", [this](const engine::Variant&) { Try2Close(); });
}

void closeSubDlgEffect::Try2Close() {
    engine::Handle<engine::GameObject> h(gameObject());
    UIUtil::DoTweenScale(gameObject(), 1.0f, 0.8f, 0.2f, [h] {
        engine::GameObject* go = h.Get();
        if (!go) return;
        go->SetActive(false);
        go->transform()->SetLocalScale(engine::Vector3(1.0f));
        // A spot unlock that waited for the sub-dialog is shown now.
        Game* g = App::Instance() ? App::Game() : nullptr;
        GUIFrameMgr* mgr = g ? g->GUIFrameMgr() : nullptr;
        if (mgr && mgr->IsActive(GUIFrameID::CityDetailFrame) && CityDetailFrame::Instance)
            CityDetailFrame::Instance->CheckPendingUnlockSpot();
    });
}
