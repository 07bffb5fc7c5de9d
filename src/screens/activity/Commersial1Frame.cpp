#include "screens/activity/Commersial1Frame.h"

#include "model/CommersialInfo.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/PBViewUser.h"
#include "save/SaveLoadMgr.h"
#include "design/GameDesignHolder.h"
#include "design/NPCDialog.h"
#include "design/PeopleConfig.h"
#include "model/PurchasableItem.h"
#include "assets/StringResMgr.h"
#include "gui/UIUtil.h"
#include "online/HttpSender.h"

Commersial1Frame::Commersial1Frame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    Instance = this;
}

Commersial1Frame::~Commersial1Frame() {
    if (Instance == this) Instance = nullptr;
}

bool Commersial1Frame::IsAvaialble() {
    auto user = CurrentUserDataSys();
    if (!user || !user->IsCommersialAvailable(1)) return false;
    auto info = user->GetCommersialByCategory(1);
    int32_t& stored = user->viewUser->commersialType1SubType;
    if (info && info->subType != stored) {
        user->ReseCommersial1TaskStatus();
        stored = info->subType;
        SaveLoadMgr::SaveUserData(DataSysUser::CurrentSaveSlot());
    }
    return true;
}

int32_t Commersial1Frame::TicketSurfix() {
    auto user = CurrentUserDataSys();
    auto info = user ? user->GetCommersialByCategory(1) : nullptr;
    const int32_t n = info ? info->subType % 4 : 0;
    return n == 0 ? 4 : n;
}

int32_t Commersial1Frame::TicketCount() {
    auto user = CurrentUserDataSys();
    auto info = user ? user->GetCommersialByCategory(1) : nullptr;
    return info ? info->ticketCount : 0;
}

bool Commersial1Frame::UseTicket(int32_t cost, std::function<void()> grant) {
    if (TicketCount() < cost) {
        UIUtil::ShowToast(StringResMgr::Current().GetMutiText("commersialUI5"));
        return false;
    }
    // The count is lowered by the server's reply, and the goods follow it.
    HttpSender::UseCommersialTicket(1, cost, std::move(grant));
    return true;
}

void Commersial1Frame::GetTicket(int32_t taskId) { HttpSender::AddCommersialTicket(1, 0, taskId); }

bool Commersial1Frame::BuyShopItem(int32_t category, const PurchasableItem& item) {
    auto user = CurrentUserDataSys();
    if (!user) return false;
    const StringResMgr& strings = StringResMgr::Current();
    if (item.rewardType == 19 && user->IsEmployeeAlreadyRecruited(item.rewardCount)) {
        UIUtil::ShowToast(strings.GetMutiText("commersialUI4"));
        return false;
    }
    auto info = user->GetCommersialByCategory(category);
    if (!info || info->ticketCount < item.price) {
        UIUtil::ShowToast(strings.GetMutiText("commersialUI5"));
        return false;
    }
    HttpSender::UseCommersialTicket(category, item.price, [item] {
        GrantShopItem(item);
        SaveLoadMgr::SaveUserData(DataSysUser::CurrentSaveSlot());
    });
    return true;
}

void Commersial1Frame::GrantShopItem(const PurchasableItem& item) {
    auto user = CurrentUserDataSys();
    if (!user) return;
    const int32_t n = item.rewardCount;
    switch (item.rewardType) {
        case 4: user->AddTrainBook(n, 1); break;
        case 5: user->AddTrainBook(n, 2); break;
        case 6: user->AddSteminaDrink(n); break;
        case 7: user->IncreaseEnergy(n, false); break;
        case 8: user->ChangeRemoteDice(n); break;
        case 10: user->GetSaveTimeCard(); break;
        case 19: {
            if (!user->AddNewEmployee(n)) return;
            auto person = GameDesignHolder::Current().GetPeopleConfig(n);
            if (auto line = person ? GameDesignHolder::Current().GetRandomNPCDialog(person->type, 1) : nullptr)
                UIUtil::ShowNPCDialog(StringResMgr::Current().GetMutiText(line->text), n, nullptr);
            return;
        }
        default: return;
    }
    UIUtil::ShowUnlockNotification(item.rewardType, n);
}
