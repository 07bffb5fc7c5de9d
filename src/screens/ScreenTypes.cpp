/*
 * Fills the engine's component registry with the views, list items and scene behaviours that
 * screens are made of, each under a string equal to its class name. It is one straight list of
 * calls on a single registry object, with no condition and no result. It must run before any
 * lookup of these names. The includes supply the class declarations that the type arguments need.
 */
#include "screens/ScreenTypes.h"

#include "screens/activity/AchievementWrapper.h"
#include "screens/activity/Commersial1Wrapper.h"
#include "screens/activity/BingoItem.h"
#include "screens/activity/Commersial2ShopItem.h"
#include "screens/activity/Commersial2TaskItem.h"
#include "screens/activity/Commersial2Wrapper.h"
#include "screens/activity/commersialRewardItem4Used.h"
#include "screens/activity/CommersialTaskItem.h"
#include "screens/activity/commersialRewardItem.h"
#include "screens/activity/DailyInfoWrapper.h"
#include "screens/activity/DailyTaskWrapper.h"
#include "screens/activity/EventEntranceWrapper.h"
#include "screens/activity/DebugToolWrapper.h"
#include "screens/activity/FangChenMiWrapper.h"
#include "screens/activity/LoadingWrapper.h"
#include "screens/activity/LoginFrameWrapper.h"
#include "screens/activity/MailItem.h"
#include "screens/activity/MailWrapper.h"
#include "screens/activity/MainTaskItem.h"
#include "screens/activity/NBLoginRewardItem.h"
#include "screens/activity/QueryAnswerItem.h"
#include "screens/activity/SignInRewardItem.h"
#include "screens/activity/UnlockItem.h"
#include "screens/activity/SettingWrapper.h"
#include "screens/activity/SignInWrapper.h"
#include "screens/activity/SwitchingUIWrapper.h"
#include "screens/activity/TaskWrapper.h"
#include "screens/activity/UnlockItem.h"
#include "screens/activity/UnlockNotificationWrapper.h"
#include "screens/main/DiscountWrapper.h"
#include "screens/main/MainUIFrameWrapper.h"
#include "screens/main/MsgBoxFrameWrapper.h"
#include "screens/main/ResBar.h"
#include "screens/main/ResInfoItem.h"
#include "screens/main/ResBarWrapper.h"
#include "gui/widgets/priceInfo.h"
#include "screens/main/ShopManaWrapper.h"
#include "screens/main/IAPItem.h"
#include "screens/main/IAPShopItem.h"
#include "screens/main/IAPShopWrapper.h"
#include "screens/main/RewardItemInList.h"
#include "screens/main/ShopItem.h"
#include "screens/main/shopCrewItem.h"
#include "screens/main/ShopWrapper.h"
#include "screens/map/BargainFrameWrapper.h"
#include "screens/map/CardGameWrapper.h"
#include "screens/map/cardGameItem.h"
#include "screens/map/CityDetailWrapper.h"
#include "screens/map/EscapeGameWrapper.h"
#include "screens/map/LotteryWrapper.h"
#include "screens/map/BigTileBehavior.h"
#include "screens/map/CityEventDlgBubble.h"
#include "screens/map/DoRiVazuMgr.h"
#include "scene/camera/TweenOrthoSize.h"
#include "scene/map/airPlaneBehavior1.h"
#include "screens/map/citySpotClicker.h"
#include "screens/map/dice.h"
#include "screens/map/DoRiVazuPlayer.h"
#include "screens/map/DoRiVazuTile.h"
#include "scene/map/MapMark3D.h"
#include "screens/map/diceReplay.h"
#include "screens/map/MapFrameWrapper.h"
#include "screens/map/MapMarkItem.h"
#include "screens/map/PairMatchGameWrapper.h"
#include "screens/map/PromotionGameWrapper.h"
#include "screens/map/pairMatchMgr.h"
#include "screens/map/pairMatchPlate.h"
#include "screens/map/pairPatternItem.h"
#include "scene/proto/DraggableObj.h"
#include "screens/map/proto/ExamHoldBtn.h"
#include "screens/map/proto/ExamTeacher.h"
#include "screens/map/proto/ExamTempUI.h"
#include "screens/map/proto/ExamTester.h"
#include "scene/proto/SceneSlot.h"
#include "gui/FoodItem.h"
#include "screens/operations/FoodOnKitchenLine.h"
#include "screens/operations/FoodStorageItem.h"
#include "screens/operations/FoodWrapper.h"
#include "screens/operations/KitchenLineItem.h"
#include "screens/operations/Recipe2ProduceItem.h"
#include "screens/operations/RouteItem4FoodStorage.h"
#include "screens/operations/LevelPreviewWrapper.h"
#include "screens/operations/ReviewWrapper.h"
#include "screens/operations/StaffDetailWrapper.h"
#include "screens/operations/DepthMeshCreate.h"
#include "screens/operations/LevelConditionItem.h"
#include "screens/operations/MeshTerrainCreate.h"
#include "screens/operations/PeopleBondItem.h"
#include "screens/operations/ReviewItem.h"
#include "screens/operations/SkillItem.h"
#include "screens/operations/StaffItem.h"
#include "screens/operations/StaffWrapper.h"
#include "screens/operations/depthAnim.h"
#include "screens/operations/recruitOptions.h"
#include "screens/operations/recruitResult.h"
#include "screens/operations/routeReviewItem.h"
#include "screens/routes/AirPortWrapper.h"
#include "screens/routes/ChildObjItem.h"
#include "screens/routes/FlightControlItem.h"
#include "screens/routes/FlightItem.h"
#include "screens/routes/FlightInfoItem.h"
#include "screens/routes/FoodSlotItem.h"
#include "screens/routes/AirPortItem.h"
#include "screens/routes/FlightStatusItem.h"
#include "screens/routes/RouteItem.h"
#include "screens/routes/crew2ChooseItem.h"
#include "screens/routes/FlightStatusWrapper.h"
#include "screens/routes/ObjDetailWrapper.h"
#include "screens/routes/RouteDetailWrapper.h"
#include "screens/routes/RouteWrapper.h"

#include "engine/core/TypeRegistry.h"

// Each call ties a C++ type to a string, and the two are checked differently: a renamed class
// breaks the build, an outdated string does not. If stored data carries the string, renaming the
// class alone keeps that data working, while changing the string needs the data changed with it.
// Names are written exactly as the classes are, small first letters included, as in dice or
// priceInfo. A new component needs its include above and a line here. ScreenNames uses the same
// strings for the views that both lists share, so change them together.
void RegisterScreenTypes() {
    // Bound by reference, so the lines below reach the shared registry; plain auto would fill a
    // copy that is lost on return.
    auto& r = engine::TypeRegistry::Components();
    r.Register<MsgBoxFrameWrapper>("MsgBoxFrameWrapper");
    // LoadingWrapper and LoadingFrameWrapper each get an entry, and ScreenNames lists the second.
    // That one has no include of its own name above and comes in through another header, so
    // trimming the includes can break this pair.
    r.Register<LoadingWrapper>("LoadingWrapper");
    r.Register<LoadingFrameWrapper>("LoadingFrameWrapper");
    // Paired in the same way: ScreenNames lists SwitchingUIFrameWrapper, and its declaration
    // arrives through an include of another name.
    r.Register<SwitchingUIWrapper>("SwitchingUIWrapper");
    r.Register<SwitchingUIFrameWrapper>("SwitchingUIFrameWrapper");
    r.Register<MainUIFrameWrapper>("MainUIFrameWrapper");
    // From here to CityEventDlgBubble come parts of the map rather than whole screens. MapMark3D,
    // airPlaneBehavior1 and TweenOrthoSize have their headers under scene, the others under
    // screens/map.
    r.Register<MapMark3D>("MapMark3D");
    r.Register<DoRiVazuMgr>("DoRiVazuMgr");
    r.Register<DoRiVazuTile>("DoRiVazuTile");
    r.Register<DoRiVazuPlayer>("DoRiVazuPlayer");
    r.Register<diceReplay>("diceReplay");
    r.Register<citySpotClicker>("citySpotClicker");
    r.Register<dice>("dice");
    r.Register<MapMarkItem>("MapMarkItem");
    r.Register<BigTileBehavior>("BigTileBehavior");
    r.Register<airPlaneBehavior1>("airPlaneBehavior1");
    r.Register<TweenOrthoSize>("TweenOrthoSize");
    r.Register<CityEventDlgBubble>("CityEventDlgBubble");
    r.Register<ShopWrapper>("ShopWrapper");
    r.Register<LoginFrameWrapper>("LoginFrameWrapper");
    // ResBarWrapper is the view whose kNames ScreenNames lists, while ResBar is the class that
    // ScreenNotices hands change notices to. One entry cannot stand in for the other.
    r.Register<ResBarWrapper>("ResBarWrapper");
    r.Register<ResBar>("ResBar");
    r.Register<ResInfoItem>("ResInfoItem");
    // Its header is in gui/widgets; like ResBar it is told of each change in ScreenNotices, ahead
    // of the screens.
    r.Register<priceInfo>("priceInfo");
    r.Register<SettingWrapper>("SettingWrapper");
    // Another name without an include of its own: the declaration comes in through a header of a
    // different name, while ScreenNames lists SettingWrapper.
    r.Register<SettingFrameWrapper>("SettingFrameWrapper");
    r.Register<ShopManaWrapper>("ShopManaWrapper");
    r.Register<ShopItem>("ShopItem");
    r.Register<shopCrewItem>("shopCrewItem");
    r.Register<IAPShopItem>("IAPShopItem");
    r.Register<RewardItemInList>("RewardItemInList");
    r.Register<IAPItem>("IAPItem");
    r.Register<IAPShopWrapper>("IAPShopWrapper");
    r.Register<MailWrapper>("MailWrapper");
    r.Register<MailItem>("MailItem");
    r.Register<NBLoginRewardItem>("NBLoginRewardItem");
    r.Register<UnlockItem>("UnlockItem");
    r.Register<MainTaskItem>("MainTaskItem");
    r.Register<CommersialTaskItem>("CommersialTaskItem");
    // This string is also the beginning of commersialRewardItem4Used further down. The two are
    // separate entries, so a lookup has to compare the whole name.
    r.Register<commersialRewardItem>("commersialRewardItem");
    r.Register<QueryAnswerItem>("QueryAnswerItem");
    r.Register<EventEntranceWrapper>("EventEntranceWrapper");
    r.Register<SignInRewardItem>("SignInRewardItem");
    r.Register<BingoItem>("BingoItem");
    r.Register<Commersial2ShopItem>("Commersial2ShopItem");
    r.Register<Commersial2TaskItem>("Commersial2TaskItem");
    r.Register<commersialRewardItem4Used>("commersialRewardItem4Used");
    r.Register<ObjDetailWrapper>("ObjDetailWrapper");
    r.Register<MapFrameWrapper>("MapFrameWrapper");
    r.Register<FoodWrapper>("FoodWrapper");
    // The header of FoodItem is in gui, while the storage and kitchen items after it come from
    // screens/operations.
    r.Register<FoodItem>("FoodItem");
    r.Register<FoodStorageItem>("FoodStorageItem");
    r.Register<KitchenLineItem>("KitchenLineItem");
    r.Register<FoodOnKitchenLine>("FoodOnKitchenLine");
    // Not the RouteItem registered further down: that one's header is in screens/routes, this
    // one's in screens/operations.
    r.Register<RouteItem4FoodStorage>("RouteItem4FoodStorage");
    r.Register<Recipe2ProduceItem>("Recipe2ProduceItem");
    r.Register<RouteWrapper>("RouteWrapper");
    r.Register<ChildObjItem>("ChildObjItem");
    r.Register<FlightInfoItem>("FlightInfoItem");
    r.Register<FlightControlItem>("FlightControlItem");
    r.Register<FlightItem>("FlightItem");
    r.Register<crew2ChooseItem>("crew2ChooseItem");
    r.Register<FoodSlotItem>("FoodSlotItem");
    r.Register<AirPortItem>("AirPortItem");
    r.Register<FlightStatusItem>("FlightStatusItem");
    r.Register<RouteItem>("RouteItem");
    r.Register<RouteDetailWrapper>("RouteDetailWrapper");
    r.Register<ReviewWrapper>("ReviewWrapper");
    r.Register<StaffWrapper>("StaffWrapper");
    r.Register<StaffItem>("StaffItem");
    r.Register<SkillItem>("SkillItem");
    r.Register<PeopleBondItem>("PeopleBondItem");
    r.Register<recruitOptions>("recruitOptions");
    r.Register<recruitResult>("recruitResult");
    r.Register<depthAnim>("depthAnim");
    r.Register<LevelConditionItem>("LevelConditionItem");
    r.Register<UnlockItem>("UnlockItem");
    r.Register<ReviewItem>("ReviewItem");
    r.Register<routeReviewItem>("routeReviewItem");
    r.Register<DepthMeshCreate>("DepthMeshCreate");
    r.Register<MeshTerrainCreate>("MeshTerrainCreate");
    r.Register<FlightStatusWrapper>("FlightStatusWrapper");
    r.Register<AirPortWrapper>("AirPortWrapper");
    r.Register<TaskWrapper>("TaskWrapper");
    r.Register<CityDetailWrapper>("CityDetailWrapper");
    r.Register<DailyInfoWrapper>("DailyInfoWrapper");
    r.Register<StaffDetailWrapper>("StaffDetailWrapper");
    r.Register<BargainFrameWrapper>("BargainFrameWrapper");
    r.Register<CardGameWrapper>("CardGameWrapper");
    r.Register<cardGameItem>("cardGameItem");
    r.Register<EscapeGameWrapper>("EscapeGameWrapper");
    r.Register<PromotionGameWrapper>("PromotionGameWrapper");
    r.Register<UnlockNotificationWrapper>("UnlockNotificationWrapper");
    r.Register<LotteryWrapper>("LotteryWrapper");
    r.Register<PairMatchGameWrapper>("PairMatchGameWrapper");
    r.Register<pairPatternItem>("pairPatternItem");
    r.Register<pairMatchMgr>("pairMatchMgr");
    r.Register<pairMatchPlate>("pairMatchPlate");
    // The DraggableObj on the next line refers to slots through a handle and sets their bTaken
    // flag, so these two entries are used together; both headers are in scene/proto.
    r.Register<SceneSlot>("SceneSlot");
    r.Register<DraggableObj>("DraggableObj");
    // The four Exam types come from screens/map/proto.
    r.Register<ExamTester>("ExamTester");
    r.Register<ExamTempUI>("ExamTempUI");
    r.Register<ExamHoldBtn>("ExamHoldBtn");
    r.Register<ExamTeacher>("ExamTeacher");
    r.Register<DiscountWrapper>("DiscountWrapper");
    // A capital C here, where commersialRewardItem and the id commersialType1Frame have a small
    // one; the string follows the class.
    r.Register<Commersial1Wrapper>("Commersial1Wrapper");
    r.Register<Commersial2Wrapper>("Commersial2Wrapper");
    r.Register<LevelPreviewWrapper>("LevelPreviewWrapper");
    r.Register<SignInWrapper>("SignInWrapper");
    // DailyTaskWrapper and the AchievementWrapper after it are registered although ScreenTable
    // gives DailyTaskFrame and AchievementFrame no maker and ScreenNames has no row for them.
    r.Register<DailyTaskWrapper>("DailyTaskWrapper");
    r.Register<AchievementWrapper>("AchievementWrapper");
    r.Register<FangChenMiWrapper>("FangChenMiWrapper");
    // Added without any condition, like the rest of the list. Views with headers under gui/guide,
    // such as NBGuideWrapper and ScenarioWrapper, are in ScreenNames but not registered by this
    // function.
    r.Register<DebugToolWrapper>("DebugToolWrapper");
}
