/*
 * Offers diamonds in two states, chosen by the user's bTodayFreeManaGot flag. While the free ones
 * are still open, the counter and the advert icon are hidden and confirm reads "free"; afterwards
 * Update keeps the counter text current.
 */
#include "gui/Adv2ManaWrapper.h"

#include "assets/StringResMgr.h"
#include "design/GameConfig.h"
#include "model/PBViewUser.h"
#include "model/UserLookup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"

void Adv2ManaWrapper::Awake() {
    Adv2CoinWrapper::Awake();
    if (engine::GameObject* go = gameObject()->Find("bg/lb_Times")) lb_Times = go->GetComponent<engine::UILabel>();
    sp_adv = gameObject()->Find("bg/btnConfirm/sp_adv");
}

void Adv2ManaWrapper::Initialized(const std::string& message, const std::string& caption, const std::string& strConfirm,
                                  const std::string& strCancel, Callback onConfirm, Callback onCancel) {
    Fill(caption, message, "", strConfirm, strCancel, "", std::move(onConfirm), std::move(onCancel), nullptr);
    // Must follow Fill, which writes strConfirm to the same label and would overwrite "free".
    RefreshFreeMana();
}

void Adv2ManaWrapper::RefreshFreeMana() {
    auto user = UserLookup::Current();
    // Without user data the free diamonds count as not yet taken.
    const bool freeTaken = user && user->viewUser && user->viewUser->bTodayFreeManaGot;
    if (lb_Times) lb_Times->gameObject()->SetActive(freeTaken);
    if (sp_adv) sp_adv->SetActive(freeTaken);
    if (!freeTaken && lb_Confirm) lb_Confirm->SetText(StringResMgr::Current().GetMutiText("free"));
}

void Adv2ManaWrapper::Update() {
    auto user = UserLookup::Current();
    if (!lb_Times || !user || !user->viewUser || !user->viewUser->bTodayFreeManaGot) return;
    // A used-up count wins over the cool-down. With 3 left of a maximum of 5 the label reads
    // "3/5", or the waiting time while the next advert is not yet allowed.
    const int32_t left = user->viewUser->timesLeftForAdv2Mana;
    if (left <= 0) lb_Times->SetText(StringResMgr::Current().GetMutiText("timeUsedUp"));
    else if (user->CanPlayRewardAd("getDiamond"))
        lb_Times->SetText(std::to_string(left) + "/" + std::to_string(GameConfig::maxTimesAdv2ManaPerDay));
    else lb_Times->SetText(user->GetNewRewardAdTimeLeft("getDiamond"));
}
