#pragma once
// The route detail screen (a window). So far it carries what the newbie
// guide's first chapters lead the player through: choosing the pilot or
// hostess item, recruiting and hiring for it, adding flights and closing.
#include <cstdint>
#include <memory>

#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

struct PBRoute;

class RouteDetailFrame : public GUIFrame {
public:
    explicit RouteDetailFrame(int id = GUIFrameID::RouteDetailFrame);
    ~RouteDetailFrame() override;
    static inline RouteDetailFrame* Instance = nullptr;

    // The free-upgrade advert's grant: the selected item's next level without its price.
    void OnFreeUpgradeVideoCompleted();
    void DeActive() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    // Puts the employee into the route's first crew slot of the selected item (12003 pilot, 12004 hostess).
    void ConfirmRouteCrew(int characterId);
    // The route's food slots and ticket price after the food screen closed over this screen.
    void RefreshSelectedFood() {
        if (!active) return;
        CallWapperFunction("RefreshSelectedFood");
        CallWapperFunction("RefreshTicketPrice");
    }

    // The route shown and its item chosen (for the crew slot or the free upgrade).
    std::shared_ptr<PBRoute> myRoute;
    int selectedChildObjType = 0;
    int recruitStaffType = 0;
    int recruitResultPeopleId = 0;
    int recruitMethod = 0;

private:
    void TryRecruitStaffMsg();
    void HireStaffMsg();
    void AddNewFlightMsg();
};
