/*
 * Runs the facility build window: it pays for and unlocks the next level of a facility type, waits
 * for the scene to show it, then closes. One message closes the window and another carries the
 * type to build; both are ignored while the frame is inactive. From Active to DeActive it also
 * listens to the company's cash and passes each change on to its view, with cashToken holding the
 * subscription in between.
 */
#include "screens/routes/AirPortFrame.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/SysUtil.h"
#include "assets/StringResMgr.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectConfig.h"
#include "design/ObjectLevelConfig.h"
#include "gui/GUIFrameMgr.h"
#include "gui/QuickParamMsg.h"
#include "gui/UIUtil.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/ModelContext.h"
#include "model/PBViewCompany.h"
#include "save/SaveLoadMgr.h"
#include "scene/LevelInfo.h"

#include <cmath>

namespace {
const char* const kClose = "CloseAirPortMsg";
const char* const kBuild = "BuildItemMsg";
GUIFrameMgr* Frames() {
    Game* g = App::Game();
    return g ? g->GUIFrameMgr() : nullptr;
}
std::string Text(const std::string& key) { return StringResMgr::Current().GetMutiText(key); }
// A whole value prints without decimals, so 5.0 gives "5"; anything else keeps the six decimals of
// std::to_string, so 5.5 gives "5.500000".
std::string Number(float v) { return v == std::floor(v) ? std::to_string(static_cast<int64_t>(v)) : std::to_string(v); }
}  // namespace

AirPortFrame::AirPortFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    needBlurScene = false;
    needResBarType = ENeedResBarType::eNotNeed;
    Instance = this;
}

AirPortFrame::~AirPortFrame() {
    // A newer frame may have taken over Instance by now, so it is cleared only if it still points
    // here.
    if (Instance == this) Instance = nullptr;
}

void AirPortFrame::Active() {
    GUIFrame::Active();
    // A cashToken of 0 stands for no subscription, so a second Active without a DeActive in
    // between adds no second listener.
    auto user = CurrentUserDataSys();
    if (user && user->viewUser && user->viewUser->myCompany && cashToken == 0)
        cashToken = user->Company().OnCashChange.Add([this] { OnCashChange(); });
}

void AirPortFrame::DeActive() {
    GUIFrame::DeActive();
    auto user = CurrentUserDataSys();
    if (cashToken && user && user->viewUser && user->viewUser->myCompany)
        user->Company().OnCashChange.Remove(cashToken);
    // Cleared even when the user or company is gone and nothing could be removed; otherwise the
    // next Active would take the old token for a live subscription.
    cashToken = 0;
}

void AirPortFrame::OnCashChange() { CallWapperFunction("OnCashChange"); }

void AirPortFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    if (!mgr) return;
    mgr->RegisterHandler(SysUtil::StringToHash(kClose), Handler(kClose, [this](GUIMsg&) {
                             if (!active) return;
                             if (GUIFrameMgr* f = Frames()) f->DeActive(id);
                         }));
    mgr->RegisterHandler(SysUtil::StringToHash(kBuild), Handler(kBuild, [this](GUIMsg& msg) {
                             if (!active) return;
                             auto* q = dynamic_cast<QuickParamMsg*>(&msg);
                             // A message of another class counts as type 0, which BuildItem drops
                             // unless the design has rows for it.
                             BuildItem(q ? q->_int : 0);
                         }));
}

void AirPortFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    if (!mgr) return;
    // These handlers have empty bodies; what they share with the registered ones is the hash and
    // the name.
    mgr->UnRegisterHandler(SysUtil::StringToHash(kClose), Handler(kClose, [](GUIMsg&) {}));
    mgr->UnRegisterHandler(SysUtil::StringToHash(kBuild), Handler(kBuild, [](GUIMsg&) {}));
}

engine::Task<void> AirPortFrame::BuildItem(int32_t type) {
    // A second tap while a build awaits the scene would buy another instance
    // the player never chose: one build at a time.
    if (!active || bBuilding) co_return;
    auto user = CurrentUserDataSys();
    if (!user) co_return;
    const auto& design = GameDesignHolder::Current();
    // The level to build is one above the highest unlocked: with level 2 unlocked, the row for
    // level 3 is looked up, and a missing row ends the build below without a toast.
    const int32_t level = user->GetContainerObjectUnlockedLevel(type) + 1;
    auto cfg = design.GetObjectConfig(type);
    auto lv = design.GetObjectLevelConfig(type, level);
    if (!lv || !cfg) co_return;
    const int32_t current = user->Company().currentLevel;
    // An equal level is enough: a row requiring 5 is refused at company level 4 and accepted at 5.
    if (lv->requiredMainLv > static_cast<float>(current)) {
        UIUtil::ShowToast(
            ModelContext::Format(Text("needLevel"), {Number(lv->requiredMainLv), std::to_string(current)}));
        co_return;
    }
    // A prevObjId of 0 or less means no prerequisite. Otherwise the player must own that object at
    // exactly the level the row names.
    if (lv->prevObjId > 0 && !user->GetContainerObject(lv->prevObjId, lv->prevObjLv)) {
        auto prev = design.GetObjectLevelConfig(lv->prevObjId, lv->prevObjLv);
        UIUtil::ShowToast(ModelContext::Format(Text("objRequired"), {prev ? prev->Name() : std::string()}));
        co_return;
    }
    if (!user->CheckEnoughMoney(lv->costMoney)) co_return;
    // Every check that can leave early stands above this line, so none of those exits leaves the
    // flag set and blocks later builds.
    bBuilding = true;
    // Payment, unlock and task check all run before the save, and the save before the first
    // co_await. The stored game therefore holds the cost and the facility together, whether or not
    // the scene steps finish.
    user->TryUseMoney(lv->costMoney, GameConfig::CoinCostWay::ccw_construction, false);
    user->UnlockObject(lv->objectId, level);
    user->CheckAnyCurrentTaskNewlyDone();
    Game* g = App::Game();
    SaveLoadMgr::SaveUserData(g ? g->currentSaveSlotId : 0);
    auto container = user->GetContainerObject(lv->objectId, level);
    if (LevelInfo* scene = LevelInfo::instance) {
        co_await scene->UnlockContainerObject(container, cfg, lv);
        for (int32_t addOn : cfg->addOns) {
            // The scene can go away while the coroutine is suspended, so the instance is read
            // again after each await instead of reusing the earlier pointer. Add-ons the player
            // does not own at this level are skipped.
            if (!LevelInfo::instance || !user->GetContainerObject(addOn, level)) continue;
            co_await LevelInfo::instance->UnlockContainerObject(container, design.GetObjectConfig(addOn),
                                                                design.GetObjectLevelConfig(addOn, level));
        }
        if (LevelInfo* s = LevelInfo::instance) {
            s->RefreshContainerObjBuildInfo(cfg->id);
            if (cfg->bRefreshPathNodes) s->RefreshAStarGraph();
        }
    }
    bBuilding = false;
    // Reached without a scene too; the window then closes straight after the save.
    if (GUIFrameMgr* f = Frames()) f->DeActive(id);
}
