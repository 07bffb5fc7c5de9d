/*
 * Keeps the inherited grey-until-ready confirm and its polling, supplying its own placement name
 * and a form with neither caption nor amount.
 */
#pragma once
// The advert offer that clears the crews' fatigue.
#include "gui/Adv2CoinWrapper.h"

class Adv2RecoverFatigueWrapper : public Adv2CoinWrapper {
public:
    void Initialized(const std::string& message, const std::string& strConfirm, const std::string& strCancel,
                     Callback onConfirm, Callback onCancel) {
        Fill("", message, "", strConfirm, strCancel, "", std::move(onConfirm), std::move(onCancel), nullptr);
    }

protected:
    std::string Placement() const override { return "clearFatigue"; }
};
