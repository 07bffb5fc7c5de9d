#pragma once
// The advert offer that raises the ticket prices for a while: while a raise
// runs it shows the time left in place of the play button.
#include "gui/Adv2CoinWrapper.h"

#include <memory>

class Adv2RaisePriceWrapper : public Adv2CoinWrapper {
public:
    void Awake() override;
    void Update() override {}
    void FixedUpdate() override;

    void Initialized(const std::string& message, const std::string& caption, const std::string& strConfirm,
                     const std::string& strCancel, Callback onConfirm, Callback onCancel) {
        Fill(caption, message, "", strConfirm, strCancel, "", std::move(onConfirm), std::move(onCancel), nullptr);
    }

    engine::UILabel* lb_Times = nullptr;
    engine::UILabel* lb_double4VIP = nullptr;
    engine::GameObject* playBtnGroup = nullptr;
    engine::UILabel* lb_timeLeft = nullptr;

protected:
    std::string Placement() const override { return "raisePrice"; }
};
