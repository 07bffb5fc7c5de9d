/*
 * Runs the claim of a sign-in reward. A "ClickReward" message brings the slot number, ClickReward
 * keeps it in day2Get, and GetReward pays it, possibly much later, since a dialog or an advert can
 * lie in between. coef carries the multiplier in the same way, so both must be set before
 * GetReward runs. GetReward then checks the slot, marks it as taken, grants the reward and saves.
 */
#include "screens/activity/SignInFrame.h"

#include "gui/ScreenWatch.h"
#include "app/App.h"
#include "app/Game.h"
#include "app/SysUtil.h"
#include "assets/StringResMgr.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/NPCDialog.h"
#include "design/PeopleConfig.h"
#include "gui/GUIFrameMgr.h"
#include "gui/QuickParamMsg.h"
#include "gui/UIUtil.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/PBViewUser.h"
#include "model/Reward.h"
#include "online/AdsMgr.h"
#include "save/SaveLoadMgr.h"

SignInFrame::SignInFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    needBlurScene = false;
    Instance = this;
}

SignInFrame::~SignInFrame() {
    // Clears the shared pointer only if it still names this frame, so a frame created later is not
    // lost.
    if (Instance == this) Instance = nullptr;
}

void SignInFrame::OnActivated() {
    GUIFrame::OnActivated();
    GUIFrame::Active();
    day2Get = 0;
    coef = 1;
    CallWapperFunction("Refresh");
}

void SignInFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    if (!mgr) return;
    mgr->RegisterHandler(SysUtil::StringToHash("CloseSignInMsg"), Handler("CloseSignInMsg", [this](GUIMsg&) {
                             if (IsActive() && Owner()) Owner()->DeActive(ID());
                         }));
    mgr->RegisterHandler(SysUtil::StringToHash("ClickReward"), Handler("ClickReward", [this](GUIMsg& m) {
                             if (auto* q = dynamic_cast<QuickParamMsg*>(&m); q && IsActive()) ClickReward(q->_int);
                         }));
}

void SignInFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    if (!mgr) return;
    // These names have to match the ones used in RegisterHandlers.
    for (const char* m : {"CloseSignInMsg", "ClickReward"})
        mgr->UnRegisterHandler(SysUtil::StringToHash(m), Handler(m, [](GUIMsg&) {}));
}

void SignInFrame::ClickReward(int32_t day) {
    day2Get = day;
    // Slots count from 0: day 6, the seventh, is paid at once and undoubled, while days 0 to 5 ask
    // first.
    if (day > 5) {
        coef = 1;
        GetReward();
        return;
    }
    const StringResMgr& s = StringResMgr::Current();
    // Confirm doubles through the rewarded advert; cancel takes the plain reward.
    UIUtil::ShowDoubleGetDialog(
        s.GetMutiText("getReward"), s.GetMutiText("doubleGet"), s.GetMutiText("get"),
        [] {
            // Nothing is granted here. The doubled claim enters through GetRewardDouble, which
            // relies on day2Get still holding this slot.
            if (AdsMgr* ads = AdsMgr::instance) ads->TryShowRewardAd("doubleGetReward");
        },
        [this] {
            coef = 1;
            GetReward();
        });
}

void SignInFrame::GetRewardDouble() {
    ScreenWatch::Note("SignInFrame::doubleRewards");
    if (!Instance) return;
    Instance->coef = 2;
    Instance->GetReward();
}

void SignInFrame::GetReward() {
    auto user = CurrentUserDataSys();
    if (!user || day2Get < 0 || day2Get >= user->signInRewards.Count()) return;
    auto slot = user->signInRewards[day2Get];
    // A slot already marked bGot pays nothing, so a late or repeated callback ends here.
    if (!slot || !slot->reward || slot->bGot) return;
    const int32_t type = slot->reward->rewardType;
    const int32_t count = slot->reward->rewardCount;
    const int32_t n = count * coef;
    user->TakeSignInSlot(*slot);
    if (type < 10) {
        // Reward types 0 and 1 become currency kinds 2 and 3; other types below 10 keep their
        // number. Type 0 with count 50 and coef 2 grants 100 of kind 2.
        const int32_t k = type == 0 ? 2 : (type == 1 ? 3 : type);
        user->GrantCurrency(k, n, GameConfig::CoinWay::cw_signIn, GameConfig::ManaWay::mw_signIn);
        UIUtil::ShowUnlockNotification(k, n);
    } else if (type == 19) {
        GameDesignHolder* design = &GameDesignHolder::Current();
        // For type 19 the count is the id of a person, not an amount, so coef plays no part.
        if (auto person = design->GetPeopleConfig(count)) {
            user->AddNewEmployee(count);
            if (auto line = design->GetRandomNPCDialog(person->type, 1))
                UIUtil::ShowNPCDialog(StringResMgr::Current().GetMutiText(line->text), count, [] {
                    if (Game* g = App::Game(); g && g->GUIFrameMgr()) g->GUIFrameMgr()->Active(GUIFrameID::MainUIFrame);
                });
        }
    }
    SaveLoadMgr::SaveUserData(0);
}
