#include "screens/routes/RouteDetailFrame.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/GameStateMgr.h"
#include "app/SysUtil.h"
#include "assets/StringResMgr.h"
#include "design/PeopleConfig.h"
#include "gui/GUIFrameMgr.h"
#include "gui/QuickParamMsg.h"
#include "gui/UIUtil.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/PBFlight.h"
#include "model/PBRoute.h"
#include "save/SaveLoadMgr.h"

namespace {
const char* const kMsgs[] = {"CloseRouteDetailMsg", "SelectConfigChildObjectMsg", "TryRecruitStaffMsg", "HireStaffMsg",
                             "AddNewFlightMsg"};

GUIFrameMgr* Frames() {
    Game* g = App::Game();
    return g ? g->GUIFrameMgr() : nullptr;
}
}  // namespace

RouteDetailFrame::RouteDetailFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    Instance = this;
}

RouteDetailFrame::~RouteDetailFrame() {
    if (Instance == this) Instance = nullptr;
}

void RouteDetailFrame::OnFreeUpgradeVideoCompleted() {
    auto user = CurrentUserDataSys();
    if (user && myRoute && user->UpgradeRouteChildItem(*myRoute, selectedChildObjType, 0, false)) {
        user->viewUser->freeUpgradeUsedToday = 1;
        UIUtil::ShowToast(StringResMgr::Current().GetMutiText("upgradeDone"));
        if (IsActive()) CallWapperFunction("OnChildUpgraded", engine::Variant(selectedChildObjType));
        Game* game = App::Game();
        SaveLoadMgr::SaveUserData(game ? game->currentSaveSlotId : 0);
    }
    if (IsActive()) CallWapperFunction("HideFreeUpgradeBtn", engine::Variant());
}

void RouteDetailFrame::DeActive() {
    GUIFrame::DeActive();
    selectedChildObjType = 0;
    // Back to the hub of the airport, whose opening checks the guide again.
    Game* g = App::Game();
    if (g && g->GameStateMgr() && g->GameStateMgr()->ActiveStateId() == 5 && Frames()) Frames()->Active(GUIFrameID::MainUIFrame);
}

void RouteDetailFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    if (!mgr) return;
    for (const char* name : kMsgs) {
        const std::string n = name;
        mgr->RegisterHandler(SysUtil::StringToHash(name), Handler(name, [this, n](GUIMsg& msg) {
                                 if (!active) return;
                                 if (n == "CloseRouteDetailMsg") {
                                     if (GUIFrameMgr* f = Frames()) f->DeActive(id);
                                 } else if (n == "SelectConfigChildObjectMsg") {
                                     if (auto* q = dynamic_cast<QuickParamMsg*>(&msg)) selectedChildObjType = q->_int;
                                 } else if (n == "TryRecruitStaffMsg") {
                                     TryRecruitStaffMsg();
                                 } else if (n == "HireStaffMsg") {
                                     HireStaffMsg();
                                 } else if (n == "AddNewFlightMsg") {
                                     AddNewFlightMsg();
                                 }
                             }));
    }
}

void RouteDetailFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    if (!mgr) return;
    for (const char* name : kMsgs) mgr->UnRegisterHandler(SysUtil::StringToHash(name), Handler(name, [](GUIMsg&) {}));
}

void RouteDetailFrame::TryRecruitStaffMsg() {
    auto user = CurrentUserDataSys();
    if (!user || (selectedChildObjType != 12003 && selectedChildObjType != 12004)) return;
    recruitStaffType = selectedChildObjType == 12004 ? 1 : 0;
    auto person = user->TryRecruit(recruitStaffType, recruitMethod, false, false);
    recruitResultPeopleId = person ? person->id : 0;
}

void RouteDetailFrame::HireStaffMsg() {
    auto user = CurrentUserDataSys();
    if (!user || recruitResultPeopleId <= 0) return;
    if (!user->IsEmployeeAlreadyRecruited(recruitResultPeopleId) && !user->AddNewEmployee(recruitResultPeopleId)) return;
    ConfirmRouteCrew(recruitResultPeopleId);
    recruitResultPeopleId = 0;
}

void RouteDetailFrame::ConfirmRouteCrew(int characterId) {
    auto user = CurrentUserDataSys();
    if (!user || !myRoute) return;
    auto ve = user->GetEmployeeByPeopleId(characterId);
    if (!ve) return;
    if (selectedChildObjType == 12004) user->AssignHostress2Route(ve, myRoute, 0, false);
    else if (selectedChildObjType == 12003) user->AssignPilot2Route(ve, myRoute, 0, false);
    SaveLoadMgr::SaveUserData(0);
}

void RouteDetailFrame::AddNewFlightMsg() {
    auto user = CurrentUserDataSys();
    if (!user || !myRoute) return;
    // The route's flights come with it; the next one not yet flying is put into service.
    for (const auto& f : myRoute->flights)
        if (f && !f->bActivated) {
            f->bActivated = true;
            SaveLoadMgr::SaveUserData(0);
            return;
        }
}
