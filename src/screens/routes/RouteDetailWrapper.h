#pragma once
// The view of the route detail screen: draws the shown route from the company
// and the design tables; the frame calls its operations by name.
#include "gui/ViewNames.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"

namespace engine {
class TweenAlpha;
class TweenPosition;
class TweenScale;
class UILabel;
class UISprite;
class UITexture;
}  // namespace engine

class ChildObjItem;
class DeactiveAfterTime;
class FlightControlItem;
class FlightInfoItem;
class FoodSlotItem;
class FoodStorageItem;
class ObjectLevelConfig;
class RouteConfig;
struct PBFlight;
struct PBViewEmployee;

class RouteDetailWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    RouteDetailWrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void Update() override;

    void Init();
    void SelectChild(int32_t type);
    void OnChildUpgraded(int32_t type);
    void RefreshTicketPrice();
    void RefreshFlight();
    void OnCashChange();
    void ShowItemDetail(bool bNextLevel);
    void ShowExplain(int32_t type);
    void ShowAdjustsFlight();
    void RefreshAdjustFlightStrings();
    void RefreshNoCrewWarning();
    void SwitchCrewTab();
    // Redraws the shown shift's card; waits for the crew member's photo.
    engine::Task<void> RefreshSelectedCrew();
    void RefreshJobChange(const PBViewEmployee& person);
    // The shift-swap dialog's confirmation: the offered person moves to the empty shift at once.
    void ConfirmCrewIdxChange();
    void RefreshSelectedFood();
    void ShowCrew2Choose();
    void ShowFoodStorage2Choose();
    void RefreshFoodStorage();
    void ShowRecruitOption();
    void ShowRecruit();
    void ShowRecruitProgress();
    void ShowRecruitResult();
    void CloseRecruit();
    void RefreshRecruitPrice();

    void RefreshAllFlightsStatus();
    void AddFlightItem(const std::shared_ptr<PBFlight>& flight);
    void AddCrew2ChooseItem(const std::shared_ptr<PBViewEmployee>& person);
    void AddFoodStorageItem(int32_t foodId, int32_t count);
    void RefreshLevelInfo();
    void RefreshFlightInfo();
    void RefreshCustomerFlow();
    void RefreshWeatherInfo();
    void RefreshUpgradeChildBtn();

    // Templates of the list entries.
    std::string flightPrefab = "Prefab/routes/flightInfoItem";
    std::string crew2ChooseItemPrefab = "Prefab/routes/crew2ChooseItem";
    std::string foodStoragePrefab = "Prefab/routes/foodStorageItem";
    // Widgets bound in the template.
    engine::Handle<engine::GameObject> newFlightBtn;
    std::vector<engine::Handle<ChildObjItem>> configItems;  // 12001 .. 12006
    std::vector<engine::Handle<engine::TweenScale>> ts_childrenItem;
    std::vector<engine::Handle<FlightControlItem>> flightItems;
    std::vector<engine::Handle<FoodSlotItem>> foodSlotItems;
    std::vector<engine::Handle<engine::UISprite>> sp_crewTabs;
    engine::Handle<engine::TweenPosition> tp_current_detail, tp_next_detail;
    engine::Handle<engine::TweenAlpha> ta_current_detail, ta_next_detail;
    engine::Handle<engine::TweenScale> ts_itemDetail, ts_itemDetailCaption, ts_explain;
    engine::Handle<engine::GameObject> ps_itemDetail;
    engine::Handle<DeactiveAfterTime> dat_explain;
    // The two crew cards: four lines each with their tweens, the photo, six stars, the two
    // placeholder pictures of an empty card ([0] pilot, [1] hostess).
    std::vector<engine::Handle<engine::UILabel>> lb_crewInfo, lb_crewInfo2;
    std::vector<engine::Handle<engine::TweenAlpha>> ta_crewInfo, ta_crewInfo2;
    std::vector<engine::Handle<engine::TweenPosition>> tp_crewInfo, tp_crewInfo2;
    engine::Handle<engine::UITexture> sp_crewPhoto, sp_crewPhoto2;
    engine::Handle<engine::TweenScale> ts_crewPhoto, ts_crewPhoto2;
    std::vector<engine::Handle<engine::UISprite>> sp_staff_stars, sp_staff_stars2;
    std::vector<engine::Handle<engine::GameObject>> invalidCrew1Tex, invalidCrew2Tex;
    std::vector<engine::Handle<FlightInfoItem>> allFlgihtItems;
    std::vector<engine::Handle<FoodStorageItem>> foodStorageItems;
    // The move the empty card offers: to shift 1 or 2, of the pilot or hostess item, this person.
    int32_t crewIdxChange_newIdx = 0;
    int32_t crewIdxChange_type = 0;
    std::shared_ptr<PBViewEmployee> crewIdxChange_ve;

    std::shared_ptr<RouteConfig> routeCfg;
    int32_t currentExplainType = 0;
    bool bRecruiting = false;
    float recruitDuration = 3.0f;
    float recruitTime = 0.0f;
    // Prices shown, so a cash change can re-colour them.
    int32_t newFlightPrice = -1;
    int32_t childUpgradePrice = -1;
    int32_t recruitPrice = -1;

private:
    ChildObjItem* ConfigItem(int32_t type) const;
    void SetPrice(const std::string& label, int32_t price);
    void ShowEffectGroups(const ObjectLevelConfig* ref);
    void WriteEffectLines(const ObjectLevelConfig* a, const ObjectLevelConfig* b);
    void PlayDetailPictures();
    void OfferCrewIdxChange(int32_t shift, int32_t type);
};
