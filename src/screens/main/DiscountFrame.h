#pragma once
// The discount offer (a window): on the second to fourth login day one of four
// fixed offers, either a store product at a discount or an advert recruit of an
// elite, whose result the player hires or gives up.
#include "screens/ScreenInstances.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"
#include "screens/main/TapGuard.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class GUIMsg;
struct DiscountIAPInfo;

class DiscountFrame : public GUIFrame {
public:
    explicit DiscountFrame(int id = GUIFrameID::discountFrame);
    ~DiscountFrame() override;
    static constexpr engine::OwnedField<&ScreenInstances::discountFrame> Instance{};

    void OnActivated() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    // The recruit advert's grant: draws an elite not yet employed and shows the recruit.
    static void OnAdv2RecruitDone();
    int32_t RecruitResultPeopleId() const { return recruitResultPeopleId; }

    // Chooses the current offer for the player's login day and purchases; null when there is none.
    void CheckAvailable();
    const std::shared_ptr<DiscountIAPInfo>& CurrentInfo() const { return currentInfo; }
    // Ticks left of the offer's hour from its first appearance, by the game clock; negative once past.
    int64_t GetTimeLeft() const;

    void Try2GetMsg();
    void HireStaffMsg();
    void CloseRecruitMsg();
    void CloseDiscountlMsg();

    std::vector<std::shared_ptr<DiscountIAPInfo>> discountInfos;
    std::shared_ptr<DiscountIAPInfo> currentInfo;
    int32_t recruitResultPeopleId = 0;
    TapGuard tapGuard;

private:
    static const std::vector<std::pair<const char*, void (*)(DiscountFrame&, GUIMsg&)>>& Commands();
};
