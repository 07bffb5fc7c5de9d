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
    return (slot && *slot) || (loading && *loading);
}

// The show steps every kind shares: refusal, loading flag, template, copy under "UI Root", slot, fill.
template <class View>
engine::Task<void> ShowKind(engine::Handle<View>* slot, bool* loading, std::string path,
                            std::function<void(View&)> fill, std::function<void()> onFail = nullptr) {
    if (loading) *loading = true;
    std::shared_ptr<engine::Prefab> prefab = co_await UIUtil::LoadPrefab(path);
    engine::GameObject* root = UIUtil::FindUIRoot();
    engine::GameObject* go = prefab && root ? prefab->Instantiate(root) : nullptr;
    View* view = go ? go->GetComponent<View>() : nullptr;
    if (!view) {
        if (!prefab) engine::Log::Error("load prefab error! {}", path);
        else engine::Log::Error("error! cannot find UI Root ({})", path);
        if (go) engine::Object::Destroy(go);
        if (loading) *loading = false;
        if (onFail) onFail();
        co_return;
    }
    go->transform()->SetLocalScale(engine::Vector3(1.0f));
    go->transform()->SetLocalPosition(engine::Vector3(0.0f));
    go->SetLayer(root->layer());
    view->kindName = path.substr(path.rfind('/') + 1);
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

// A game dialog of the kinds whose buttons close the kind and then call back.
void ShowGame(engine::Handle<GameDialogWrapper>* slot, bool* loading, const char* path,
              std::function<void(GameDialogWrapper&)> fill, UIUtil::Callback close) {
    if (Busy(slot, loading)) {
        engine::Log::Info(kBusy);
        return;
    }
    ShowKind<GameDialogWrapper>(slot, loading, path,
                                [fill = std::move(fill), close = std::move(close)](GameDialogWrapper& v) {
                                    v.closeOp = close;
                                    fill(v);
                                });
}

// Empties the slot and asks the view to leave, animated or at once.
void CloseKind(engine::Handle<GameDialogWrapper>* slot, bool animated) {
    if (!slot) return;
    GameDialogWrapper* v = slot->Get();
    *slot = nullptr;
    if (!v) return;
    if (animated) v->Try2Close();
    else v->CloseNow();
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

void ShowCommonKind(const char* path, const std::string& message, std::function<void(CommonDialogWrapper&)> fill,
                    BattlePause pause = BattlePause::Try) {
    if (Busy(UIUtil::cmnDlgWrapper.find(), UIUtil::duringCmnDlgWrapper.find())) {
        engine::Log::Info(kBusy);
        if (UIUtil::cmnDlgWrapper && UIUtil::cmnDlgWrapper->Text("bg/msg") == message) return;
        for (const auto& q : *UIUtil::cmnDlgQueue.slot())
            if (q.message == message) return;
        UIUtil::cmnDlgQueue->push_back(
            {message, [path, message, fill, pause] { ShowCommonKind(path, message, fill, pause); }});
        return;
    }
    PauseBattle(pause);
    ShowKind<CommonDialogWrapper>(
        UIUtil::cmnDlgWrapper.slot(), UIUtil::duringCmnDlgWrapper.slot(), path,
        [fill = std::move(fill)](CommonDialogWrapper& v) {
            v.closeOp = [] { UIUtil::CloseCommonDialog(); };
            fill(v);
        },
        // A waiting request is not held up by one whose template is missing.
        [] { UIUtil::CloseCommonDialog(); });
}
}  // namespace

// ---- offline income ----
bool UIUtil::CanShowOfflineBenefitsDialog() { return !offlineDlgWrapper; }
bool UIUtil::IsOfflineBenefitsDialogVisible() { return static_cast<bool>(offlineDlgWrapper); }

void UIUtil::ShowOfflineBenefitsDialog(const std::string& caption, const std::string& msg, int coin,
                                       const std::string& strConfirm, const std::string& strDouble, Callback onConfirm,
                                       Callback onDouble) {
    if (Busy(offlineDlgWrapper.find(), duringOfflineDlgWrapper.find())) {
        engine::Log::Info(kBusy);
        return;
    }
    Game* g = App::Instance() ? App::Game() : nullptr;
    if (g && g->NewbieGuideMgr() && g->NewbieGuideMgr()->IsDoingGuide()) return;
    const std::string text = "[333333]" + msg + "[-]";
    ShowGame(
        offlineDlgWrapper.slot(), duringOfflineDlgWrapper.slot(), "UI/offlineBenefitsDlg",
        [=](GameDialogWrapper& v) {
            if (auto* d = As<OfflineBenefitsWrapper>(v))
                d->Initialized(text, caption, coin, strConfirm, strDouble, onConfirm, onDouble);
        },
        [] { CloseOfflineBenefitsDialog(); });
}

void UIUtil::CloseOfflineBenefitsDialog() {
    CloseKind(offlineDlgWrapper.find(), true);
    auto user = User();
    if (!user || !user->viewUser || !user->viewUser->myCompany) return;
    user->viewUser->myCompany->CheckUpgradeLevel();
    Game* g = App::Game();
    if (user->AnySignInRewardAvailable2Get() && g && g->GUIFrameMgr())
        g->GUIFrameMgr()->Active(GUIFrameID::SignInRewardFrame);
}

// ---- new route done ----
bool UIUtil::CanShowNewRouteDoneDialog() { return !newRouteDoneWrapper; }
bool UIUtil::IsNewRouteDoneDialogVisible() { return static_cast<bool>(newRouteDoneWrapper); }
void UIUtil::ShowNewRouteDoneDialog(const std::string& cityName, const std::string& content) {
    ShowGame(
        newRouteDoneWrapper.slot(), duringNewRouteDoneWrapper.slot(), "UI/newRouteDoneDlg",
        [=](GameDialogWrapper& v) {
            if (auto* d = As<newsPaperWrapper>(v)) d->Initialized(content, cityName);
        },
        [] { CloseNewRouteDoneDialog(); });
}
void UIUtil::CloseNewRouteDoneDialog() {
    const bool shown = static_cast<bool>(newRouteDoneWrapper);
    CloseKind(newRouteDoneWrapper.find(), false);
    auto user = User();
    if (shown && user && user->viewUser && user->viewUser->myCompany) user->viewUser->myCompany->CheckUpgradeLevel();
}

// ---- money and diamond offers: either money button closes both money kinds ----
bool UIUtil::CanShowManaCoinDialog() { return !mana2CoinWrapper; }
bool UIUtil::IsShowMana2CoinDialogVisible() { return static_cast<bool>(mana2CoinWrapper); }
void UIUtil::ShowMana2CoinDialog(const std::string& caption, const std::string& msg, int coin,
                                 const std::string& strConfirm, const std::string& stCancel, Callback onConfirm,
                                 Callback onCancel) {
    ShowGame(
        mana2CoinWrapper.slot(), nullptr, "UI/mana2CoinDlg",
        [=](GameDialogWrapper& v) {
            if (auto* d = As<Adv2CoinWrapper>(v))
                d->Initialized(msg, caption, coin, strConfirm, stCancel, onConfirm, onCancel);
        },
        [] {
            CloseShowAdv2CoinDialog();
            CloseShowMana2CoinDialog();
        });
}
void UIUtil::CloseShowMana2CoinDialog() { CloseKind(mana2CoinWrapper.find(), true); }

bool UIUtil::CanShowAdv2CoinDialog() { return !adv2CoinWrapper; }
bool UIUtil::IsShowAdv2CoinDialogVisible() { return static_cast<bool>(adv2CoinWrapper); }
void UIUtil::ShowAdv2CoinDialog(const std::string& caption, const std::string& msg, int coin,
                                const std::string& strConfirm, const std::string& stCancel, Callback onConfirm,
                                Callback onCancel) {
    ShowGame(
        adv2CoinWrapper.slot(), duringadv2CoinWrapper.slot(), "UI/adv2CoinDlg",
        [=](GameDialogWrapper& v) {
            if (auto* d = As<Adv2CoinWrapper>(v))
                d->Initialized(msg, caption, coin, strConfirm, stCancel, onConfirm, onCancel);
        },
        [] {
            CloseShowAdv2CoinDialog();
            CloseShowMana2CoinDialog();
        });
}
void UIUtil::CloseShowAdv2CoinDialog() { CloseKind(adv2CoinWrapper.find(), true); }

bool UIUtil::CanShowAdv2ManaDialog() { return !adv2ManaWrapper; }
bool UIUtil::IsShowAdv2ManaDialogVisible() { return static_cast<bool>(adv2ManaWrapper); }
void UIUtil::ShowAdv2ManaDialog(const std::string& caption, const std::string& msg, const std::string& strConfirm,
                                const std::string& stCancel, Callback onConfirm, Callback onCancel) {
    ShowGame(
        adv2ManaWrapper.slot(), duringadv2ManaWrapper.slot(), "UI/adv2ManaDlg",
        [=](GameDialogWrapper& v) {
            if (auto* d = As<Adv2ManaWrapper>(v))
                d->Initialized(msg, caption, strConfirm, stCancel, onConfirm, onCancel);
        },
        [] { CloseShowAdv2ManaDialog(); });
}
void UIUtil::CloseShowAdv2ManaDialog() { CloseKind(adv2ManaWrapper.find(), true); }

// ---- the other advert offers ----
bool UIUtil::CanShowDoubleGetDialog() { return !doubleDlgWrapper; }
bool UIUtil::IsShowDoubleGetDialogVisible() { return static_cast<bool>(doubleDlgWrapper); }
void UIUtil::ShowDoubleGetDialog(const std::string& caption, const std::string& strConfirm, const std::string& stCancel,
                                 Callback onConfirm, Callback onCancel) {
    ShowGame(
        doubleDlgWrapper.slot(), duringDoubleGetWrapper.slot(), "UI/doubleGetDlg",
        [=](GameDialogWrapper& v) { v.Fill(caption, "", "", strConfirm, stCancel, "", onConfirm, onCancel, nullptr); },
        [] { CloseDoubleGetDialog(); });
}
void UIUtil::CloseDoubleGetDialog() { CloseKind(doubleDlgWrapper.find(), true); }

bool UIUtil::CanShowAdv2Promotion() { return !adv2PromotionWrapper; }
bool UIUtil::IsAdv2PromotionVisible() { return static_cast<bool>(adv2PromotionWrapper); }
void UIUtil::ShowAdv2Promotion(const std::string& msg, const std::string& strConfirm, const std::string& stCancel,
                               Callback onConfirm, Callback onCancel) {
    ShowGame(
        adv2PromotionWrapper.slot(), duringAdv2Promotion.slot(), "UI/adv2PromotionDlg",
        [=](GameDialogWrapper& v) {
            if (auto* d = As<Adv2PromotionWrapper>(v)) d->Initialized(msg, strConfirm, stCancel, onConfirm, onCancel);
        },
        [] { CloseAdv2Promotion(); });
}
void UIUtil::CloseAdv2Promotion() { CloseKind(adv2PromotionWrapper.find(), true); }

bool UIUtil::CanShowAdv2RecoverFatigue() { return !adv2RecoverFatigueWrapper; }
bool UIUtil::IsAdv2RecoverFatigueVisible() { return static_cast<bool>(adv2RecoverFatigueWrapper); }
void UIUtil::ShowAdv2RecoverFatigue(const std::string& msg, const std::string& strConfirm, const std::string& stCancel,
                                    Callback onConfirm, Callback onCancel) {
    ShowGame(
        adv2RecoverFatigueWrapper.slot(), duringAdv2RecoverFatigue.slot(), "UI/adv2RecoverFatigueDlg",
        [=](GameDialogWrapper& v) {
            if (auto* d = As<Adv2RecoverFatigueWrapper>(v))
                d->Initialized(msg, strConfirm, stCancel, onConfirm, onCancel);
        },
        [] { CloseAdv2RecoverFatigue(); });
}
void UIUtil::CloseAdv2RecoverFatigue() { CloseKind(adv2RecoverFatigueWrapper.find(), true); }

bool UIUtil::CanShowAdv2SaveTimeCard() { return !adv2SaveTimeCardWrapper; }
bool UIUtil::IsAdv2SaveTimeCardVisible() { return static_cast<bool>(adv2SaveTimeCardWrapper); }
void UIUtil::ShowAdv2SaveTimeCard(const std::string& msg, const std::string& strConfirm, const std::string& stCancel,
                                  Callback onConfirm, Callback onCancel) {
    ShowGame(
        adv2SaveTimeCardWrapper.slot(), duringAdv2SaveTimeCard.slot(), "UI/adv2SaveTimeCardDlg",
        [=](GameDialogWrapper& v) {
            if (auto* d = As<Adv2SaveTimeCardWrapper>(v))
                d->Initialized(msg, strConfirm, stCancel, onConfirm, onCancel);
        },
        [] { CloseAdv2SaveTimeCard(); });
}
void UIUtil::CloseAdv2SaveTimeCard() { CloseKind(adv2SaveTimeCardWrapper.find(), true); }

bool UIUtil::CanShowAdv2RaisePriceDialog() { return !adv2RaisPriceWrapper; }
bool UIUtil::IsShowAdv2RaisePriceDialogVisible() { return static_cast<bool>(adv2RaisPriceWrapper); }
void UIUtil::ShowAdv2RaisePriceDialog(const std::string& caption, const std::string& msg, const std::string& strConfirm,
                                      const std::string& stCancel, Callback onConfirm, Callback onCancel) {
    ShowGame(
        adv2RaisPriceWrapper.slot(), duringadv2RaisePriceWrapper.slot(), "UI/adv2RaisePriceDlg",
        [=](GameDialogWrapper& v) {
            if (auto* d = As<Adv2RaisePriceWrapper>(v))
                d->Initialized(msg, caption, strConfirm, stCancel, onConfirm, onCancel);
        },
        [] { CloseShowAdv2RaisePriceDialog(); });
}
void UIUtil::CloseShowAdv2RaisePriceDialog() { CloseKind(adv2RaisPriceWrapper.find(), true); }

bool UIUtil::CanShowHarvestFoodProductionDialog() { return !myHarvestFoodWrapper; }
void UIUtil::ShowHarvestFoodProductionDialog(const std::string& caption, const std::string& msg,
                                             const std::string& strConfirm, const std::string& strDouble,
                                             const std::string& strMana, Callback onConfirm, Callback onDouble,
                                             Callback onByMana) {
    const std::string text = "[333333]" + msg + "[-]";
    ShowGame(
        myHarvestFoodWrapper.slot(), duringmyHarvestFoodWrapper.slot(), "UI/harvestFoodProdctionDlg",
        [=](GameDialogWrapper& v) {
            if (auto* h = dynamic_cast<HarvestFoodProdctionWrapper*>(&v))
                h->Initialized(text, caption, strConfirm, strDouble, strMana, onConfirm, onDouble, onByMana);
            else v.Fill(caption, text, "", strConfirm, strDouble, strMana, onConfirm, onDouble, onByMana);
        },
        [] { CloseHarvestFoodProductionDialog(); });
}
void UIUtil::CloseHarvestFoodProductionDialog() { CloseKind(myHarvestFoodWrapper.find(), false); }

bool UIUtil::CanShowSpeedUpDialog() { return !speedUpDlgWrapper; }
void UIUtil::ShowSpeedUpDialog(int category, Callback onConfirm, Callback onDouble) {
    ShowGame(
        speedUpDlgWrapper.slot(), duringmyspeedUpDlgWrapper.slot(), "UI/speedUpDlg",
        [=](GameDialogWrapper& v) {
            if (auto* view = dynamic_cast<speedUpWrapper*>(&v)) view->Initialized(category, onConfirm, onDouble);
        },
        [] { CloseSpeedUpDialog(); });
}
void UIUtil::CloseSpeedUpDialog() { CloseKind(speedUpDlgWrapper.find(), true); }

bool UIUtil::CanShowFlightEventDialog() { return !myFlightEventWapper; }
void UIUtil::ShowFlightEventDialog(const PBFlight* flight, int category, int result, Callback onConfirm,
                                   Callback onCancel) {
    if (Busy(myFlightEventWapper.find(), duringmyFlightEventWapper.find())) {
        engine::Log::Info(kBusy);
        return;
    }
    // The question holds the clock under its own name: closing it releases only that pause.
    if (App::Instance() && App::TimeClock()) App::TimeClock()->Pause(true, kFlightEventPause);
    ShowGame(
        myFlightEventWapper.slot(), duringmyFlightEventWapper.slot(), "UI/flightEventDlg",
        [=](GameDialogWrapper& v) {
            if (auto* view = dynamic_cast<flightEventWrapper*>(&v))
                view->Initialized(flight, category, result, onConfirm, onCancel);
        },
        [] { CloseFlightEventDialog(); });
    if (!duringmyFlightEventWapper && !myFlightEventWapper && App::Instance() && App::TimeClock())
        App::TimeClock()->Pause(false, kFlightEventPause);
}
void UIUtil::ShowFlightEventDialog(const PBFlight* flight, int category, int result, Callback onResult) {
    if (Busy(myFlightEventWapper.find(), duringmyFlightEventWapper.find())) {
        engine::Log::Info(kBusy);
        return;
    }
    // The result dialog holds the clock like the question, under the same owner.
    if (App::Instance() && App::TimeClock()) App::TimeClock()->Pause(true, kFlightEventPause);
    ShowGame(
        myFlightEventWapper.slot(), duringmyFlightEventWapper.slot(), "UI/flightEventDlg",
        [=](GameDialogWrapper& v) {
            if (auto* view = dynamic_cast<flightEventWrapper*>(&v))
                view->Initialized(flight, category, result, onResult);
        },
        [] { CloseFlightEventDialog(); });
    if (!duringmyFlightEventWapper && !myFlightEventWapper && App::Instance() && App::TimeClock())
        App::TimeClock()->Pause(false, kFlightEventPause);
}
void UIUtil::CloseFlightEventDialog() {
    if (myFlightEventWapper && App::Instance() && App::TimeClock()) App::TimeClock()->Pause(false, kFlightEventPause);
    CloseKind(myFlightEventWapper.find(), false);
}

bool UIUtil::CanShowSkipAdDialog() { return !skipAdDlgWrapper; }
void UIUtil::ShowSkipAdDialog(int category, Callback onConfirm, Callback onCancel) {
    ShowGame(
        skipAdDlgWrapper.slot(), duringskipAdDlgWrapper.slot(), "UI/skipAdDlg",
        [=](GameDialogWrapper& v) {
            if (auto* d = As<skipAdWrapper>(v)) d->Initialized(category, onConfirm, onCancel);
        },
        [] { CloseSkipAdDialog(); });
}
void UIUtil::CloseSkipAdDialog() { CloseKind(skipAdDlgWrapper.find(), true); }

// ---- common family ----
void UIUtil::ShowCommonDialog(const std::string& message, Callback onConfirm) {
    ShowCommonKind(
        "UI/commonDlg", message,
        [=](CommonDialogWrapper& v) {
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
    if (Busy(cdDlgWrapper.find(), duringCdDlgWrapper.find())) {
        engine::Log::Info(kBusy);
        return;
    }
    PauseBattle(BattlePause::Try);
    ShowKind<GameDialogWrapper>(cdDlgWrapper.slot(), duringCdDlgWrapper.slot(), "UI/coutingDownDlg",
                                [=](GameDialogWrapper& v) {
                                    v.closeOp = [] { CloseCountDownDialog(); };
                                    if (auto* cd = dynamic_cast<countDownDlgWrapper*>(&v))
                                        cd->Initialized(caption, onConfirm, onCancel);
                                });
}

void UIUtil::HoldCommonDialogQueue(bool hold) {
    holdQueue = hold;
    if (!hold) ShowNextQueuedCommonDialog();
}

void UIUtil::ShowNextQueuedCommonDialog() {
    auto* queue = cmnDlgQueue.find();
    if (holdQueue || !queue || queue->empty() || Busy(cmnDlgWrapper.find(), duringCmnDlgWrapper.find())) return;
    Callback next = std::move(queue->front().show);
    queue->pop_front();
    next();
}

void UIUtil::CloseCommonDialog() {
    GameStates::Get().TryResumeBattle();
    if (CommonDialogWrapper* v = cmnDlgWrapper.get().Get()) {
        cmnDlgWrapper = nullptr;
        v->Try2Close();
    }
    ShowNextQueuedCommonDialog();
}

void UIUtil::CloseCountDownDialog() {
    GameStates::Get().TryResumeBattle();
    CloseKind(cdDlgWrapper.find(), false);
}
void UIUtil::CloseMaidDialog() {
    GameStates::Get().TryResumeBattle();
    CloseKind(maidDlgWrapper.find(), false);
}
