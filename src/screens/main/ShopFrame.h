#pragma once
// The shop: goods for diamonds, diamonds for cash, the daily free diamonds and
// the diamond advert, the store's diamond packs, packs and crew offers, and the
// recruiting tab's advert recruits.
#include "screens/ScreenInstances.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"
#include "online/IAPMgr.h"
#include "screens/main/TapGuard.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class DataSysUser;
class GUIMsg;

class ShopFrame : public GUIFrame {
public:
    explicit ShopFrame(int id = GUIFrameID::ShopUIFrame);
    ~ShopFrame() override;
    static constexpr engine::OwnedField<&ScreenInstances::shopFrame> Instance{};

    void Active() override;
    void OnActivated() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    // The advert grants and the purchase refreshes the shop owns.
    static void OnAdv2RecruitDone();
    static void RefreshRedDot();
    static void Refresh();
    struct Bought {
        int goods, cash, freeDiamonds, adverts, store, packs, crew;
    };
    // What the shop keeps while closed and for the run, held by the running engine.
    struct Shared {
        int32_t currentCrew2Buy = 0;
        Bought boughtThisRun{0, 0, 0, 0, 0, 0, 0};
    };
    // The person (people id) the shop offers for the crew product; 0 when none is chosen.
    static constexpr engine::OwnedField<&Shared::currentCrew2Buy> currentCrew2Buy{};
    // Purchases the shop's buttons made this run, by kind (the run report).
    static constexpr engine::OwnedField<&Shared::boughtThisRun> boughtThisRun{};

    void CloseMsg();
    void Try2GetFreeDiamondMsg();
    // Today's free diamonds, when not yet taken; `screen` shows the change. Shared with the diamond shop.
    static bool TakeTodayFreeMana(DataSysUser& u, GUIFrame& screen);
    // Diamond adverts left and the cool-down over; otherwise the refusal's toast.
    static bool CanPlayDiamondAdvert(const DataSysUser& u);
    void ClickShopItemMsg(int32_t type);
    void ClickShopDiamondMsg(const std::string& productId);
    void ClickMoneyItemMsg(int32_t index);
    void ShowHintMsg(int32_t type);
    void ClickShopPackMsg(const std::string& productId);
    void ConfirmBuyPackMsg();
    void HideyPackDetailMsg();
    void Try2GetResumeMsg(int32_t quality);
    void CloseRecruitMsg();
    void HireStaffMsg();
    void ClickPeopleMsg(int32_t peopleId);
    void HidePeopleMsg();
    // A crew offer's buy button: the store purchase of the crew product for this person.
    void BuyCrew(int32_t peopleId);

    int32_t RecruitResultPeopleId() const { return recruitResultPeopleId; }

    using Product = std::shared_ptr<IAPMgr::PurchaseItemInfo>;
    int32_t startPageIndex = 0;
    std::vector<Product> diamondItems;
    std::vector<Product> packItems;
    Product currentPack2Show;
    Product crewItem;
    int32_t recruitStaffType = 0;
    int32_t recruitStaffQuality = 0;
    int32_t recruitResultPeopleId = 0;
    bool bShowItemGroupAtStart = false;
    TapGuard tapGuard;

private:
    static const std::vector<std::pair<const char*, void (*)(ShopFrame&, GUIMsg&)>>& Commands();
};
