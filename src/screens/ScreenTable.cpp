/*
 * Holds one row per screen, with the id, the frame class's name, the template path, the start-up
 * group and a function that makes the frame. The rows stand in a function-local table built on
 * first use; ScreenTable gives it out whole for walking in order, and FindScreen searches it for
 * one id. Make turns each frame class into a maker of the same shape, so code that builds screens
 * can go through the rows without knowing the classes. Both functions hand out the table's own
 * rows, never copies.
 */
#include "screens/ScreenTable.h"

#include "gui/CircleScreenClipFrame.h"
#include "gui/GUIFrameID.h"
#include "gui/guide/AccwizFrame.h"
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

namespace {
// One maker is stamped out per frame class and goes into its row, as Make<LoginFrame> does in the
// first one. The class T must derive from GUIFrame and take the id in its constructor; a class
// that fails either stops the build. The template sits in an unnamed namespace, so it can be used
// in this source alone.
template <class T>
std::unique_ptr<GUIFrame> Make(int id) {
    // The frame is owned by the returned pointer, and so by the caller, who destroys it by
    // dropping that pointer. It is deleted as a GUIFrame, which is why that base needs a virtual
    // destructor. The maker does not know which row it stands in, so the caller has to pass that
    // row's own id.
    return std::unique_ptr<GUIFrame>(new T(id));
}
}  // namespace

// Order matters within a group: moving a line moves the moment its screen is made. The groups hold
// 2 undead, 1 global, 39 building and 3 none, 45 rows in all. A row in none can still be found by
// its id. Two of those three have neither frame name nor maker, so test the maker for null before
// calling it. Each id stands in one row; the class name and the template path are plain strings
// that the compiler does not check, so they have to be kept in step by hand.
const std::vector<ScreenRow>& ScreenTable() {
    static const std::vector<ScreenRow> rows = {
        // Built at boot: the login screen, then the loading screen; then the message box.
        {GUIFrameID::loginFrame, "LoginFrame", "UI/loginUI", ScreenGroup::undead, Make<LoginFrame>},
        {GUIFrameID::LoadingFrame, "LoadingFrame", "UI/loadingGo", ScreenGroup::undead, Make<LoadingFrame>},
        {GUIFrameID::MsgBoxFrame, "MsgBoxFrame", "UI/MsgBox", ScreenGroup::global, Make<MsgBoxFrame>},
        // Built when the airport is entered, in this order.
        {GUIFrameID::DebugTool, "DebugToolFrame", "UI/DebugToolUI", ScreenGroup::building, Make<DebugToolFrame>},
        {GUIFrameID::IdFangChenMiFrame, "FangChenMiFrame", "UI/FangChenMiUI", ScreenGroup::building,
         Make<FangChenMiFrame>},
        {GUIFrameID::NBGuideFrame, "NBGuideFrame", "UI/NBGuideUI", ScreenGroup::building, Make<NBGuideFrame>},
        {GUIFrameID::MainUIFrame, "MainUIFrame", "UI/mainUI", ScreenGroup::building, Make<MainUIFrame>},
        {GUIFrameID::SettingsUIFrame, "SettingFrame", "UI/settingUI", ScreenGroup::building, Make<SettingFrame>},
        {GUIFrameID::ShopUIFrame, "ShopFrame", "UI/shopUI", ScreenGroup::building, Make<ShopFrame>},
        {GUIFrameID::ShopManaFrame, "ShopManaFrame", "UI/shopManaUI", ScreenGroup::building, Make<ShopManaFrame>},
        {GUIFrameID::SwitchingFrame, "SwitchingUIFrame", "UI/SwitchingUI", ScreenGroup::building,
         Make<SwitchingUIFrame>},
        {GUIFrameID::CirleScreenClipAnim, "CircleScreenClipFrame", "UI/CircleScreenClipAnim", ScreenGroup::building,
         Make<CircleScreenClipFrame>},
        {GUIFrameID::NPCDialogFrame, "NPCDialogFrame", "UI/NPCDialogUI", ScreenGroup::building, Make<NPCDialogFrame>},
        {GUIFrameID::ScenarioFrame, "ScenarioFrame", "UI/scenarioUI", ScreenGroup::building, Make<ScenarioFrame>},
        {GUIFrameID::UnlockNotification, "UnlockNotificationFrame", "UI/UnlockNotification", ScreenGroup::building,
         Make<UnlockNotificationFrame>},
        {GUIFrameID::IAPShopFrame, "IAPShopFrame", "UI/IAPShopUI", ScreenGroup::building, Make<IAPShopFrame>},
        {GUIFrameID::ObjDetailFrame, "ObjDetailFrame", "UI/ObjDetailUI", ScreenGroup::building, Make<ObjDetailFrame>},
        {GUIFrameID::RouteFrame, "RouteFrame", "UI/routeUI", ScreenGroup::building, Make<RouteFrame>},
        {GUIFrameID::RouteDetailFrame, "RouteDetailFrame", "UI/routeDetailUI", ScreenGroup::building,
         Make<RouteDetailFrame>},
        {GUIFrameID::AirPortFrame, "AirPortFrame", "UI/airPortUI", ScreenGroup::building, Make<AirPortFrame>},
        {GUIFrameID::StaffFrame, "StaffFrame", "UI/staffUI", ScreenGroup::building, Make<StaffFrame>},
        {GUIFrameID::MapFrame, "MapFrame", "UI/MapUI", ScreenGroup::building, Make<MapFrame>},
        {GUIFrameID::FoodFrame, "FoodFrame", "UI/FoodUI", ScreenGroup::building, Make<FoodFrame>},
        {GUIFrameID::ReviewFrame, "ReviewFrame", "UI/ReviewUI", ScreenGroup::building, Make<ReviewFrame>},
        {GUIFrameID::TaskFrame, "TaskFrame", "UI/taskUI", ScreenGroup::building, Make<TaskFrame>},
        {GUIFrameID::CityDetailFrame, "CityDetailFrame", "UI/cityDetailUI", ScreenGroup::building,
         Make<CityDetailFrame>},
        {GUIFrameID::BargainFrame, "BargainFrame", "UI/BargainUI", ScreenGroup::building, Make<BargainFrame>},
        {GUIFrameID::CardGameFrame, "CardGameFrame", "UI/cardGameUI", ScreenGroup::building, Make<CardGameFrame>},
        {GUIFrameID::EscapeGameFrame, "EscapeGameFrame", "UI/escapeGameUI", ScreenGroup::building,
         Make<EscapeGameFrame>},
        {GUIFrameID::LotteryFrame, "LotteryFrame", "UI/lotteryGameUI", ScreenGroup::building, Make<LotteryFrame>},
        {GUIFrameID::PairMatchGameFrame, "PairMatchGameFrame", "UI/pairMatchGameUI", ScreenGroup::building,
         Make<PairMatchGameFrame>},
        {GUIFrameID::PromotionGameFrame, "PromotionGameFrame", "UI/promotionGameUI", ScreenGroup::building,
         Make<PromotionGameFrame>},
        {GUIFrameID::FlightStatusFrame, "FlightStatusFrame", "UI/flightStatusUI", ScreenGroup::building,
         Make<FlightStatusFrame>},
        {GUIFrameID::LevelPreviewFrame, "LevelPreviewFrame", "UI/levelPreviewUI", ScreenGroup::building,
         Make<LevelPreviewFrame>},
        {GUIFrameID::DailyInfoFrame, "DailyInfoFrame", "UI/DailyInfoUI", ScreenGroup::building, Make<DailyInfoFrame>},
        {GUIFrameID::StaffDetailFrame, "StaffDetailFrame", "UI/staffDetailUI", ScreenGroup::building,
         Make<StaffDetailFrame>},
        {GUIFrameID::ResBar, "ResBarFrame", "UI/ResbarPanel", ScreenGroup::building, Make<ResBarFrame>},
        {GUIFrameID::SignInRewardFrame, "SignInFrame", "UI/SignInUI", ScreenGroup::building, Make<SignInFrame>},
        {GUIFrameID::commersialType1Frame, "Commersial1Frame", "UI/commersialType1", ScreenGroup::building,
         Make<Commersial1Frame>},
        {GUIFrameID::commersialType2Frame, "Commersial2Frame", "UI/commersialType2", ScreenGroup::building,
         Make<Commersial2Frame>},
        {GUIFrameID::discountFrame, "DiscountFrame", "UI/discountDlg", ScreenGroup::building, Make<DiscountFrame>},
        {GUIFrameID::MailFrame, "MailFrame", "UI/mailUI", ScreenGroup::building, Make<MailFrame>},
        // Templates of screens built on demand, or without their frame yet.
        {GUIFrameID::AccwizFrame, "AccwizFrame", "UI/AccwizUI", ScreenGroup::none, Make<AccwizFrame>},
        {GUIFrameID::AchievementFrame, nullptr, "UI/AchievementUI", ScreenGroup::none, nullptr},
        {GUIFrameID::DailyTaskFrame, nullptr, "UI/DailyTaskUI", ScreenGroup::none, nullptr},
    };
    // The same table comes back on every call, so a row's address can be kept for the rest of the
    // run.
    return rows;
}

// Goes through the table from the top: loginFrame is met at the first row, DailyTaskFrame at the
// 45th, and an unknown id is known to be so only after all of them. A row found is no promise of a
// frame, since DailyTaskFrame gives a row whose maker is null.
const ScreenRow* FindScreen(int id) {
    // The loop variable has to be a reference: with a copy, the address returned below would be
    // that of a local, gone by the time the caller reads it.
    for (const auto& row : ScreenTable())
        if (row.id == id) return &row;
    // No row matched; the caller has to test for this before using the result.
    return nullptr;
}
