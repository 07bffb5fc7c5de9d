#pragma once
// The purchase shop: every product of the store catalogue in two grids (with
// the resource bar). No template is registered for it and nothing opens it;
// its handlers are registered like every frame's.
#include "screens/ScreenInstances.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"
#include "screens/main/TapGuard.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class GUIMsg;

class IAPShopFrame : public GUIFrame {
public:
    explicit IAPShopFrame(int id = GUIFrameID::IAPShopFrame);
    ~IAPShopFrame() override;
    static constexpr engine::OwnedField<&ScreenInstances::iAPShopFrame> instance{};
    // What the screen keeps while closed, held by the running engine.
    struct Shared {
        int32_t startPageIndex = 0;
    };
    // 1 at opening: preload the diamond advert instead of initialising the catalogue; 0 after every closing.
    static constexpr engine::OwnedField<&Shared::startPageIndex> startPageIndex{};

    void Active() override;
    void OnActivated() override;
    void DeActive() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    static void RefreshUI();
    // The server closed a diamond order (the diamond total is already set).
    void OnConfirmBuyMana();
    void OnConfirmPlayAdv();
    void OnAddManaDone4GetDiamond();

    void BuyItemMsg(const std::string& productId);
    // Opens the purchase shop over the main screen.
    void Open();

    int32_t buyCost = 0;
    int32_t buyCount = 0;
    int32_t buyType = 0;
    bool bBuyAnything = false;
    TapGuard tapGuard;

private:
    static const std::vector<std::pair<const char*, void (*)(IAPShopFrame&, GUIMsg&)>>& Commands();
};
