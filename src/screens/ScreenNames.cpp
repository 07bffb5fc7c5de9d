/*
 * Lists, for each screen whose view class declares kNames, the screen id, the view's class name,
 * the path of its source and the address of that kNames. The rows are gathered in one
 * function-local table, filled on the first call and handed out by reference after that. The
 * includes are needed for the last column, which takes the address of a static member of every
 * view class. The ids are those of the ScreenTable rows with a frame maker, so AchievementFrame
 * and DailyTaskFrame, which have none there, have no row here.
 */
#include "screens/ScreenNames.h"

#include "gui/GUIFrameID.h"
#include "screens/activity/LoadingFrameWrapper.h"
#include "screens/main/MsgBoxFrameWrapper.h"
#include "screens/activity/FangChenMiWrapper.h"
#include "gui/guide/NBGuideWrapper.h"
#include "screens/activity/SettingWrapper.h"
#include "screens/main/ShopManaWrapper.h"
#include "screens/activity/SwitchingUIFrameWrapper.h"
#include "gui/CircleScreenClipWrapper.h"
#include "gui/guide/NPCDialogWrapper.h"
#include "gui/guide/ScenarioWrapper.h"
#include "screens/routes/ObjDetailWrapper.h"
#include "screens/routes/RouteWrapper.h"
#include "screens/routes/RouteDetailWrapper.h"
#include "screens/routes/AirPortWrapper.h"
#include "screens/activity/TaskWrapper.h"
#include "screens/map/BargainFrameWrapper.h"
#include "screens/map/CardGameWrapper.h"
#include "screens/map/EscapeGameWrapper.h"
#include "screens/map/LotteryWrapper.h"
#include "screens/map/PairMatchGameWrapper.h"
#include "screens/map/PromotionGameWrapper.h"
#include "screens/routes/FlightStatusWrapper.h"
#include "screens/activity/DailyInfoWrapper.h"
#include "screens/activity/SignInWrapper.h"
#include "screens/activity/Commersial1Wrapper.h"
#include "screens/activity/Commersial2Wrapper.h"
#include "screens/main/DiscountWrapper.h"
#include "gui/guide/AccwizFrameWrapper.h"
#include "screens/operations/LevelPreviewWrapper.h"
#include "screens/operations/ReviewWrapper.h"
#include "screens/operations/StaffDetailWrapper.h"
#include "screens/operations/StaffWrapper.h"
#include "screens/map/CityDetailWrapper.h"
#include "screens/activity/DebugToolWrapper.h"
#include "screens/operations/FoodWrapper.h"
#include "screens/main/IAPShopWrapper.h"
#include "screens/activity/LoginFrameWrapper.h"
#include "screens/activity/MailWrapper.h"
#include "screens/main/MainUIFrameWrapper.h"
#include "screens/main/ResBarWrapper.h"
#include "screens/map/MapFrameWrapper.h"
#include "screens/main/ShopWrapper.h"
#include "screens/activity/UnlockNotificationWrapper.h"

// The id and the kNames address are checked by the compiler, but the class name and the path are
// plain strings: after a view is renamed or moved, a forgotten string still builds, so change it
// in the same step. The class name cannot be derived from the id, as SettingsUIFrame goes with
// SettingWrapper and SignInRewardFrame with SignInWrapper; take it from the class itself. The row
// of ResBarWrapper names a header, the others a .cpp. A new screen needs its include above and one
// row, and each id stands in one row.
const std::vector<ScreenNamesRow>& ScreenNames() {
    static const std::vector<ScreenNamesRow> rows = {
        {GUIFrameID::ReviewFrame, "ReviewWrapper", "src/screens/operations/ReviewWrapper.cpp", &ReviewWrapper::kNames},
        {GUIFrameID::LevelPreviewFrame, "LevelPreviewWrapper", "src/screens/operations/LevelPreviewWrapper.cpp",
         &LevelPreviewWrapper::kNames},
        {GUIFrameID::StaffFrame, "StaffWrapper", "src/screens/operations/StaffWrapper.cpp", &StaffWrapper::kNames},
        {GUIFrameID::StaffDetailFrame, "StaffDetailWrapper", "src/screens/operations/StaffDetailWrapper.cpp",
         &StaffDetailWrapper::kNames},
        {GUIFrameID::LoadingFrame, "LoadingFrameWrapper", "src/screens/activity/LoadingFrameWrapper.cpp",
         &LoadingFrameWrapper::kNames},
        {GUIFrameID::MsgBoxFrame, "MsgBoxFrameWrapper", "src/screens/main/MsgBoxFrameWrapper.cpp",
         &MsgBoxFrameWrapper::kNames},
        {GUIFrameID::IdFangChenMiFrame, "FangChenMiWrapper", "src/screens/activity/FangChenMiWrapper.cpp",
         &FangChenMiWrapper::kNames},
        {GUIFrameID::NBGuideFrame, "NBGuideWrapper", "src/gui/guide/NBGuideWrapper.cpp", &NBGuideWrapper::kNames},
        {GUIFrameID::SettingsUIFrame, "SettingWrapper", "src/screens/activity/SettingWrapper.cpp",
         &SettingWrapper::kNames},
        {GUIFrameID::ShopManaFrame, "ShopManaWrapper", "src/screens/main/ShopManaWrapper.cpp",
         &ShopManaWrapper::kNames},
        {GUIFrameID::SwitchingFrame, "SwitchingUIFrameWrapper", "src/screens/activity/SwitchingUIFrameWrapper.cpp",
         &SwitchingUIFrameWrapper::kNames},
        {GUIFrameID::CirleScreenClipAnim, "CircleScreenClipWrapper", "src/gui/CircleScreenClipWrapper.cpp",
         &CircleScreenClipWrapper::kNames},
        {GUIFrameID::NPCDialogFrame, "NPCDialogWrapper", "src/gui/guide/NPCDialogWrapper.cpp",
         &NPCDialogWrapper::kNames},
        {GUIFrameID::ScenarioFrame, "ScenarioWrapper", "src/gui/guide/ScenarioWrapper.cpp", &ScenarioWrapper::kNames},
        {GUIFrameID::ObjDetailFrame, "ObjDetailWrapper", "src/screens/routes/ObjDetailWrapper.cpp",
         &ObjDetailWrapper::kNames},
        {GUIFrameID::RouteFrame, "RouteWrapper", "src/screens/routes/RouteWrapper.cpp", &RouteWrapper::kNames},
        {GUIFrameID::RouteDetailFrame, "RouteDetailWrapper", "src/screens/routes/RouteDetailWrapper.cpp",
         &RouteDetailWrapper::kNames},
        {GUIFrameID::AirPortFrame, "AirPortWrapper", "src/screens/routes/AirPortWrapper.cpp", &AirPortWrapper::kNames},
        {GUIFrameID::TaskFrame, "TaskWrapper", "src/screens/activity/TaskWrapper.cpp", &TaskWrapper::kNames},
        {GUIFrameID::BargainFrame, "BargainFrameWrapper", "src/screens/map/BargainFrameWrapper.cpp",
         &BargainFrameWrapper::kNames},
        {GUIFrameID::CardGameFrame, "CardGameWrapper", "src/screens/map/CardGameWrapper.cpp", &CardGameWrapper::kNames},
        {GUIFrameID::EscapeGameFrame, "EscapeGameWrapper", "src/screens/map/EscapeGameWrapper.cpp",
         &EscapeGameWrapper::kNames},
        {GUIFrameID::LotteryFrame, "LotteryWrapper", "src/screens/map/LotteryWrapper.cpp", &LotteryWrapper::kNames},
        {GUIFrameID::PairMatchGameFrame, "PairMatchGameWrapper", "src/screens/map/PairMatchGameWrapper.cpp",
         &PairMatchGameWrapper::kNames},
        {GUIFrameID::PromotionGameFrame, "PromotionGameWrapper", "src/screens/map/PromotionGameWrapper.cpp",
         &PromotionGameWrapper::kNames},
        {GUIFrameID::FlightStatusFrame, "FlightStatusWrapper", "src/screens/routes/FlightStatusWrapper.cpp",
         &FlightStatusWrapper::kNames},
        {GUIFrameID::DailyInfoFrame, "DailyInfoWrapper", "src/screens/activity/DailyInfoWrapper.cpp",
         &DailyInfoWrapper::kNames},
        {GUIFrameID::SignInRewardFrame, "SignInWrapper", "src/screens/activity/SignInWrapper.cpp",
         &SignInWrapper::kNames},
        {GUIFrameID::commersialType1Frame, "Commersial1Wrapper", "src/screens/activity/Commersial1Wrapper.cpp",
         &Commersial1Wrapper::kNames},
        {GUIFrameID::commersialType2Frame, "Commersial2Wrapper", "src/screens/activity/Commersial2Wrapper.cpp",
         &Commersial2Wrapper::kNames},
        {GUIFrameID::discountFrame, "DiscountWrapper", "src/screens/main/DiscountWrapper.cpp",
         &DiscountWrapper::kNames},
        {GUIFrameID::AccwizFrame, "AccwizFrameWrapper", "src/gui/guide/AccwizFrameWrapper.cpp",
         &AccwizFrameWrapper::kNames},
        {GUIFrameID::CityDetailFrame, "CityDetailWrapper", "src/screens/map/CityDetailWrapper.cpp",
         &CityDetailWrapper::kNames},
        {GUIFrameID::DebugTool, "DebugToolWrapper", "src/screens/activity/DebugToolWrapper.cpp",
         &DebugToolWrapper::kNames},
        {GUIFrameID::FoodFrame, "FoodWrapper", "src/screens/operations/FoodWrapper.cpp", &FoodWrapper::kNames},
        {GUIFrameID::IAPShopFrame, "IAPShopWrapper", "src/screens/main/IAPShopWrapper.cpp", &IAPShopWrapper::kNames},
        {GUIFrameID::loginFrame, "LoginFrameWrapper", "src/screens/activity/LoginFrameWrapper.cpp",
         &LoginFrameWrapper::kNames},
        {GUIFrameID::MailFrame, "MailWrapper", "src/screens/activity/MailWrapper.cpp", &MailWrapper::kNames},
        {GUIFrameID::MainUIFrame, "MainUIFrameWrapper", "src/screens/main/MainUIFrameWrapper.cpp",
         &MainUIFrameWrapper::kNames},
        {GUIFrameID::MapFrame, "MapFrameWrapper", "src/screens/map/MapFrameWrapper.cpp", &MapFrameWrapper::kNames},
        {GUIFrameID::ResBar, "ResBarWrapper", "src/screens/main/ResBarWrapper.h", &ResBarWrapper::kNames},
        {GUIFrameID::ShopUIFrame, "ShopWrapper", "src/screens/main/ShopWrapper.cpp", &ShopWrapper::kNames},
        {GUIFrameID::UnlockNotification, "UnlockNotificationWrapper",
         "src/screens/activity/UnlockNotificationWrapper.cpp", &UnlockNotificationWrapper::kNames},
    };
    // The table is a static of this function: it is built when the first caller arrives, a second
    // thread arriving meanwhile waits for it, and it then lives until the program ends. Callers
    // get a reference, so a pointer to a row stays good and nothing is copied. Each row holds a
    // pointer to the view's kNames, not its contents, so what a reader sees is the class's own
    // list. As the table is const, no caller can add a row at run time.
    return rows;
}
