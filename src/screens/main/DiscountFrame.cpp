#include "screens/main/DiscountFrame.h"

#include "screens/main/FrameCommands.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/SysUtil.h"
#include "assets/StringResMgr.h"
#include "gui/GUIFrameMgr.h"
#include "gui/GUIMsgMgr.h"
#include "gui/UIUtil.h"
#include "design/PeopleConfig.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/PBViewUser.h"
#include "save/SaveLoadMgr.h"
#include "screens/main/MainUIFrame.h"

namespace {
void SaveCurrentSlot() {
    Game* g = App::Game();
    SaveLoadMgr::SaveUserData(g ? g->currentSaveSlotId : 0);
}
}  // namespace

DiscountFrame::DiscountFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    Instance = this;
}

DiscountFrame::~DiscountFrame() {
    if (Instance == this) Instance = nullptr;
}

const FrameCommandTable<DiscountFrame>& DiscountFrame::Commands() {
    static const FrameCommandTable<DiscountFrame> table = {
        {"CloseDiscountlMsg", [](DiscountFrame& f, GUIMsg&) { f.CloseDiscountlMsg(); }},
        {"CloseRecruitMsg", [](DiscountFrame& f, GUIMsg&) { f.CloseRecruitMsg(); }},
        {"HireStaffMsg", [](DiscountFrame& f, GUIMsg&) { f.HireStaffMsg(); }},
    };
    return table;
}

void DiscountFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    RegisterFrameCommands(*this, mgr, Commands());
}

void DiscountFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    UnRegisterFrameCommands(*this, mgr, Commands());
}

void DiscountFrame::OnAdv2RecruitDone() {
    ++adv2RecruitDone;
    auto u = CurrentUserDataSys();
    if (!u || !u->viewUser) return;
    const int32_t type = SysUtil::Dice(50) ? 1 : 0;
    u->viewUser->discountChanceUsed = true;
    auto person = u->TryRecruit(type, 2, true, true);
    if (person && Instance) {
        Instance->recruitResultPeopleId = person->id;
        if (Instance->active) Instance->CallWapperFunction("ShowRecruitProgress", {});
    }
    MainUIFrame::Check2ShowDiscountBtn();
}

void DiscountFrame::HireStaffMsg() {
    if (recruitResultPeopleId == 0 || !tapGuard.Pass("HireStaffMsg")) return;
    auto u = CurrentUserDataSys();
    if (!u || !u->viewUser) return;
    if (!u->AddNewEmployee(recruitResultPeopleId)) {
        // Someone already on the payroll: say so and keep the offer for another try.
        u->viewUser->discountChanceUsed = false;
        recruitResultPeopleId = 0;
        UIUtil::ShowToast(StringResMgr::Current().GetMutiText("employAlreadyHired"));
        CallWapperFunction("CloseRecruit", {});
        SaveCurrentSlot();
        return;
    }
    recruitResultPeopleId = 0;
    SaveCurrentSlot();
    UIUtil::ShowToast(StringResMgr::Current().GetMutiText("employDone"));
    CallWapperFunction("CloseRecruit", {});
    if (Game* g = App::Game(); g && g->GUIFrameMgr()) g->GUIFrameMgr()->DeActive(id);
}

void DiscountFrame::CloseRecruitMsg() {
    UIUtil::ShowCommonDialog(StringResMgr::Current().GetMutiText("hint_giveup"), [this] {
        recruitResultPeopleId = 0;
        CallWapperFunction("CloseRecruit", {});
        if (Game* g = App::Game(); g && g->GUIFrameMgr()) g->GUIFrameMgr()->DeActive(id);
    });
}

void DiscountFrame::CloseDiscountlMsg() {
    if (Game* g = App::Game(); g && g->GUIFrameMgr()) g->GUIFrameMgr()->DeActive(id);
    MainUIFrame::Check2ShowDiscountBtn();
}
