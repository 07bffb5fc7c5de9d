/*
 * Declares the window that sells diamonds, reachable through Instance while it exists. Its
 * diamondItems list is filled on activation and read by index from the view, so its order decides
 * which slot shows which product. The message methods share one tapGuard for purchases and the
 * free diamond button, while closing goes without it.
 */
#pragma once
// The diamond shop (a window): the daily free diamonds, the diamond advert and
// the store's diamond packs.
#include "screens/ScreenInstances.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"
#include "online/IAPMgr.h"
#include "screens/main/TapGuard.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class GUIMsg;

class ShopManaFrame : public GUIFrame {
public:
    explicit ShopManaFrame(int id = GUIFrameID::ShopManaFrame);
    ~ShopManaFrame() override;
    static constexpr engine::OwnedField<&ScreenInstances::shopManaFrame> Instance{};

    void Active() override;
    void OnActivated() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;
    static void Refresh();

    void CloseMsg();
    void Try2GetFreeDiamondMsg();
    void ClickShopDiamondMsg(const std::string& productId);

    std::vector<std::shared_ptr<IAPMgr::PurchaseItemInfo>> diamondItems;
    TapGuard tapGuard;

private:
    static const std::vector<std::pair<const char*, void (*)(ShopManaFrame&, GUIMsg&)>>& Commands();
};
