/*
 * Presents offline income with three ways out: take it, double it through an advert, or put it
 * aside. Awake finds the parts and greys the double button, Initialized fills them and requests
 * the advert, and Update recolours the button once the advert can play. The colour is only a hint,
 * as OnDouble makes its own check.
 */
#include "gui/OfflineBenefitsWrapper.h"
#include "gui/GuiListener.h"

#include "assets/StringResMgr.h"
#include "gui/Adv2CoinWrapper.h"
#include "gui/UIUtil.h"
#include "gui/GuiOnlineServices.h"
#include "save/SaveLoadMgr.h"
#include "gui/widgets/priceInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace {
constexpr const char* kPlacement = "doubleIncome";

template <class C>
C* At(engine::GameObject* root, const char* path) {
    engine::GameObject* go = root->Find(path);
    return go ? go->GetComponent<C>() : nullptr;
}
bool AdLoaded() { return GuiOnlineServices::Get().AdvertLoaded(kPlacement); }
}  // namespace

OfflineBenefitsWrapper::OfflineBenefitsWrapper() {
    ExposeOperation("OnDouble", [this](const engine::Variant&) { OnDouble(); });
    ExposeOperation("OnMininmal", [this](const engine::Variant&) { OnMininmal(); });
}

void OfflineBenefitsWrapper::Awake() {
    engine::GameObject* root = gameObject();
    lb_Caption = At<engine::UILabel>(root, "bg/caption");
    lb_Message = At<engine::UILabel>(root, "bg/msg");
    lb_Confirm = At<engine::UILabel>(root, "bg/btnConfirm/Label");
    lb_Double = At<engine::UILabel>(root, "bg/btnCancel/Label");
    sp_Double = At<engine::UISprite>(root, "bg/btnCancel");
    lb_directGet = At<engine::UILabel>(root, "bg/lb_directGet");
    price_coin = At<priceInfo>(root, "bg/coin");
    if (sp_Double) sp_Double->color = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    if (lb_directGet) lb_directGet->SetText(StringResMgr::Current().GetMutiText("claimNow"));
}

void OfflineBenefitsWrapper::Start() { GuiListener::Get().OfflineIncomeShown(); }

void OfflineBenefitsWrapper::Initialized(const std::string& message, const std::string& caption, int32_t coin,
                                         const std::string& strConfirm, const std::string& strDouble,
                                         Callback onConfirm, Callback onDouble) {
    // The third text is empty and its callback null because this dialog offers only two choices
    // through the shared code; minimising has its own operation.
    Fill(caption, message, std::to_string(coin), strConfirm, strDouble, "", std::move(onConfirm), std::move(onDouble),
         nullptr);
    if (price_coin) price_coin->SetTextAside(coin, 0, false);
    if (lb_Double) lb_Double->SetText(strDouble);
    GuiOnlineServices::Get().LoadRewardAdvert(kPlacement);
}

void OfflineBenefitsWrapper::Update() {
    // bAdLoaed latches, so the log line and the colour change happen once and the advert is not
    // polled afterwards.
    if (bAdLoaed || !Adv2CoinWrapper::AdvertCanBePlayed()) return;
    engine::Log::Info("### set ad btn to ok");
    bAdLoaed = true;
    if (sp_Double) sp_Double->color = engine::Color(0.02f, 0.56f, 1.0f, 1.0f);
}

void OfflineBenefitsWrapper::OnDouble() {
    if (bClosing) return;
    // Either sign is enough: the advert is loaded now, or Update has already seen it playable.
    // Otherwise one more load is requested and checked at once before the toast is shown.
    if (!AdLoaded() && !bAdLoaed) {
        GuiOnlineServices::Get().LoadRewardAdvert(kPlacement);
        if (!AdLoaded()) {
            UIUtil::ShowToast(StringResMgr::Current().GetMutiText("sys_hint_advNotLoaded"));
            return;
        }
    }
    // The advert choice occupies the cancel slot, so this is the doubling path.
    OnCancel();
}

void OfflineBenefitsWrapper::OnMininmal() {
    if (bClosing) return;
    // No callback: the income stays pending and the main screen's button offers it again.
    Callback none;
    Press(none);
    // Saved after the press and before the main screen is told, so the income is still pending in
    // the saved data.
    SaveLoadMgr::SaveUserData(0);
    GuiListener::Get().OfflineIncomeLeftPending();
}
