/*
 * Switches the offer between a play button and a countdown, depending on whether the user's price
 * raise is running. Awake sets the first state, and FixedUpdate refreshes the countdown and brings
 * the button back when the raise ends. The inherited Update is overridden to do nothing, so the
 * advert check has to be made from FixedUpdate.
 */
#include "gui/Adv2RaisePriceWrapper.h"

#include "assets/StringResMgr.h"
#include "gui/UIUtil.h"
#include "model/UserLookup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"

namespace {
engine::UILabel* LabelAt(engine::GameObject* root, const char* path) {
    std::string name(path);
    // Just the last part of the path counts: "bg/lb_Times" finds "lb_Times" at any depth.
    engine::GameObject* go = root->FindInChildren(name.substr(name.rfind('/') + 1));
    return go ? go->GetComponent<engine::UILabel>() : nullptr;
}
}  // namespace

void Adv2RaisePriceWrapper::Awake() {
    Adv2CoinWrapper::Awake();
    engine::GameObject* root = gameObject();
    lb_Times = LabelAt(root, "bg/lb_Times");
    lb_double4VIP = LabelAt(root, "bg/lb_double4VIP");
    playBtnGroup = root->FindInChildren("playBtnGroup");
    lb_timeLeft = LabelAt(root, "bg/lb_timeLeft");
    if (lb_double4VIP) lb_double4VIP->SetText(StringResMgr::Current().GetMutiText("vipDoubleTime"));
    auto ds_user = UserLookup::Current();
    const bool raising = ds_user && ds_user->IsRaisingPrice();
    if (playBtnGroup) playBtnGroup->SetActive(!raising);
    if (lb_timeLeft) lb_timeLeft->gameObject()->SetActive(raising);
}

void Adv2RaisePriceWrapper::FixedUpdate() {
    auto ds_user = UserLookup::Current();
    if (ds_user && ds_user->IsRaisingPrice()) {
        if (lb_timeLeft) lb_timeLeft->SetText(UIUtil::GetTimeStringV2(ds_user->GetRaisingPriceLeftTime()));
    } else if (playBtnGroup && !playBtnGroup->activeSelf()) {
        // The activeSelf test above limits this switch to the first step after the raise ends.
        playBtnGroup->SetActive(true);
        if (lb_timeLeft) lb_timeLeft->gameObject()->SetActive(false);
    }
    CheckAdvertReady();
}
