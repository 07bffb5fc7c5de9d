/*
 * Carries the results of online requests to the screens and supplies the one value asked of them,
 * the crew being bought. Some calls go straight to a frame's static function, while others first
 * test an instance pointer or ask FrameOpen whether the frame is active. The object holds no
 * state, so what a call does depends on which screens are open when it arrives. AdvertGranted has
 * the most routes: it picks by the advert's purpose and then by the open screen.
 */
#include "screens/ScreensOnlineListener.h"

#include "app/App.h"
#include "app/Game.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "screens/activity/Commersial2Frame.h"
#include "screens/activity/FangChenMiFrame.h"
#include "screens/activity/LoginFrame.h"
#include "screens/activity/MailFrame.h"
#include "screens/activity/SettingFrame.h"
#include "screens/activity/SignInFrame.h"
#include "screens/activity/UnlockNotificationFrame.h"
#include "screens/main/DiscountFrame.h"
#include "screens/main/IAPShopFrame.h"
#include "screens/main/MainUIFrame.h"
#include "screens/main/ShopFrame.h"
#include "screens/map/CityDetailFrame.h"
#include "screens/map/LotteryFrame.h"
#include "screens/operations/FoodFrame.h"
#include "screens/operations/StaffFrame.h"
#include "screens/routes/RouteDetailFrame.h"

namespace {
// False also when there is no game or no frame manager yet, so callers need no checks of their own
// before a reply is routed.
bool FrameOpen(int id) {
    Game* game = App::Game();
    return game && game->GUIFrameMgr() && game->GUIFrameMgr()->IsActive(id);
}

class ScreensOnlineListener final : public OnlineListener {
public:
    void LoginFailed() override { LoginFrame::OnLoginFailed(); }
    void ThirdPartyLoginSucceeded() override { LoginFrame::On3rdPartyLoginSuccess(); }
    void NoticesArrived(std::vector<NoticeData> notices) override {
        // The notices are stored before the frame is told, so its handler finds the new list. The
        // call on the next line is made even when no login frame exists.
        if (LoginFrame::Instance) LoginFrame::Instance->allNotices.assign(notices.begin(), notices.end());
        LoginFrame::OnGetNoticeDone();
    }
    void LoggedOut() override { SettingFrame::OnLogout(); }
    void QuickBindSucceeded() override { SettingFrame::OnBindSuccess(); }
    void GuestBound() override { SettingFrame::OnBindChannelSuccess(); }
    void BindingChannelIdentified(const std::string& identifier) override {
        // The settings screen stores this identity once the server agrees and the save has moved.
        if (SettingFrame::Instance) SettingFrame::Instance->identifierOfBindingChannel = identifier;
    }
    void CloudSaveDone() override { SettingFrame::OnCouldSaveDone(); }
    void GiftCodeUsed(int32_t diamonds) override { SettingFrame::OnUseGiftCodeSuccess(diamonds); }
    void GiftCodeRefused() override { SettingFrame::OnUseGiftCodeFailed(); }
    void RealNameSubmitted(int result) override { FangChenMiFrame::OnSubmitInfoDone(result); }

    void MailListArrived() override {
        // The open mail list takes precedence; the main screen's red dots are refreshed only when
        // the mail frame is not active.
        if (FrameOpen(GUIFrameID::MailFrame)) MailFrame::RefreshMailList();
        else if (FrameOpen(GUIFrameID::MainUIFrame)) MainUIFrame::RefreshMailRedDots();
    }
    void MailAttachmentGot(int32_t mailId) override { MailFrame::OnMailAttachmentGot(mailId); }
    void MailDeleted() override { MailFrame::OnSingleMailDeleted(); }
    void MailRead() override { MailFrame::OnSingleMailRead(); }

    void ManaBought() override {
        if (IAPShopFrame::instance) IAPShopFrame::instance->OnConfirmBuyMana();
    }
    void CommercialsArrived() override {
        if (FrameOpen(GUIFrameID::MainUIFrame)) MainUIFrame::RefreshCommerisalBtns();
    }
    int32_t CrewToBuy() override { return ShopFrame::currentCrew2Buy; }
    // Empties the list that UnlockNoticeChosen in the UI listener fills, so entries from before
    // the purchase do not linger into this grant.
    void PurchaseGrantStarts() override { UnlockNotificationFrame::unlockFunctions = {}; }
    void TicketBought(int32_t count, int32_t itemId) override { Commersial2Frame::GetTicket(count, itemId); }
    void TimeLimitPackChanged() override { MainUIFrame::RefreshTimeLimitPackBtn(); }
    void PurchaseGranted() override { ShopFrame::Refresh(); }

    // The string says what the advert was watched for, and one with no branch here is ignored. In
    // the branches that test for an open frame, the result is dropped if the player has left that
    // screen by the time it arrives.
    void AdvertGranted(const std::string& p) override {
        if (p == "getDiamond") {
            // Two separate tests, not an else: with both frames active, both displays are
            // refreshed.
            if (FrameOpen(GUIFrameID::MainUIFrame)) MainUIFrame::RefreshTodayAdvMana();
            if (FrameOpen(GUIFrameID::ShopUIFrame)) ShopFrame::RefreshRedDot();
        } else if (p == "getMoney") {
            if (FrameOpen(GUIFrameID::MainUIFrame)) MainUIFrame::OnMoneyByAdvCompleted();
        } else if (p == "recoverPower") {
            // Called with no open-frame test, unlike its neighbours, so it runs whichever screen
            // is showing; the energy branch below does the same.
            MainUIFrame::OnAdv2PowerCompeted();
        } else if (p == "recruit") {
            // Three screens share this purpose, and the first active one in this order takes the
            // result. With both the shop and the staff frame active, only the shop is told.
            if (FrameOpen(GUIFrameID::ShopUIFrame)) ShopFrame::OnAdv2RecruitDone();
            else if (FrameOpen(GUIFrameID::discountFrame)) DiscountFrame::OnAdv2RecruitDone();
            else if (FrameOpen(GUIFrameID::StaffFrame) && StaffFrame::Instance)
                StaffFrame::Instance->OnRecruiByAdCompleted();
        } else if (p == "foodStorageGrid") {
            // One purpose serves two screens: with the food frame active it goes to the storage
            // grid handler, otherwise an active staff frame gets its training mini game handler.
            if (FrameOpen(GUIFrameID::FoodFrame)) FoodFrame::OnAdv2AddMoreFoodStorageGridCompeted();
            else if (FrameOpen(GUIFrameID::StaffFrame)) StaffFrame::OnAd2TrainMiniGameCompeted();
        } else if (p == "doubleHarvestFood") {
            if (FrameOpen(GUIFrameID::FoodFrame)) FoodFrame::DoHarvestByAd();
        } else if (p == "recoverEnergy") {
            CityDetailFrame::OnAdv2EnergyCompeted();
        } else if (p == "doubleGetReward") {
            // The sign-in frame has its own doubling function, while the lottery is given the
            // factor 2 as an argument.
            if (FrameOpen(GUIFrameID::SignInRewardFrame)) SignInFrame::GetRewardDouble();
            else if (FrameOpen(GUIFrameID::LotteryFrame)) LotteryFrame::GetLotteryReward(2);
        } else if (p == "freeUpgrade") {
            // The handler is a member function, so the instance is tested as well as the frame
            // being active.
            if (FrameOpen(GUIFrameID::RouteDetailFrame) && RouteDetailFrame::Instance)
                RouteDetailFrame::Instance->OnFreeUpgradeVideoCompleted();
        }
    }
};
}  // namespace

std::unique_ptr<OnlineListener> MakeScreensOnlineListener() { return std::make_unique<ScreensOnlineListener>(); }
