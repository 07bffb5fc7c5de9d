#include "gui/GUIFrameFact.h"

#include "app/App.h"
#include "app/Game.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "gui/CircleScreenClipFrame.h"
#include "gui/guide/NBGuideFrame.h"
#include "gui/guide/NPCDialogFrame.h"
#include "gui/guide/ScenarioFrame.h"
#include "screens/activity/Commersial1Frame.h"
#include "screens/activity/Commersial2Frame.h"
#include "screens/activity/DailyInfoFrame.h"
#include "screens/activity/DebugToolFrame.h"
#include "screens/activity/FangChenMiFrame.h"
#include "screens/activity/LoadingFrame.h"
#include "screens/activity/LoginFrame.h"
#include "screens/activity/MailFrame.h"
#include "screens/activity/SettingFrame.h"
#include "screens/activity/SignInFrame.h"
#include "screens/activity/SwitchingUIFrame.h"
#include "screens/activity/TaskFrame.h"
#include "screens/activity/UnlockNotificationFrame.h"
#include "screens/main/DiscountFrame.h"
#include "screens/main/IAPShopFrame.h"
#include "screens/main/MainUIFrame.h"
#include "screens/main/MsgBoxFrame.h"
#include "screens/main/ResBarFrame.h"
#include "screens/main/ShopFrame.h"
#include "screens/main/ShopManaFrame.h"
#include "screens/map/BargainFrame.h"
#include "screens/map/CardGameFrame.h"
#include "screens/map/CityDetailFrame.h"
#include "screens/map/EscapeGameFrame.h"
#include "screens/map/LotteryFrame.h"
#include "screens/map/MapFrame.h"
#include "screens/map/PairMatchGameFrame.h"
#include "screens/map/PromotionGameFrame.h"
#include "screens/operations/FoodFrame.h"
#include "screens/operations/LevelPreviewFrame.h"
#include "screens/operations/ReviewFrame.h"
#include "screens/operations/StaffDetailFrame.h"
#include "screens/operations/StaffFrame.h"
#include "screens/routes/AirPortFrame.h"
#include "screens/routes/FlightStatusFrame.h"
#include "screens/routes/ObjDetailFrame.h"
#include "screens/routes/RouteDetailFrame.h"
#include "screens/routes/RouteFrame.h"

engine::Task<void> GUIFrameFact::Build(int id, std::function<std::unique_ptr<GUIFrame>()> make) {
    Game* game = App::Game();
    if (!game || !game->GUIFrameMgr()) co_return;
    co_await game->GUIFrameMgr()->GUIFrameBuilder()->Build(id, std::move(make));
}

engine::Task<void> GUIFrameFact::BuildUndeadGUI() {
    co_await BuildFrame<LoginFrame>(GUIFrameID::loginFrame);
    co_await BuildFrame<LoadingFrame>(GUIFrameID::LoadingFrame);
}

engine::Task<void> GUIFrameFact::BuildGlobalUI() { co_await BuildFrame<MsgBoxFrame>(GUIFrameID::MsgBoxFrame); }

engine::Task<void> GUIFrameFact::BuildBuildingUI() {
    co_await BuildFrame<DebugToolFrame>(GUIFrameID::DebugTool);
    co_await BuildFrame<FangChenMiFrame>(GUIFrameID::IdFangChenMiFrame);
    co_await BuildFrame<NBGuideFrame>(GUIFrameID::NBGuideFrame);
    co_await BuildFrame<MainUIFrame>(GUIFrameID::MainUIFrame);
    co_await BuildFrame<SettingFrame>(GUIFrameID::SettingsUIFrame);
    co_await BuildFrame<ShopFrame>(GUIFrameID::ShopUIFrame);
    co_await BuildFrame<ShopManaFrame>(GUIFrameID::ShopManaFrame);
    co_await BuildFrame<SwitchingUIFrame>(GUIFrameID::SwitchingFrame);
    co_await BuildFrame<CircleScreenClipFrame>(GUIFrameID::CirleScreenClipAnim);
    co_await BuildFrame<NPCDialogFrame>(GUIFrameID::NPCDialogFrame);
    co_await BuildFrame<ScenarioFrame>(GUIFrameID::ScenarioFrame);
    co_await BuildFrame<UnlockNotificationFrame>(GUIFrameID::UnlockNotification);
    co_await BuildFrame<IAPShopFrame>(GUIFrameID::IAPShopFrame);
    co_await BuildFrame<ObjDetailFrame>(GUIFrameID::ObjDetailFrame);
    co_await BuildFrame<RouteFrame>(GUIFrameID::RouteFrame);
    co_await BuildFrame<RouteDetailFrame>(GUIFrameID::RouteDetailFrame);
    co_await BuildFrame<AirPortFrame>(GUIFrameID::AirPortFrame);
    co_await BuildFrame<StaffFrame>(GUIFrameID::StaffFrame);
    co_await BuildFrame<MapFrame>(GUIFrameID::MapFrame);
    co_await BuildFrame<FoodFrame>(GUIFrameID::FoodFrame);
    co_await BuildFrame<ReviewFrame>(GUIFrameID::ReviewFrame);
    co_await BuildFrame<TaskFrame>(GUIFrameID::TaskFrame);
    co_await BuildFrame<CityDetailFrame>(GUIFrameID::CityDetailFrame);
    co_await BuildFrame<BargainFrame>(GUIFrameID::BargainFrame);
    co_await BuildFrame<CardGameFrame>(GUIFrameID::CardGameFrame);
    co_await BuildFrame<EscapeGameFrame>(GUIFrameID::EscapeGameFrame);
    co_await BuildFrame<LotteryFrame>(GUIFrameID::LotteryFrame);
    co_await BuildFrame<PairMatchGameFrame>(GUIFrameID::PairMatchGameFrame);
    co_await BuildFrame<PromotionGameFrame>(GUIFrameID::PromotionGameFrame);
    co_await BuildFrame<FlightStatusFrame>(GUIFrameID::FlightStatusFrame);
    co_await BuildFrame<LevelPreviewFrame>(GUIFrameID::LevelPreviewFrame);
    co_await BuildFrame<DailyInfoFrame>(GUIFrameID::DailyInfoFrame);
    co_await BuildFrame<StaffDetailFrame>(GUIFrameID::StaffDetailFrame);
    co_await BuildFrame<ResBarFrame>(GUIFrameID::ResBar);
    co_await BuildFrame<SignInFrame>(GUIFrameID::SignInRewardFrame);
    co_await BuildFrame<Commersial1Frame>(GUIFrameID::commersialType1Frame);
    co_await BuildFrame<Commersial2Frame>(GUIFrameID::commersialType2Frame);
    co_await BuildFrame<DiscountFrame>(GUIFrameID::discountFrame);
    co_await BuildFrame<MailFrame>(GUIFrameID::MailFrame);
}

void GUIFrameFact::DestroyFrame(int id) {
    Game* game = App::Game();
    GUIFrameMgr* mgr = game ? game->GUIFrameMgr() : nullptr;
    if (!mgr || !mgr->IsRegister(id)) return;
    if (auto frame = mgr->UnRegister(id)) frame->Release();
}

void GUIFrameFact::DestroyGlobalUI() { DestroyFrame(GUIFrameID::MsgBoxFrame); }

void GUIFrameFact::DestroyBuildingUI() {
    DestroyFrame(GUIFrameID::MainUIFrame);
    DestroyFrame(GUIFrameID::BattleUIFrame);
}
