#include "gui/GuiAssetRegister.h"

#include "app/App.h"
#include "app/Game.h"
#include "gui/GUIFrameBuilder.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"

void GuiAssetRegister::RegisterGuiFrameCommonAssetes() {
    RegisterCommonFrame(GUIFrameID::DebugTool, "UI/DebugToolUI");
    RegisterCommonFrame(GUIFrameID::IdFangChenMiFrame, "UI/FangChenMiUI");
    RegisterCommonFrame(GUIFrameID::NBGuideFrame, "UI/NBGuideUI");
    RegisterCommonFrame(GUIFrameID::MsgBoxFrame, "UI/MsgBox");
    RegisterCommonFrame(GUIFrameID::LoadingFrame, "UI/loadingGo");
    RegisterCommonFrame(GUIFrameID::SwitchingFrame, "UI/SwitchingUI");
    RegisterCommonFrame(GUIFrameID::loginFrame, "UI/loginUI");
    RegisterCommonFrame(GUIFrameID::MainUIFrame, "UI/mainUI");
    RegisterCommonFrame(GUIFrameID::SettingsUIFrame, "UI/settingUI");
    RegisterCommonFrame(GUIFrameID::ShopUIFrame, "UI/shopUI");
    RegisterCommonFrame(GUIFrameID::ShopManaFrame, "UI/shopManaUI");
    RegisterCommonFrame(GUIFrameID::AchievementFrame, "UI/AchievementUI");
    RegisterCommonFrame(GUIFrameID::DailyTaskFrame, "UI/DailyTaskUI");
    RegisterCommonFrame(GUIFrameID::AccwizFrame, "UI/AccwizUI");
    RegisterCommonFrame(GUIFrameID::CirleScreenClipAnim, "UI/CircleScreenClipAnim");
    RegisterCommonFrame(GUIFrameID::NPCDialogFrame, "UI/NPCDialogUI");
    RegisterCommonFrame(GUIFrameID::ScenarioFrame, "UI/scenarioUI");
    RegisterCommonFrame(GUIFrameID::UnlockNotification, "UI/UnlockNotification");
    RegisterCommonFrame(GUIFrameID::ObjDetailFrame, "UI/ObjDetailUI");
    RegisterCommonFrame(GUIFrameID::RouteFrame, "UI/routeUI");
    RegisterCommonFrame(GUIFrameID::RouteDetailFrame, "UI/routeDetailUI");
    RegisterCommonFrame(GUIFrameID::AirPortFrame, "UI/airPortUI");
    RegisterCommonFrame(GUIFrameID::StaffFrame, "UI/staffUI");
    RegisterCommonFrame(GUIFrameID::MapFrame, "UI/MapUI");
    RegisterCommonFrame(GUIFrameID::FoodFrame, "UI/FoodUI");
    RegisterCommonFrame(GUIFrameID::ReviewFrame, "UI/ReviewUI");
    RegisterCommonFrame(GUIFrameID::TaskFrame, "UI/taskUI");
    RegisterCommonFrame(GUIFrameID::CityDetailFrame, "UI/cityDetailUI");
    RegisterCommonFrame(GUIFrameID::FlightStatusFrame, "UI/flightStatusUI");
    RegisterCommonFrame(GUIFrameID::LevelPreviewFrame, "UI/levelPreviewUI");
    RegisterCommonFrame(GUIFrameID::BargainFrame, "UI/BargainUI");
    RegisterCommonFrame(GUIFrameID::CardGameFrame, "UI/cardGameUI");
    RegisterCommonFrame(GUIFrameID::EscapeGameFrame, "UI/escapeGameUI");
    RegisterCommonFrame(GUIFrameID::LotteryFrame, "UI/lotteryGameUI");
    RegisterCommonFrame(GUIFrameID::PairMatchGameFrame, "UI/pairMatchGameUI");
    RegisterCommonFrame(GUIFrameID::PromotionGameFrame, "UI/promotionGameUI");
    RegisterCommonFrame(GUIFrameID::DailyInfoFrame, "UI/DailyInfoUI");
    RegisterCommonFrame(GUIFrameID::StaffDetailFrame, "UI/staffDetailUI");
    RegisterCommonFrame(GUIFrameID::ResBar, "UI/ResbarPanel");
    RegisterCommonFrame(GUIFrameID::SignInRewardFrame, "UI/SignInUI");
    RegisterCommonFrame(GUIFrameID::commersialType1Frame, "UI/commersialType1");
    RegisterCommonFrame(GUIFrameID::commersialType2Frame, "UI/commersialType2");
    RegisterCommonFrame(GUIFrameID::discountFrame, "UI/discountDlg");
    RegisterCommonFrame(GUIFrameID::IAPShopFrame, "UI/IAPShopUI");
    RegisterCommonFrame(GUIFrameID::MailFrame, "UI/mailUI");
}

void GuiAssetRegister::RegisterCommonFrame(int id, const std::string& assetName) {
    Game* game = App::Game();
    if (game && game->GUIFrameMgr()) game->GUIFrameMgr()->GUIFrameBuilder()->RegisterGuiAsset(id, assetName);
}
