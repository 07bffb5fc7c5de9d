#include "gui/GUIFrameFact.h"

#include "app/App.h"
#include "app/Game.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"

namespace {
void Build(std::initializer_list<int> ids) {
    Game* game = App::Game();
    if (!game || !game->GUIFrameMgr()) return;
    for (int id : ids) game->GUIFrameMgr()->RegisterFrame(id);
}
}  // namespace

engine::Task<void> GUIFrameFact::BuildUndeadGUI() {
    Build({GUIFrameID::loginFrame, GUIFrameID::LoadingFrame});
    return engine::Task<void>::CompletedTask();
}

engine::Task<void> GUIFrameFact::BuildGlobalUI() {
    Build({GUIFrameID::MsgBoxFrame});
    return engine::Task<void>::CompletedTask();
}

engine::Task<void> GUIFrameFact::BuildBuildingUI() {
    using G = GUIFrameID;
    Build({G::DebugTool, G::IdFangChenMiFrame, G::NBGuideFrame, G::MainUIFrame, G::SettingsUIFrame, G::ShopUIFrame,
           G::ShopManaFrame, G::SwitchingFrame, G::CirleScreenClipAnim, G::NPCDialogFrame, G::ScenarioFrame,
           G::UnlockNotification, G::IAPShopFrame, G::ObjDetailFrame, G::RouteFrame, G::RouteDetailFrame,
           G::AirPortFrame, G::StaffFrame, G::MapFrame, G::FoodFrame, G::ReviewFrame, G::TaskFrame,
           G::CityDetailFrame, G::BargainFrame, G::CardGameFrame, G::EscapeGameFrame, G::LotteryFrame,
           G::PairMatchGameFrame, G::PromotionGameFrame, G::FlightStatusFrame, G::LevelPreviewFrame,
           G::DailyInfoFrame, G::StaffDetailFrame, G::ResBar, G::SignInRewardFrame, G::commersialType1Frame,
           G::commersialType2Frame, G::discountFrame, G::MailFrame});
    return engine::Task<void>::CompletedTask();
}
