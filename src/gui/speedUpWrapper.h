#pragma once
// The speed-up offer of a running job (1 new route, 2 food research, 3 aeroplane
// repair, 4 training cool-down): the time left, ticking, and two ways to pay,
// by advert (half an hour off) or by diamonds (done now). Below half an hour
// only the diamond button is left.
#include "gui/GameDialogWrapper.h"

#include <cstdint>
#include <memory>

class priceInfo;
namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class speedUpWrapper : public GameDialogWrapper {
public:
    speedUpWrapper();

    void Awake() override;
    void Update() override;

    void Initialized(int32_t category, Callback onConfirm, Callback onDouble);
    // By advert and by diamonds; the close button runs no callback.
    void OnConfirm() { Press(proccessAd); }
    void OnDouble() { Press(proccessDiamond); }
    void OnClose();

    // The job's seconds left (negative once it ran out); 0 for an unknown kind.
    int64_t TimeLeft() const;

    engine::UILabel* lb_Caption = nullptr;
    engine::UILabel* lb_Message = nullptr;
    engine::GameObject* oneBtnGroup = nullptr;
    engine::GameObject* twoBtnGroup = nullptr;
    engine::UILabel* lb_byAd = nullptr;
    engine::UILabel* lb_byMana = nullptr;
    engine::UILabel* lb_byMana4OneBtn = nullptr;
    Callback proccessAd;
    Callback proccessDiamond;
    priceInfo* price_mana = nullptr;
    priceInfo* price_byAd = nullptr;
    priceInfo* price_mana4OneBtn = nullptr;
    engine::UILabel* lb_timeLeft = nullptr;
    engine::UILabel* lb_percent = nullptr;
    engine::UISprite* sp_progress = nullptr;
    engine::GameObject* useSaveTimeCard = nullptr;
    engine::GameObject* useSaveTimeCard4OneBtn = nullptr;
    int32_t category = 0;
    bool bInitialized = false;

private:
    void Refresh();
};
