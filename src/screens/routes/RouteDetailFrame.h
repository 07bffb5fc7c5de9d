#pragma once
// The route detail screen (a window): one route's flights, its levelled
// items, its two crews and its food slots. The view is driven by operation
// name; every change to the company goes through the player data service.
#include "screens/ScreenInstances.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

struct PBRoute;
struct PBFlight;
struct PBViewEmployee;

struct ChangeNotice;
class RouteDetailFrame : public GUIFrame {
public:
    // What the screen does on the rules' change notices (see ScreenNotices).
    static void OnChange(const ChangeNotice& n);
    explicit RouteDetailFrame(int id = GUIFrameID::RouteDetailFrame);
    ~RouteDetailFrame() override;
    static constexpr engine::OwnedField<&ScreenInstances::routeDetailFrame> Instance{};

    void PreActive() override;
    void Active() override;
    void OnActivated() override;
    void DeActive() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    // Called by other screens; each does nothing while this screen is closed.
    void ConfirmRouteCrew(int characterId);
    void RefreshSelectedCrew();
    void RefreshSelectedFood();
    // The free-upgrade advert's grant: the selected item's next level without its price.
    void OnFreeUpgradeVideoCompleted();
    void OnRecruiByAdCompleted();

    void OnCashChange();
    void OnFlightStatusChange();
    void OnFoodStorageChange(int foodId);

    std::shared_ptr<PBRoute> myRoute;
    int selectedChildObjType = 0;
    bool bNewFlightAdded = false;
    int selectedFoodCategory = 0;
    int selectedFoodStorageFilterType = 0;
    int selectedFoodStorage = 0;
    int selectedCrew = 0;
    int recruitStaffType = 0;
    int recruitResultPeopleId = 0;
    bool bRecrultByAd = false;
    int recruitMethod = 0;
    int selectedCrewIdx = 0;
    std::vector<bool> flightsStatusAdjust;

private:
    void Dispatch(const std::string& name, int param);
    void LinkEvent();
    void DelinkEvent();
    void AskIfSpeedUpRepair();
    void StackOverCityDetail(bool onlyAtInitialDepth);

    void AddNewFlightMsg();
    void CheckCityDetailMsg();
    void UpgradeChildObj();
    void SwitchRoute(int step);
    void PrevRouteDetail();
    void NextRouteDetail();
    void ClickItemObjNextLevelMsg();
    void CloseFoodStorage2Choose();
    void ClickFoodStorage2Choose(int32_t foodId);
    void CloseCrew2Choose();
    void ClickCrew2Choose(int32_t peopleId);
    void AdjustFlightsMsg();
    void ConfirmAdjustFlightsMsg();

    // Crew, recruiting and food (RouteDetailFrameCrew.cpp).
    void DetailStaffMsg();
    void ClickEffectExplainMsg();
    void ConfirmCrew2Choose();
    void ContinueConfirmCrew();
    void TryRecruitStaffMsg();
    void DoTryRecruit();
    void HireStaffMsg();
    void ChangeRouteFood(int slot);
    void ConfirmFoodStorage2Choose();
    void LinkEventFoodChange();
    void DelinkEventFoodChange();
    std::shared_ptr<PBViewEmployee> ShownSlot(bool pilot) const;

    // Flights listened to, with their tokens, so exactly these are released.
    std::vector<std::pair<std::weak_ptr<PBFlight>, int>> flightTokens;
    int cashToken = 0;
    int foodToken = 0;
};
