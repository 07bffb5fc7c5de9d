#pragma once
// The view of the main screen: the component on its template's root, whose
// operations the frame calls by name.
#include "gui/GUIFrameWrapper.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine {
class GameObject;
class UILabel;
class UISprite;
class UITweener;
class UIGrid;
class Transform;
}  // namespace engine
class recruitResult;

class MainUIFrameWrapper : public GUIFrameWrapper {
public:
    MainUIFrameWrapper();
    void Awake() override;
    void Update() override;

    void Initialize();
    void RefreshAccleration();
    void UpdateAccleration();
    void ShowAccelerationEffect();
    void HideAccelerationEffect();
    void ShowAd2RecoverAccelerationPower();
    void HideAd2RecoverAccelerationPower();
    void ShowAirplaneAnimation(int32_t level);
    void ShowBtns(bool show);
    void ShowAdvShopGroup();
    void HideAdvShopGroup();

    engine::UISprite* sp_accelerationCircle = nullptr;
    engine::UILabel* lb_acceleration = nullptr;
    engine::GameObject* accelerationIndicator = nullptr;
    engine::GameObject* vfx_acceleration = nullptr;
    engine::GameObject* adv4PowerGroup = nullptr;
    engine::GameObject* advShopGroup = nullptr;
    engine::GameObject* btnGroup = nullptr;
    engine::GameObject* offlineBenifitBtn = nullptr;
    engine::GameObject* wgt_animation = nullptr;
    engine::UITweener* tp_animation = nullptr;
    bool isPlayingAnimation = false;
    int32_t animationAirplaneLevel = 0;

    // The pack offers: their buttons and dialogs.
    void RefreshTimeLimitPackBtn();
    void OpenTimeLimitPack();
    void CloseTimeLimitPack();
    // 1 the crew pack's dialog, 2 the three-reward pack's; each toggles.
    void ShowNewbiePack(int32_t packType);
    void ShowManaBoxPack(bool show);
    void ShowNoAdGroup(bool show);

    engine::GameObject* timeLimitBtnGo = nullptr;
    engine::UISprite* sp_timeLimitBtn = nullptr;
    engine::UILabel* lb_timeLimitBtn = nullptr;
    engine::GameObject* timeLimitDlgGroup = nullptr;
    engine::UIGrid* timeLimitDlg_commonRewardGrid = nullptr;
    std::string timeLimitDlg_itemPrefab = "Prefab/UnlockItem";
    recruitResult* timeLimitDlg_peoleDetail = nullptr;
    engine::UILabel* lb_timeLimitDlg_timeLeft = nullptr;
    engine::UILabel* lb__timeLimitDlg_price = nullptr;
    engine::GameObject* newbiePackBtnGo1 = nullptr;
    engine::UISprite* sp_newbiePackBtn1 = nullptr;
    engine::GameObject* newbiePackBtnGo2 = nullptr;
    engine::GameObject* newbiePackContent1 = nullptr;
    engine::UILabel* lb_newbiePackContent1Price = nullptr;
    engine::GameObject* newbiePackContent2 = nullptr;
    engine::UILabel* lb_newbiePackContent2Price = nullptr;
    recruitResult* newbiePackContent1_peoleDetail = nullptr;
    // Cash, diamonds and energy of the three-reward pack.
    std::array<engine::UILabel*, 3> lb_newbiePackContent2{};
    engine::GameObject* manaBoxBtnGo = nullptr;
    engine::GameObject* manaBoxGroup = nullptr;
    engine::UILabel* lb_manaBoxPrice = nullptr;
    engine::UISprite* sp_manaBox_BtnBg = nullptr;
    engine::UILabel* lb_manaBox_current = nullptr;
    engine::UISprite* sp_manaBox_bar = nullptr;
    engine::Transform* trans_manaBox_current = nullptr;
    engine::GameObject* noAdGroup = nullptr;
    engine::UILabel* lb_noAdPrice = nullptr;

private:
    void ExposePackOperations();
    void FindPackWidgets();
    // The template's places of the crew-pack, three-reward and diamond-box buttons: every
    // refresh lays the buttons out from them.
    std::array<std::array<float, 3>, 3> packBtnHome{};
};
