/*
 * Controls the facility detail screen between the scene object, the player's data and the view.
 * Messages listed in one table arrive at Dispatch, which selects or upgrades a part, opens a route
 * or closes the screen, and the view is told by operation name. The facility in myObj has to be
 * set before opening, and selectedChildObjType decides which part an upgrade applies to. Active
 * subscribes to cash changes and DeActive ends that and opens the main screen.
 */
#include "screens/routes/ObjDetailFrame.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/SysUtil.h"
#include "assets/SoundControl.h"
#include "assets/StringResMgr.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectLevelConfig.h"
#include "gui/GUIFrameMgr.h"
#include "gui/QuickParamMsg.h"
#include "gui/UIUtil.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/PBContainerObject.h"
#include "model/PBViewCompany.h"
#include "save/SaveLoadMgr.h"
#include "scene/LogicSceneMgr.h"
#include "scene/camera/GameCamera.h"
#include "scene/camera/NormalCamAI.h"
#include "scene/passengerProcessorObj.h"
#include "screens/routes/RouteDetailFrame.h"

namespace {
// Registering and unregistering both walk this table, so a new message needs an entry here as well
// as a branch in Dispatch.
const char* const kMsgs[] = {"CloseMsg", "SelectContainerChildObjectMsg", "UpgradeChildObjMsg", "ClickRouteDetailMsg"};
GUIFrameMgr* Frames() {
    Game* g = App::Game();
    return g ? g->GUIFrameMgr() : nullptr;
}
void PlaySound(const char* clip) {
    if (App::Instance() && App::SndMgr()) App::SndMgr()->Play(clip, false, 1.0f, false);
}
}  // namespace

ObjDetailFrame::ObjDetailFrame(int id) : GUIFrame(id) {
    needBlurScene = false;
    needResBarType = ENeedResBarType::eNotNeed;
    Instance = this;
}

ObjDetailFrame::~ObjDetailFrame() {
    // Cleared only while it still points here, so that a newer frame which has taken the place
    // stays reachable.
    if (Instance == this) Instance = nullptr;
}

void ObjDetailFrame::Active() {
    GUIFrame::Active();
    auto user = CurrentUserDataSys();
    // A token of 0 means not subscribed; the test keeps a second Active from adding the callback
    // twice.
    if (user && user->viewUser && user->viewUser->myCompany && cashToken == 0)
        cashToken = user->Company().OnCashChange.Add([this] { OnCashChange(); });
    CallWapperFunction("Init");
    PlaySound("snd_sceneObj_1");
}

void ObjDetailFrame::DeActive() {
    GUIFrame::DeActive();
    auto user = CurrentUserDataSys();
    if (cashToken && user && user->viewUser && user->viewUser->myCompany)
        user->Company().OnCashChange.Remove(cashToken);
    // Reset even when the company is gone, or the next Active would take itself for subscribed and
    // miss cash changes.
    cashToken = 0;
    if (GUIFrameMgr* f = Frames()) f->Active(GUIFrameID::MainUIFrame);
}

void ObjDetailFrame::OnCashChange() { CallWapperFunction("OnCashChange"); }

void ObjDetailFrame::SelectChildObject(int32_t type) {
    selectedChildObjType = type;
    // The effect type is read from the level 1 row whatever level the part has. A type without
    // that row hides the queue points.
    auto row = GameDesignHolder::Current().GetObjectLevelConfig(type, 1);
    if (myObj) myObj->ShowQueuePoints(row && row->effectType == 1);
}

void ObjDetailFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    RegisterMsgTable(mgr, kMsgs, [this](const std::string& n, int param) { Dispatch(n, param); });
}

void ObjDetailFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    UnRegisterMsgTable(mgr, kMsgs);
}

void ObjDetailFrame::Dispatch(const std::string& n, int param) {
    if (n == "CloseMsg") {
        // The queue points are drawn by the scene object and not by this screen, so they must be
        // hidden before it closes.
        if (myObj) myObj->ShowQueuePoints(false);
        // Back to where the camera stood and how far it saw before it focused the facility.
        Game* g = App::Game();
        GameCamera* cam = g && g->LogicSceneMgr() ? g->LogicSceneMgr()->Camera() : nullptr;
        if (auto* ai = cam ? dynamic_cast<NormalCamAI*>(cam->cameraAI) : nullptr) ai->AutoMoveAndZoomInverse();
        if (GUIFrameMgr* f = Frames()) f->DeActive(id);
    } else if (n == "SelectContainerChildObjectMsg") {
        // The frame learns the selection before the view does, so a following upgrade message buys
        // the part on display.
        SelectChildObject(param);
        CallWapperFunction("SelectChild", engine::Variant(param));
    } else if (n == "UpgradeChildObjMsg") {
        UpgradeChildObj();
    } else if (n == "ClickRouteDetailMsg") {
        ClickRoute(param);
    }
}

void ObjDetailFrame::ClickRoute(int32_t routeType) {
    auto user = CurrentUserDataSys();
    if (!user || !RouteDetailFrame::Instance) return;
    // The route must be in place before the frame opens, because its Active links events to the
    // flights of myRoute.
    RouteDetailFrame::Instance->myRoute = user->GetRoute(routeType);
    if (GUIFrameMgr* f = Frames()) f->Active(GUIFrameID::RouteDetailFrame);
}

// Raises the selected part by one level. A part at level 2 needs a design row for level 3, and
// that 3 is passed on to the purchase, the scene object and the queue points. A type absent from
// the facility's children, a missing next row or a refused purchase ends the method before
// anything is shown or saved.
void ObjDetailFrame::UpgradeChildObj() {
    auto user = CurrentUserDataSys();
    if (!user || !myObj || !myObj->Container()) return;
    PBContainerObject& record = *myObj->Container();
    int32_t level = 0;
    if (!record.children.TryGetValue(selectedChildObjType, level)) return;
    ++level;
    auto row = GameDesignHolder::Current().GetObjectLevelConfig(selectedChildObjType, level);
    if (!row || !user->UpgradeChildObject(record, selectedChildObjType, level)) return;
    UIUtil::ShowToast(StringResMgr::Current().GetMutiText("upgradeDone"));
    // These steps follow only a successful upgrade: the scene takes over the new effect and look,
    // then the view redraws, and the save comes after both.
    myObj->ApplyChildObjectsEffect();
    myObj->ShowChildObj(selectedChildObjType, level, true);
    myObj->ShowQueuePoints(row->effectType == 1);
    CallWapperFunction("OnChildUpgraded", engine::Variant(selectedChildObjType));
    Game* g = App::Game();
    SaveLoadMgr::SaveUserData(g ? g->currentSaveSlotId : 0);
    PlaySound("snd_buyItem");
}
