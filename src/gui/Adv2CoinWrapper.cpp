/*
 * Runs the advert-offer dialog that several offers build on. Awake finds the widgets and greys the
 * confirm button when Placement names an advert, Fill passes texts and callbacks to the base
 * dialog, and Update polls until an advert can be played. That result is kept in bAdLoaed, which
 * turns the button blue and lets Press through. Subclasses steer all of this through Placement: an
 * empty name switches off the greying, the polling and the press test together.
 */
#include "gui/Adv2CoinWrapper.h"

#include "assets/StringResMgr.h"
#include "gui/UIUtil.h"
#include "model/PBViewUser.h"
#include "model/UserLookup.h"
#include "gui/GuiOnlineServices.h"
#include "gui/widgets/priceInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace {
const engine::Color kGrey(0.5f, 0.5f, 0.5f, 1.0f);
const engine::Color kBlue(0.02f, 0.56f, 1.0f, 1.0f);

// By name: a member's template may put its buttons inside a group.
template <class C>
C* At(engine::GameObject* root, const char* path) {
    // The exact path is tried first, then its last part anywhere below the root: "bg/price" falls
    // back to "price". A name without a slash stays whole, because npos + 1 wraps to 0.
    std::string name(path);
    engine::GameObject* go = root->Find(path);
    if (!go) go = root->FindInChildren(name.substr(name.rfind('/') + 1));
    return go ? go->GetComponent<C>() : nullptr;
}
}  // namespace

void Adv2CoinWrapper::ReadProps(const engine::PropertyBag& p) { bExchange = p.GetBool("bExchange", bExchange); }

void Adv2CoinWrapper::AddCollider() {
    engine::GameObject* root = gameObject();
    // An existing collider is reused, so a second call adds no other.
    auto* blocker = root->GetComponent<engine::BoxCollider>();
    if (!blocker) blocker = root->AddComponent<engine::BoxCollider>();
    blocker->size = engine::Vector3(10000.0f, 10000.0f, 1.0f);
    // At least 100; the dialog templates sit higher still, above the guide's overlay.
    if (auto* panel = root->GetComponent<engine::UIPanel>(); panel && panel->depth < 100) panel->depth = 100;
}

void Adv2CoinWrapper::Awake() {
    AddCollider();
    engine::GameObject* root = gameObject();
    lb_Caption = At<engine::UILabel>(root, "bg/caption");
    lb_Message = At<engine::UILabel>(root, "bg/msg");
    engine::GameObject* confirm = root->Find("bg/btnConfirm");
    if (!confirm) confirm = root->FindInChildren("btnConfirm");
    engine::GameObject* cancel = root->Find("bg/btnCancel");
    if (!cancel) cancel = root->FindInChildren("btnCancel");
    if (confirm) {
        sp_Confirm = confirm->GetComponent<engine::UISprite>();
        lb_Confirm = At<engine::UILabel>(confirm, "Label");
    }
    if (cancel) lb_Cancel = At<engine::UILabel>(cancel, "Label");
    lb_price = At<engine::UILabel>(root, "bg/price");
    price_coin = At<priceInfo>(root, "bg/coin");
    // Placement depends on bExchange here, so ReadProps has to run before Awake for an exchange to
    // keep its button colour.
    if (sp_Confirm && !Placement().empty()) sp_Confirm->color = kGrey;
}

void Adv2CoinWrapper::Initialized(const std::string& message, const std::string& caption, int32_t coin,
                                  const std::string& strConfirm, const std::string& strCancel, Callback onConfirm,
                                  Callback onCancel) {
    Fill(caption, message, std::to_string(coin), strConfirm, strCancel, "", std::move(onConfirm), std::move(onCancel),
         nullptr);
    // The two price widgets show different figures: this one the coin amount passed in, lb_price a
    // value taken from the current user.
    if (price_coin) price_coin->SetTextAside(coin, 0, false);
    if (lb_price)
        if (auto user = UserLookup::Current()) lb_price->SetText(std::to_string(user->NotEnoughCoin_mana()));
}

void Adv2CoinWrapper::Fill(const std::string& caption, const std::string& msg, const std::string& coin,
                           const std::string& strConfirm, const std::string& strCancel, const std::string& strThird,
                           Callback onConfirm, Callback onCancel, Callback onThird) {
    GameDialogWrapper::Fill(caption, msg, coin, strConfirm, strCancel, strThird, std::move(onConfirm),
                            std::move(onCancel), std::move(onThird));
    // Buttons held in a group are out of the plain paths.
    if (lb_Confirm && !strConfirm.empty()) lb_Confirm->SetText(strConfirm);
    // An empty text leaves the label as the template or the base class set it.
    if (lb_Cancel && !strCancel.empty()) lb_Cancel->SetText(strCancel);
}

bool Adv2CoinWrapper::AdvertCanBePlayed() {
    auto user = UserLookup::Current();
    // A skip purchase or a ticket answers yes without asking the advert service; with no user
    // loaded, the service alone decides.
    if (user && user->viewUser && (user->viewUser->bSkipAdv || user->viewUser->skipAdTicket > 0)) return true;
    // Without an advert manager the run plays no adverts: the glue is not started for a dialog.
    return GuiOnlineServices::Get().RewardedVideoAvailable();
}

void Adv2CoinWrapper::CheckAdvertReady() {
    // The flag latches: once an advert was available, the test is not repeated and the button
    // stays blue.
    if (bAdLoaed || Placement().empty() || !AdvertCanBePlayed()) return;
    engine::Log::Info("### set ad btn to ok");
    bAdLoaed = true;
    if (sp_Confirm) sp_Confirm->color = kBlue;
}

void Adv2CoinWrapper::Update() { CheckAdvertReady(); }

void Adv2CoinWrapper::Press(Callback& cb) {
    if (bClosing) return;
    const std::string placement = Placement();
    // The button is recognised by the address of its callback, so callers must pass the member
    // itself, not a copy. The service is asked once more for this placement, as the flag may lag
    // behind it.
    if (&cb == &proccessConfirm && !placement.empty() && !bAdLoaed &&
        !GuiOnlineServices::Get().AdvertLoaded(placement)) {
        UIUtil::ShowToast(StringResMgr::Current().GetMutiText("sys_hint_advNotLoaded"));
        return;
    }
    GameDialogWrapper::Press(cb);
}
