#pragma once
// The discount offer (a window): an advert recruit of an elite, whose result
// the player hires or gives up.
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"
#include "screens/main/TapGuard.h"

#include <cstdint>
#include <utility>
#include <vector>

class GUIMsg;

class DiscountFrame : public GUIFrame {
public:
    explicit DiscountFrame(int id = GUIFrameID::discountFrame);
    ~DiscountFrame() override;
    static inline DiscountFrame* Instance = nullptr;

    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    // The recruit advert's grant: draws an elite not yet employed and shows the recruit.
    static void OnAdv2RecruitDone();
    static inline int adv2RecruitDone = 0;
    int32_t RecruitResultPeopleId() const { return recruitResultPeopleId; }

    void HireStaffMsg();
    void CloseRecruitMsg();
    void CloseDiscountlMsg();

    int32_t recruitResultPeopleId = 0;
    TapGuard tapGuard;

private:
    static const std::vector<std::pair<const char*, void (*)(DiscountFrame&, GUIMsg&)>>& Commands();
};
