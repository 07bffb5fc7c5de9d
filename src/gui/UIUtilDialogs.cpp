// The one-of-a-kind game dialogs and the common dialog family.
#include "gui/UIUtil.h"
#include "gui/HarvestFoodProdctionWrapper.h"

#include "app/App.h"
#include "gui/GameStates.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "assets/ResMgr.h"
#include "assets/StringResMgr.h"
#include "gui/Adv2CoinWrapper.h"
#include "gui/Adv2ManaWrapper.h"
#include "gui/Adv2PromotionWrapper.h"
#include "gui/Adv2RaisePriceWrapper.h"
#include "gui/Adv2RecoverFatigueWrapper.h"
#include "gui/Adv2SaveTimeCardWrapper.h"
#include "gui/CommonDialogWrapper.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "gui/GameDialogWrapper.h"
#include "gui/OfflineBenefitsWrapper.h"
#include "gui/countDownDlgWrapper.h"
#include "gui/newsPaperWrapper.h"
#include "gui/skipAdWrapper.h"
#include "gui/flightEventWrapper.h"
#include "gui/speedUpWrapper.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "model/UserLookup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Prefab.h"

namespace {
constexpr const char* kBusy = "同时只能有一个对话框显示";
// The clock's pause owner of the flight-event question.
constexpr const char* kFlightEventPause = "flightEventDialog";
constexpr engine::OwnedField<&UIUtil::Shared::holdCommonDialogQueue> holdQueue{};

// The kinds' slots and loading flags are the running engine's (UIUtil::Shared): with no
// engine a slot is null, reads as empty and is never filled.
template <class View>
bool Busy(const engine::Handle<View>* slot, const bool* loading) {
    // Takes pointers so that a missing engine simply reads as not busy: both are null then.
    return (slot && *slot) || (loading && *loading);
}

// The show steps every kind shares: refusal, loading flag, template, copy under "UI Root", slot, fill.
template <class View>
engine::Task<void> ShowKind(engine::Handle<View>* slot, bool* loading, std::string path,
                            std::function<void(View&)> fill, std::function<void()> onFail = nullptr) {
    // Raised before the first await, so a request that comes in during the load is refused by the
    // caller's busy check.
    if (loading) *loading = true;
    // The parameters are values or pointers into the engine's state, since the caller's own
    // arguments may be gone once the coroutine resumes.
    std::shared_ptr<engine::Prefab> prefab = co_await UIUtil::LoadPrefab(path);
    // Looked up after the load, because the scene may have changed while the coroutine waited.
    engine::GameObject* root = UIUtil::FindUIRoot();
    engine::GameObject* go = prefab && root ? prefab->Instantiate(root) : nullptr;
    View* view = go ? go->GetComponent<View>() : nullptr;
    if (!view) {
        // The second message covers the remaining cases: no root, no copy, or a copy without the
        // expected view.
        if (!prefab) engine::Log::Error("load prefab error! {}", path);
        else engine::Log::Error("error! cannot find UI Root ({})", path);
        // A copy that was made but carries no such view would otherwise stay in the scene with no
        // slot pointing at it.
        if (go) engine::Object::Destroy(go);
        // Lowered before onFail: for the common family that call starts the next waiting request,
        // which a raised flag would hold back.
        if (loading) *loading = false;
        if (onFail) onFail();
        co_return;
    }
    go->transform()->SetLocalScale(engine::Vector3(1.0f));
    go->transform()->SetLocalPosition(engine::Vector3(0.0f));
    go->SetLayer(root->layer());
    // Keeps the part after the last slash: for UI/commonDlg rfind gives 2, so the name starts at 3
    // and is commonDlg. Without a slash npos + 1 wraps to 0 and the whole path is kept.
    // OpenDialogNames and the log in As read the name, so it is set before the fill.
    view->kindName = path.substr(path.rfind('/') + 1);
    // In the slot before the fill, so a close made from within the fill finds the view. The
    // loading flag stays up until the fill returns.
    if (slot) *slot = view;
    fill(*view);
    if (loading) *loading = false;
}

// The kind's own view, or null (logged) when the template carries another one.
template <class V>
V* As(GameDialogWrapper& v) {
    auto* own = dynamic_cast<V*>(&v);
    if (!own) engine::Log::Error("dialog {} lacks its view", v.kindName);
    return own;
}

// Empties the slot and asks the view to leave, animated or at once.
void CloseKind(engine::Handle<GameDialogWrapper>* slot, bool animated) {
    if (!slot) return;
    // The slot is emptied before the view is told to leave, so a second close finds nothing and a
    // new request is not blocked by a closing animation. A view that was destroyed by other means
    // reads as null here.
    GameDialogWrapper* v = slot->Get();
    *slot = nullptr;
    if (!v) return;
    if (animated) v->Try2Close();
    else v->CloseNow();
}

// Either money button closes both money offers.
void CloseMoneyOffers() {
    // Closing an offer that is not open does nothing, so both can be called without asking whose
    // button was pressed.
    UIUtil::CloseShowAdv2CoinDialog();
    UIUtil::CloseShowMana2CoinDialog();
}

// The one-of-a-kind game dialogs: the fields of the view and of the loading flag (the diamonds
// for money offer has none), the template, whether the view leaves animated, and what its
// buttons call to close it.
struct GameKind {
    // Pointers to members and not addresses, so the rows below can be constants although the state
    // they describe belongs to whichever engine is running.
    engine::Handle<GameDialogWrapper> UIUtil::Shared::*view;
    bool UIUtil::Shared::*loading;
    const char* path;
    bool animated;
    // Called through the view's closeOp, so a button can do more than close its own dialog: the
    // offline row checks for a level upgrade, the money rows close both offers.
    void (*close)();
};
using S = UIUtil::Shared;
constexpr GameKind kOffline{&S::offlineDlgWrapper, &S::duringOfflineDlgWrapper, "UI/offlineBenefitsDlg", true,
                            &UIUtil::CloseOfflineBenefitsDialog};
constexpr GameKind kNewRouteDone{&S::newRouteDoneWrapper, &S::duringNewRouteDoneWrapper, "UI/newRouteDoneDlg", false,
                                 &UIUtil::CloseNewRouteDoneDialog};
// This row and the next have different templates and slots, but both are filled as an
// Adv2CoinWrapper and share one close call.
constexpr GameKind kMana2Coin{&S::mana2CoinWrapper, nullptr, "UI/mana2CoinDlg", true, &CloseMoneyOffers};
constexpr GameKind kAdv2Coin{&S::adv2CoinWrapper, &S::duringadv2CoinWrapper, "UI/adv2CoinDlg", true, &CloseMoneyOffers};
constexpr GameKind kAdv2Mana{&S::adv2ManaWrapper, &S::duringadv2ManaWrapper, "UI/adv2ManaDlg", true,
                             &UIUtil::CloseShowAdv2ManaDialog};
constexpr GameKind kDoubleGet{&S::doubleDlgWrapper, &S::duringDoubleGetWrapper, "UI/doubleGetDlg", true,
                              &UIUtil::CloseDoubleGetDialog};
constexpr GameKind kAdv2Promotion{&S::adv2PromotionWrapper, &S::duringAdv2Promotion, "UI/adv2PromotionDlg", true,
                                  &UIUtil::CloseAdv2Promotion};
constexpr GameKind kAdv2RecoverFatigue{&S::adv2RecoverFatigueWrapper, &S::duringAdv2RecoverFatigue,
                                       "UI/adv2RecoverFatigueDlg", true, &UIUtil::CloseAdv2RecoverFatigue};
constexpr GameKind kAdv2SaveTimeCard{&S::adv2SaveTimeCardWrapper, &S::duringAdv2SaveTimeCard, "UI/adv2SaveTimeCardDlg",
                                     true, &UIUtil::CloseAdv2SaveTimeCard};
constexpr GameKind kAdv2RaisePrice{&S::adv2RaisPriceWrapper, &S::duringadv2RaisePriceWrapper, "UI/adv2RaisePriceDlg",
                                   true, &UIUtil::CloseShowAdv2RaisePriceDialog};
constexpr GameKind kHarvestFood{&S::myHarvestFoodWrapper, &S::duringmyHarvestFoodWrapper, "UI/harvestFoodProdctionDlg",
                                false, &UIUtil::CloseHarvestFoodProductionDialog};
constexpr GameKind kSpeedUp{&S::speedUpDlgWrapper, &S::duringmyspeedUpDlgWrapper, "UI/speedUpDlg", true,
                            &UIUtil::CloseSpeedUpDialog};
constexpr GameKind kFlightEvent{&S::myFlightEventWapper, &S::duringmyFlightEventWapper, "UI/flightEventDlg", false,
                                &UIUtil::CloseFlightEventDialog};
constexpr GameKind kSkipAd{&S::skipAdDlgWrapper, &S::duringskipAdDlgWrapper, "UI/skipAdDlg", true,
                           &UIUtil::CloseSkipAdDialog};
// The loader is asked for exactly this spelling; changing it here alone would request a different
// template.
constexpr GameKind kCountDown{&S::cdDlgWrapper, &S::duringCdDlgWrapper, "UI/coutingDownDlg", false,
                              &UIUtil::CloseCountDownDialog};

// The running engine's state, as found (null: none yet) or made (null: no engine).
S* Found() { return engine::Engine::CurrentFound<S>(); }
// Only a show needs storage for its slot and flag. The queries and closes use Found, so asking
// about a dialog creates no state.
S* Made() { return engine::Engine::CurrentOwned<S>(); }

bool IsOpen(const GameKind& k) {
    const S* s = Found();
    return s && static_cast<bool>(s->*k.view);
}

// Stricter than IsOpen, which the CanShow calls use: loading counts as busy too, for kinds that
// have a flag.
bool IsBusy(const GameKind& k) {
    const S* s = Found();
    return s && (static_cast<bool>(s->*k.view) || (k.loading && s->*k.loading));
}

// Refused while the kind is open or loading; else its template is shown and filled, and its
// buttons close the kind before they call back.
void Show(const GameKind& row, std::function<void(GameDialogWrapper&)> fill) {
    if (IsBusy(row)) {
        engine::Log::Info(kBusy);
        return;
    }
    // With no engine both pointers are null, and since FindUIRoot also finds nothing the request
    // ends in ShowKind's failure branch.
    S* s = Made();
    ShowKind<GameDialogWrapper>(s ? &(s->*row.view) : nullptr, s && row.loading ? &(s->*row.loading) : nullptr,
                                row.path, [fill = std::move(fill), close = row.close](GameDialogWrapper& v) {
                                    // Set before the fill, so the view already knows how to close
                                    // when its buttons get their callbacks.
                                    v.closeOp = close;
                                    fill(v);
                                });
}

void Close(const GameKind& k) {
    S* s = Found();
    // Unlike the overlays, a close during loading is not remembered: the slot is still empty, so
    // nothing happens.
    CloseKind(s ? &(s->*k.view) : nullptr, k.animated);
}

// A fill that hands the arguments to the kind's own view (logged when the template lacks it).
template <class V, class... Args>
std::function<void(GameDialogWrapper&)> Init(Args... args) {
    // Args are deduced as plain values and captured by copy, because the fill runs after the load,
    // when references to the caller's strings could be dangling. Arguments that do not fit the
    // view's Initialized are rejected when this is compiled, not when the dialog opens.
    return [=](GameDialogWrapper& v) {
        if (auto* d = As<V>(v)) d->Initialized(args...);
    };
}

std::optional<UserLookup> User() { return UserLookup::Current(); }

// A common-family request: shown now, or queued behind the open one. A report whose
// text is already open or waiting is dropped: a failure repeating every frame waits once.
// How a dialog holds a running battle: outright, or remembering a pause it found.
enum class BattlePause { Outright, Try };

void PauseBattle(BattlePause mode) {
    if (mode == BattlePause::Outright) GameStates::Get().PauseBattle(true);
    else GameStates::Get().TryPauseBattle();
}

// Queued requests keep the path as a bare pointer, so it has to outlive them; the calls below pass
// string literals.
void ShowCommonKind(const char* path, const std::string& message, std::function<void(CommonDialogWrapper&)> fill,
                    BattlePause pause = BattlePause::Try) {
    // With X open, requests X, Y, Y, Z leave Y and Z waiting: X matches the open label and the
    // second Y matches the queue.
    if (Busy(UIUtil::cmnDlgWrapper.find(), UIUtil::duringCmnDlgWrapper.find())) {
        engine::Log::Info(kBusy);
        // Read back from the open label. While the first dialog is still loading there is no view
        // to read, so only the queue is compared.
        if (UIUtil::cmnDlgWrapper && UIUtil::cmnDlgWrapper->Text("bg/msg") == message) return;
        for (const auto& q : *UIUtil::cmnDlgQueue.slot())
            if (q.message == message) return;
        // The stored call goes back through this function and not straight to ShowKind, so it can
        // queue again if another dialog got in first.
        UIUtil::cmnDlgQueue->push_back(
            {message, [path, message, fill, pause] { ShowCommonKind(path, message, fill, pause); }});
        return;
    }
    // Placed before the load, so the battle already stands still while the template is fetched. If
    // the load fails, CloseCommonDialog asks for the battle to resume.
    PauseBattle(pause);
    ShowKind<CommonDialogWrapper>(
        UIUtil::cmnDlgWrapper.slot(), UIUtil::duringCmnDlgWrapper.slot(), path,
        [fill = std::move(fill)](CommonDialogWrapper& v) {
            // The templates of this family close through the same call, which also resumes the
            // battle and moves the queue on.
            v.closeOp = [] { UIUtil::CloseCommonDialog(); };
            fill(v);
        },
        // A waiting request is not held up by one whose template is missing.
        [] { UIUtil::CloseCommonDialog(); });
}
}  // namespace

// ---- offline income ----
bool UIUtil::CanShowOfflineBenefitsDialog() { return !IsOpen(kOffline); }
bool UIUtil::IsOfflineBenefitsDialogVisible() { return IsOpen(kOffline); }

void UIUtil::ShowOfflineBenefitsDialog(const std::string& caption, const std::string& msg, int coin,
                                       const std::string& strConfirm, const std::string& strDouble, Callback onConfirm,
                                       Callback onDouble) {
    if (IsBusy(kOffline)) {
        engine::Log::Info(kBusy);
        return;
    }
    Game* g = App::Instance() ? App::Game() : nullptr;
    // During the guide the offer is dropped without a log entry or a callback, not postponed.
    if (g && g->NewbieGuideMgr() && g->NewbieGuideMgr()->IsDoingGuide()) return;
    // The colour code opens before the message and [-] ends it: Hi becomes [333333]Hi[-].
    const std::string text = "[333333]" + msg + "[-]";
    // Message first, then caption, the reverse of this function's own parameters. Both are
    // strings, so the compiler would not notice a swap.
    Show(kOffline, Init<OfflineBenefitsWrapper>(text, caption, coin, strConfirm, strDouble, onConfirm, onDouble));
}

void UIUtil::CloseOfflineBenefitsDialog() {
    // The dialog goes first, so the upgrade check and the reward frame that may follow no longer
    // find its slot filled.
    Close(kOffline);
    auto user = User();
    if (!user || !user->viewUser || !user->viewUser->myCompany) return;
    user->viewUser->myCompany->CheckUpgradeLevel();
    Game* g = App::Game();
    if (user->AnySignInRewardAvailable2Get() && g && g->GUIFrameMgr())
        g->GUIFrameMgr()->Active(GUIFrameID::SignInRewardFrame);
}

// ---- new route done ----
bool UIUtil::CanShowNewRouteDoneDialog() { return !IsOpen(kNewRouteDone); }
bool UIUtil::IsNewRouteDoneDialogVisible() { return IsOpen(kNewRouteDone); }
void UIUtil::ShowNewRouteDoneDialog(const std::string& cityName, const std::string& content) {
    Show(kNewRouteDone, Init<newsPaperWrapper>(content, cityName));
}
void UIUtil::CloseNewRouteDoneDialog() {
    // Read before Close, which empties the slot and would make this false.
    const bool shown = IsOpen(kNewRouteDone);
    Close(kNewRouteDone);
    auto user = User();
    if (shown && user && user->viewUser && user->viewUser->myCompany) user->viewUser->myCompany->CheckUpgradeLevel();
}

// ---- money and diamond offers ----
bool UIUtil::CanShowManaCoinDialog() { return !IsOpen(kMana2Coin); }
bool UIUtil::IsShowMana2CoinDialogVisible() { return IsOpen(kMana2Coin); }
void UIUtil::ShowMana2CoinDialog(const std::string& caption, const std::string& msg, int coin,
                                 const std::string& strConfirm, const std::string& stCancel, Callback onConfirm,
                                 Callback onCancel) {
    Show(kMana2Coin, Init<Adv2CoinWrapper>(msg, caption, coin, strConfirm, stCancel, onConfirm, onCancel));
}
void UIUtil::CloseShowMana2CoinDialog() { Close(kMana2Coin); }

bool UIUtil::CanShowAdv2CoinDialog() { return !IsOpen(kAdv2Coin); }
bool UIUtil::IsShowAdv2CoinDialogVisible() { return IsOpen(kAdv2Coin); }
void UIUtil::ShowAdv2CoinDialog(const std::string& caption, const std::string& msg, int coin,
                                const std::string& strConfirm, const std::string& stCancel, Callback onConfirm,
                                Callback onCancel) {
    Show(kAdv2Coin, Init<Adv2CoinWrapper>(msg, caption, coin, strConfirm, stCancel, onConfirm, onCancel));
}
void UIUtil::CloseShowAdv2CoinDialog() { Close(kAdv2Coin); }

bool UIUtil::CanShowAdv2ManaDialog() { return !IsOpen(kAdv2Mana); }
bool UIUtil::IsShowAdv2ManaDialogVisible() { return IsOpen(kAdv2Mana); }
void UIUtil::ShowAdv2ManaDialog(const std::string& caption, const std::string& msg, const std::string& strConfirm,
                                const std::string& stCancel, Callback onConfirm, Callback onCancel) {
    Show(kAdv2Mana, Init<Adv2ManaWrapper>(msg, caption, strConfirm, stCancel, onConfirm, onCancel));
}
void UIUtil::CloseShowAdv2ManaDialog() { Close(kAdv2Mana); }

// ---- the other advert offers ----
bool UIUtil::CanShowDoubleGetDialog() { return !IsOpen(kDoubleGet); }
bool UIUtil::IsShowDoubleGetDialogVisible() { return IsOpen(kDoubleGet); }
void UIUtil::ShowDoubleGetDialog(const std::string& caption, const std::string& strConfirm, const std::string& stCancel,
                                 Callback onConfirm, Callback onCancel) {
    // The lambda copies the texts and callbacks, as it runs only once the template has loaded. It
    // works on the base view, so no cast is needed.
    Show(kDoubleGet, [=](GameDialogWrapper& v) {
        v.Fill(caption, "", "", strConfirm, stCancel, "", onConfirm, onCancel, nullptr);
    });
}
void UIUtil::CloseDoubleGetDialog() { Close(kDoubleGet); }

bool UIUtil::CanShowAdv2Promotion() { return !IsOpen(kAdv2Promotion); }
bool UIUtil::IsAdv2PromotionVisible() { return IsOpen(kAdv2Promotion); }
void UIUtil::ShowAdv2Promotion(const std::string& msg, const std::string& strConfirm, const std::string& stCancel,
                               Callback onConfirm, Callback onCancel) {
    // This offer and the two after it take no caption: message and button texts go to the view in
    // the order given.
    Show(kAdv2Promotion, Init<Adv2PromotionWrapper>(msg, strConfirm, stCancel, onConfirm, onCancel));
}
void UIUtil::CloseAdv2Promotion() { Close(kAdv2Promotion); }

bool UIUtil::CanShowAdv2RecoverFatigue() { return !IsOpen(kAdv2RecoverFatigue); }
bool UIUtil::IsAdv2RecoverFatigueVisible() { return IsOpen(kAdv2RecoverFatigue); }
void UIUtil::ShowAdv2RecoverFatigue(const std::string& msg, const std::string& strConfirm, const std::string& stCancel,
                                    Callback onConfirm, Callback onCancel) {
    Show(kAdv2RecoverFatigue, Init<Adv2RecoverFatigueWrapper>(msg, strConfirm, stCancel, onConfirm, onCancel));
}
void UIUtil::CloseAdv2RecoverFatigue() { Close(kAdv2RecoverFatigue); }

bool UIUtil::CanShowAdv2SaveTimeCard() { return !IsOpen(kAdv2SaveTimeCard); }
bool UIUtil::IsAdv2SaveTimeCardVisible() { return IsOpen(kAdv2SaveTimeCard); }
void UIUtil::ShowAdv2SaveTimeCard(const std::string& msg, const std::string& strConfirm, const std::string& stCancel,
                                  Callback onConfirm, Callback onCancel) {
    Show(kAdv2SaveTimeCard, Init<Adv2SaveTimeCardWrapper>(msg, strConfirm, stCancel, onConfirm, onCancel));
}
void UIUtil::CloseAdv2SaveTimeCard() { Close(kAdv2SaveTimeCard); }

bool UIUtil::CanShowAdv2RaisePriceDialog() { return !IsOpen(kAdv2RaisePrice); }
bool UIUtil::IsShowAdv2RaisePriceDialogVisible() { return IsOpen(kAdv2RaisePrice); }
void UIUtil::ShowAdv2RaisePriceDialog(const std::string& caption, const std::string& msg, const std::string& strConfirm,
                                      const std::string& stCancel, Callback onConfirm, Callback onCancel) {
    Show(kAdv2RaisePrice, Init<Adv2RaisePriceWrapper>(msg, caption, strConfirm, stCancel, onConfirm, onCancel));
}
void UIUtil::CloseShowAdv2RaisePriceDialog() { Close(kAdv2RaisePrice); }

bool UIUtil::CanShowHarvestFoodProductionDialog() { return !IsOpen(kHarvestFood); }
void UIUtil::ShowHarvestFoodProductionDialog(const std::string& caption, const std::string& msg,
                                             const std::string& strConfirm, const std::string& strDouble,
                                             const std::string& strMana, Callback onConfirm, Callback onDouble,
                                             Callback onByMana) {
    const std::string text = "[333333]" + msg + "[-]";
    Show(kHarvestFood, [=](GameDialogWrapper& v) {
        // Prefers the kind's own view and otherwise falls back to the general Fill, so the cast is
        // tried quietly here instead of through As, which would log an error.
        if (auto* h = dynamic_cast<HarvestFoodProdctionWrapper*>(&v))
            h->Initialized(text, caption, strConfirm, strDouble, strMana, onConfirm, onDouble, onByMana);
        else v.Fill(caption, text, "", strConfirm, strDouble, strMana, onConfirm, onDouble, onByMana);
    });
}
void UIUtil::CloseHarvestFoodProductionDialog() { Close(kHarvestFood); }

bool UIUtil::CanShowSpeedUpDialog() { return !IsOpen(kSpeedUp); }
void UIUtil::ShowSpeedUpDialog(int category, Callback onConfirm, Callback onDouble) {
    Show(kSpeedUp, [=](GameDialogWrapper& v) {
        if (auto* view = dynamic_cast<speedUpWrapper*>(&v)) view->Initialized(category, onConfirm, onDouble);
    });
}
void UIUtil::CloseSpeedUpDialog() { Close(kSpeedUp); }

// The question and the result hold the clock under their own name while they load or show:
// closing releases only that pause.
bool UIUtil::CanShowFlightEventDialog() { return !IsOpen(kFlightEvent); }
namespace {
// Shared by both overloads, which differ only in the Initialized call they pass in.
void ShowFlightEvent(std::function<void(flightEventWrapper&)> init) {
    // Checked here as well as in Show, so a refused request never reaches the pause code.
    if (IsBusy(kFlightEvent)) {
        engine::Log::Info(kBusy);
        return;
    }
    // Paused before Show, so the clock stands still while the template loads and not just once the
    // dialog is visible.
    if (App::Instance() && App::TimeClock()) App::TimeClock()->Pause(true, kFlightEventPause);
    Show(kFlightEvent, [init = std::move(init)](GameDialogWrapper& v) {
        if (auto* view = dynamic_cast<flightEventWrapper*>(&v)) init(*view);
    });
    // If the kind is neither open nor loading by now, the request has already failed within Show.
    // No dialog is left whose close could release the pause, so it is given back here.
    if (!IsBusy(kFlightEvent) && App::Instance() && App::TimeClock()) App::TimeClock()->Pause(false, kFlightEventPause);
}
}  // namespace
void UIUtil::ShowFlightEventDialog(const PBFlight* flight, int category, int result, Callback onConfirm,
                                   Callback onCancel) {
    ShowFlightEvent([=](flightEventWrapper& v) { v.Initialized(flight, category, result, onConfirm, onCancel); });
}
void UIUtil::ShowFlightEventDialog(const PBFlight* flight, int category, int result, Callback onResult) {
    ShowFlightEvent([=](flightEventWrapper& v) { v.Initialized(flight, category, result, onResult); });
}
void UIUtil::CloseFlightEventDialog() {
    // Tested before Close, as the slot is empty afterwards. With no dialog open the pause is left
    // as it is, so a stray close during a load does not restart the clock.
    if (IsOpen(kFlightEvent) && App::Instance() && App::TimeClock()) App::TimeClock()->Pause(false, kFlightEventPause);
    Close(kFlightEvent);
}

bool UIUtil::CanShowSkipAdDialog() { return !IsOpen(kSkipAd); }
void UIUtil::ShowSkipAdDialog(int category, Callback onConfirm, Callback onCancel) {
    Show(kSkipAd, Init<skipAdWrapper>(category, onConfirm, onCancel));
}
void UIUtil::CloseSkipAdDialog() { Close(kSkipAd); }

// ---- common family ----
void UIUtil::ShowCommonDialog(const std::string& message, Callback onConfirm) {
    ShowCommonKind(
        "UI/commonDlg", message,
        [=](CommonDialogWrapper& v) {
            // The caption is looked up when the dialog is filled, so a request that waited gets
            // the text current at that moment.
            v.Initialized(message, StringResMgr::Current().GetMutiText("sys_hint"), onConfirm);
        },
        BattlePause::Outright);
}

void UIUtil::ShowCommonDialog(const std::string& message, Callback onConfirm, Callback onCancel) {
    ShowCommonKind("UI/commonDlg", message, [=](CommonDialogWrapper& v) {
        v.Initialized(message, StringResMgr::Current().GetMutiText("sys_hint"), onConfirm, onCancel);
    });
}

void UIUtil::ShowCommonDialog(const std::string& message, const std::string&, const std::string& strConfirm,
                              const std::string& strCancel, Callback onConfirm, Callback onCancel) {
    ShowCommonKind("UI/commonDlg", message, [=](CommonDialogWrapper& v) {
        v.Initialized(message, StringResMgr::Current().GetMutiText("sys_hint"), strConfirm, strCancel, onConfirm,
                      onCancel);
    });
}

void UIUtil::ShowCommonDialogWithTitle(const std::string& message, const std::string& title, Callback onConfirm) {
    ShowCommonKind(
        "UI/commonDlg", message, [=](CommonDialogWrapper& v) { v.Initialized(message, title, onConfirm); },
        BattlePause::Outright);
}

void UIUtil::ShowCostDialog(const std::string& message, const std::string& caption, int coin, int mana,
                            const std::string& strConfirm, const std::string& strCancel, Callback onConfirm,
                            Callback onCancel) {
    // The queue compares only the message, so a cost request with the same text as a waiting one
    // is dropped even if its amounts differ.
    ShowCommonKind("UI/commonCostDlg", message, [=](CommonDialogWrapper& v) {
        v.Initialized(message, caption, coin, mana, strConfirm, strCancel, onConfirm, onCancel);
    });
}

void UIUtil::ShowMaidDialog(const std::string& message, const std::string&, const std::string& strConfirm,
                            const std::string& strCancel, Callback onConfirm, Callback onCancel) {
    const std::string text = "[333333]" + message + "[-]";
    ShowCommonKind("UI/maidDlg", text, [=](CommonDialogWrapper& v) {
        v.Initialized(text, StringResMgr::Current().GetMutiText("sys_hint"), strConfirm, strCancel, onConfirm,
                      onCancel);
    });
}

void UIUtil::ShowCountDownAdvDialog(const std::string& caption, Callback onConfirm, Callback onCancel) {
    // Comes before the pause, so a refused request leaves the battle's state alone; Show's own
    // check would come too late for that.
    if (IsBusy(kCountDown)) {
        engine::Log::Info(kBusy);
        return;
    }
    PauseBattle(BattlePause::Try);
    Show(kCountDown, [=](GameDialogWrapper& v) {
        if (auto* cd = dynamic_cast<countDownDlgWrapper*>(&v)) cd->Initialized(caption, onConfirm, onCancel);
    });
}

void UIUtil::HoldCommonDialogQueue(bool hold) {
    // Stored first: ShowNextQueuedCommonDialog reads the flag and would return at once if it were
    // still up.
    holdQueue = hold;
    if (!hold) ShowNextQueuedCommonDialog();
}

void UIUtil::ShowNextQueuedCommonDialog() {
    auto* queue = cmnDlgQueue.find();
    // With Y and Z waiting, closing X starts Y. Y then counts as loading or open, so Z stays in
    // the queue until Y closes.
    if (holdQueue || !queue || queue->empty() || Busy(cmnDlgWrapper.find(), duringCmnDlgWrapper.find())) return;
    // Moved out and popped before the call, because next() goes through ShowCommonKind, which may
    // change this queue, and a failed load can come back here for the following request.
    Callback next = std::move(queue->front().show);
    queue->pop_front();
    next();
}

void UIUtil::CloseCommonDialog() {
    // Comes before the queue is moved on: the next dialog pauses the battle for itself, and a
    // resume after that could undo it.
    GameStates::Get().TryResumeBattle();
    if (CommonDialogWrapper* v = cmnDlgWrapper.get().Get()) {
        // Cleared before the next request is tried, as a filled slot would count as busy.
        cmnDlgWrapper = nullptr;
        v->Try2Close();
    }
    // Reached with no dialog open too, which is how a failed load passes its turn to the next
    // request.
    ShowNextQueuedCommonDialog();
}

void UIUtil::CloseCountDownDialog() {
    GameStates::Get().TryResumeBattle();
    Close(kCountDown);
}
void UIUtil::CloseMaidDialog() {
    GameStates::Get().TryResumeBattle();
    CloseKind(UIUtil::maidDlgWrapper.find(), false);
}
