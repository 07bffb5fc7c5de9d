#pragma once
// The advert offer of a save-time card; its confirm tests no advert.
#include "gui/Adv2CoinWrapper.h"

class Adv2SaveTimeCardWrapper : public Adv2CoinWrapper {
public:
    void Awake() override;
    void Update() override {}

    void Initialized(const std::string& message, const std::string& strConfirm, const std::string& strCancel,
                     Callback onConfirm, Callback onCancel) {
        Fill("", message, "", strConfirm, strCancel, "", std::move(onConfirm), std::move(onCancel), nullptr);
    }

    engine::UILabel* lb_cardName = nullptr;

protected:
    std::string Placement() const override { return std::string(); }
};
