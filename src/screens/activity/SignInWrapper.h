#pragma once
// The view of the sign-in screen: seven entries placed in the template, drawn from the model's slots.
#include "gui/ViewNames.h"
#include "gui/LocalizationLabels.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

class SignInRewardItem;

class SignInWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    SignInWrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Start() override { localization.Apply(); }
    void Refresh();

    std::vector<engine::Handle<SignInRewardItem>> items;
    LocalizationLabels localization;
};
