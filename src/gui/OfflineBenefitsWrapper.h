#pragma once
// The welcome-back dialog: the income earned away, taken as it is, multiplied
// by an advert, or put aside (minimised) behind the main screen's offline-income
// button. The income stays in the company model until it is taken.
#include "gui/GameDialogWrapper.h"

#include <cstdint>
#include <string>

class priceInfo;
namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class OfflineBenefitsWrapper : public GameDialogWrapper {
public:
    OfflineBenefitsWrapper();

    void Awake() override;
    void Start() override;
    void Update() override;

    void Initialized(const std::string& message, const std::string& caption, int32_t coin,
                     const std::string& strConfirm, const std::string& strDouble, Callback onConfirm,
                     Callback onDouble);
    void OnDouble();
    void OnMininmal();

    engine::UILabel* lb_Caption = nullptr;
    engine::UILabel* lb_Message = nullptr;
    engine::UILabel* lb_Confirm = nullptr;
    engine::UILabel* lb_Double = nullptr;
    engine::UISprite* sp_Double = nullptr;
    engine::UILabel* lb_directGet = nullptr;
    priceInfo* price_coin = nullptr;
    bool bAdLoaed = false;
};
