/*
 * Keeps the flight board in step with its flights while it is open. OnActivated has the view draw
 * itself, then listens to the status of each activated flight on the company's routes, and every
 * change asks the view to refresh. Closing the board or destroying it releases those listeners.
 */
#include "screens/routes/FlightStatusFrame.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/SysUtil.h"
#include "gui/GUIFrameMgr.h"
#include "model/PBFlight.h"
#include "model/PBRoute.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "model/UserLookup.h"

#include "engine/core/Log.h"

namespace {
const char* const kClose = "CloseFlightStatusMsg";
}

FlightStatusFrame::FlightStatusFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    needBlurScene = false;
    needResBarType = ENeedResBarType::eNotNeed;
    Instance = this;
}

FlightStatusFrame::~FlightStatusFrame() {
    // The callbacks hold a plain pointer to this frame, so they must be removed before it is gone.
    Unsubscribe();
    if (Instance == this) Instance = nullptr;
}

void FlightStatusFrame::OnActivated() {
    GUIFrame::OnActivated();
    CallWapperFunction("Init");
    // Dropping earlier listeners first keeps a second activation without a closing from refreshing
    // the view twice per change.
    Unsubscribe();
    auto user = UserLookup::Current();
    if (!user || !user->viewUser || !user->viewUser->myCompany) return;
    for (const auto& r : user->Company().allRoutes) {
        if (!r) continue;
        // The choice is made once, at opening: a flight switched on later is not listened to until
        // the board is activated again.
        for (const auto& f : r->flights)
            if (f && f->bActivated)
                subscriptions.emplace_back(f, f->OnStatusChange.Add([this] { OnFlightStatusChange(); }));
    }
}

void FlightStatusFrame::DeActive() {
    GUIFrame::DeActive();
    Unsubscribe();
}

void FlightStatusFrame::Unsubscribe() {
    // A flight that no longer exists fails to lock and is skipped, since its listener list went
    // with it.
    for (auto& [weak, token] : subscriptions)
        if (auto f = weak.lock()) f->OnStatusChange.Remove(token);
    subscriptions.clear();
}

void FlightStatusFrame::OnFlightStatusChange() {
    // A change that arrives while the frame is inactive is logged and dropped, leaving the view
    // untouched.
    if (!active) {
        engine::Log::Info("@@@ error!");
        return;
    }
    CallWapperFunction("RefreshFlight");
}

void FlightStatusFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    if (!mgr) return;
    mgr->RegisterHandler(SysUtil::StringToHash(kClose), Handler(kClose, [this](GUIMsg&) {
                             if (!active) return;
                             Game* g = App::Game();
                             if (g && g->GUIFrameMgr()) g->GUIFrameMgr()->DeActive(id);
                         }));
}

void FlightStatusFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    if (mgr) mgr->UnRegisterHandler(SysUtil::StringToHash(kClose), Handler(kClose, [](GUIMsg&) {}));
}
