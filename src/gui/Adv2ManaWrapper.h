#pragma once
// The advert offer of diamonds: today's free diamonds first (confirm reads
// "free"), then adverts with a one-minute cool-down and a daily count.
#include "gui/Adv2CoinWrapper.h"

class Adv2ManaWrapper : public Adv2CoinWrapper {
public:
    void Awake() override;
    void Update() override;

    void Initialized(const std::string& message, const std::string& caption, const std::string& strConfirm,
                     const std::string& strCancel, Callback onConfirm, Callback onCancel);

    engine::UILabel* lb_Times = nullptr;
    engine::GameObject* sp_adv = nullptr;

protected:
    std::string Placement() const override { return std::string(); }

private:
    void RefreshFreeMana();
};
