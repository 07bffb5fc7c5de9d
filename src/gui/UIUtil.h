/*
 * Puts dialogs, overlays and notices on screen through static calls whose state sits in one Shared
 * object held by the running engine. A game dialog request is refused while its kind is busy;
 * otherwise the template loads in a coroutine, and the copy lands in the kind's slot and is
 * filled. The dialog's buttons go through the kind's close call, which empties the slot. Common
 * dialogs share one slot and queue further requests, a close starting the next. The busy overlays
 * follow the same pattern but remember a close that arrives during loading.
 */
#pragma once
// Shared UI services: the one-of-a-kind game dialogs, the common dialog, the
// busy overlays, toasts and notices, reward effects and the small text, time
// and colour helpers. Every dialog, overlay and toast is a copy of its template
// attached to the scene object "UI Root"; a slot whose copy was destroyed by
// other means reads as empty.
#include "engine/core/OwnedField.h"
#include "gui/CommonDlg.h"

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

// These types are named here only through pointers and handles, so declaring them is enough.
// CommonDlg is included whole because Callback is an alias for a type nested in it.
class GameDialogWrapper;
class CommonDialogWrapper;
class ToastView;
class SideMessageItem;
struct PBFlight;
namespace engine {
class GameObject;
class UIWidget;
class Prefab;
class UISprite;
}  // namespace engine

class UIUtil {
public:
    // Every dialog callback is one of the button types of CommonDlg (all the same shape).
    using Callback = CommonDlg::ProcessConfirm;

    // ---- Game dialogs (one of a kind; a request while one is shown or loading is dropped) ----
    static bool CanShowOfflineBenefitsDialog();
    // Also dropped while the newbie guide is running. A dropped request calls neither callback, so
    // a caller must not wait for one. The message is wrapped in a colour code before it is shown.
    static void ShowOfflineBenefitsDialog(const std::string& caption, const std::string& msg, int coin,
                                          const std::string& strConfirm, const std::string& strDouble,
                                          Callback onConfirm, Callback onDouble);
    // Besides closing the dialog it checks the company for a level upgrade and opens the sign-in
    // reward frame when a reward is available. Both follow-ups run even if no dialog was open.
    static void CloseOfflineBenefitsDialog();
    // True once the view is in its slot; still false while the template loads.
    static bool IsOfflineBenefitsDialogVisible();

    // Looks at the open dialog only, like the other CanShow calls. While this template is loading
    // it still answers true, and the show call then drops the request.
    static bool CanShowNewRouteDoneDialog();
    static void ShowNewRouteDoneDialog(const std::string& cityName, const std::string& content);
    // The level upgrade check follows only when the dialog was really open, so a stray close does
    // not trigger it.
    static void CloseNewRouteDoneDialog();
    static bool IsNewRouteDoneDialogVisible();

    static bool CanShowManaCoinDialog();
    // Fills the same view class as the advert offer below, but from another template and into
    // another slot, so both offers can be open together.
    static void ShowMana2CoinDialog(const std::string& caption, const std::string& msg, int coin,
                                    const std::string& strConfirm, const std::string& stCancel, Callback onConfirm,
                                    Callback onCancel);
    // Closes this offer alone; the buttons of either money offer close both.
    static void CloseShowMana2CoinDialog();
    static bool IsShowMana2CoinDialogVisible();

    static bool CanShowAdv2CoinDialog();
    static void ShowAdv2CoinDialog(const std::string& caption, const std::string& msg, int coin,
                                   const std::string& strConfirm, const std::string& stCancel, Callback onConfirm,
                                   Callback onCancel);
    static void CloseShowAdv2CoinDialog();
    static bool IsShowAdv2CoinDialogVisible();

    static bool CanShowAdv2ManaDialog();
    static void ShowAdv2ManaDialog(const std::string& caption, const std::string& msg, const std::string& strConfirm,
                                   const std::string& stCancel, Callback onConfirm, Callback onCancel);
    static void CloseShowAdv2ManaDialog();
    static bool IsShowAdv2ManaDialogVisible();

    static bool CanShowDoubleGetDialog();
    // Uses the general Fill of GameDialogWrapper instead of a view class of its own, so a template
    // carrying just that wrapper is enough.
    static void ShowDoubleGetDialog(const std::string& caption, const std::string& strConfirm,
                                    const std::string& stCancel, Callback onConfirm, Callback onCancel);
    static void CloseDoubleGetDialog();
    static bool IsShowDoubleGetDialogVisible();

    static bool CanShowAdv2Promotion();
    static void ShowAdv2Promotion(const std::string& msg, const std::string& strConfirm, const std::string& stCancel,
                                  Callback onConfirm, Callback onCancel);
    static void CloseAdv2Promotion();
    static bool IsAdv2PromotionVisible();

    static bool CanShowAdv2RecoverFatigue();
    static void ShowAdv2RecoverFatigue(const std::string& msg, const std::string& strConfirm,
                                       const std::string& stCancel, Callback onConfirm, Callback onCancel);
    static void CloseAdv2RecoverFatigue();
    static bool IsAdv2RecoverFatigueVisible();

    static bool CanShowAdv2SaveTimeCard();
    static void ShowAdv2SaveTimeCard(const std::string& msg, const std::string& strConfirm, const std::string& stCancel,
                                     Callback onConfirm, Callback onCancel);
    static void CloseAdv2SaveTimeCard();
    static bool IsAdv2SaveTimeCardVisible();

    static bool CanShowAdv2RaisePriceDialog();
    static void ShowAdv2RaisePriceDialog(const std::string& caption, const std::string& msg,
                                         const std::string& strConfirm, const std::string& stCancel, Callback onConfirm,
                                         Callback onCancel);
    static void CloseShowAdv2RaisePriceDialog();
    static bool IsShowAdv2RaisePriceDialogVisible();

    static bool CanShowHarvestFoodProductionDialog();
    // Takes three button texts and three callbacks. When the template carries no harvest view of
    // its own, the general Fill receives the same values, so the dialog is still filled.
    static void ShowHarvestFoodProductionDialog(const std::string& caption, const std::string& msg,
                                                const std::string& strConfirm, const std::string& strDouble,
                                                const std::string& strMana, Callback onConfirm, Callback onDouble,
                                                Callback onByMana);
    // The view is told to leave at once, without a closing animation.
    static void CloseHarvestFoodProductionDialog();

    static bool CanShowSpeedUpDialog();
    static void ShowSpeedUpDialog(int category, Callback onConfirm, Callback onDouble);
    static void CloseSpeedUpDialog();

    static bool CanShowFlightEventDialog();
    // The game clock is paused from the request on, before the template has loaded. The flight is
    // kept as a plain pointer until the view is filled, so it has to stay alive at least that
    // long.
    static void ShowFlightEventDialog(const PBFlight* flight, int category, int result, Callback onConfirm,
                                      Callback onCancel);
    // Shows the result with a single callback, in the same slot as the question above, so the two
    // cannot be open together.
    static void ShowFlightEventDialog(const PBFlight* flight, int category, int result, Callback onResult);
    // Gives back the clock pause only when the dialog is open, then closes it at once.
    static void CloseFlightEventDialog();

    static bool CanShowSkipAdDialog();
    static void ShowSkipAdDialog(int category, Callback onConfirm, Callback onCancel);
    static void CloseSkipAdDialog();

    // ---- Common, cost, countdown and maid dialogs ----
    // A request while a common dialog is shown or loading waits in a queue and is
    // shown when the open one closes: failure reports are never lost.
    static void ShowCommonDialog(const std::string& message, Callback onConfirm);
    // Differs from the one-callback form in how it holds a battle: this one uses the remembering
    // pause, the other pauses outright.
    static void ShowCommonDialog(const std::string& message, Callback onConfirm, Callback onCancel);
    // The title is ignored and the standard hint caption is shown instead;
    // ShowCommonDialogWithTitle is the call that shows its own.
    static void ShowCommonDialog(const std::string& message, const std::string& title, const std::string& strConfirm,
                                 const std::string& strCancel, Callback onConfirm, Callback onCancel);
    static void ShowCommonDialogWithTitle(const std::string& message, const std::string& title, Callback onConfirm);
    // Uses its own template but the common slot and queue, so it waits behind an open common
    // dialog and is dropped when its message is already waiting.
    static void ShowCostDialog(const std::string& message, const std::string& caption, int coin, int mana,
                               const std::string& strConfirm, const std::string& strCancel, Callback onConfirm,
                               Callback onCancel);
    // Has its own slot and no queue: a request while it is open or loading is dropped, and neither
    // callback runs.
    static void ShowCountDownAdvDialog(const std::string& caption, Callback onConfirm, Callback onCancel);
    // Runs through the common slot and queue, so its buttons end in CloseCommonDialog. The title
    // is ignored, and the message is wrapped in a colour code before it is compared with waiting
    // ones.
    static void ShowMaidDialog(const std::string& message, const std::string& title, const std::string& strConfirm,
                               const std::string& strCancel, Callback onConfirm, Callback onCancel);
    // Resumes the battle, closes the open dialog and starts the next waiting request unless the
    // queue is held. The requests behind that one stay queued, so a single call does not clear
    // them all.
    static void CloseCommonDialog();
    static void CloseCountDownDialog();
    static void CloseMaidDialog();
    // Common dialog requests waiting for the open one to close.
    static size_t QueuedCommonDialogs() {
        // find() can give null, which means no state and therefore no waiting requests.
        const auto* queue = cmnDlgQueue.find();
        return queue ? queue->size() : 0;
    }
    // While held (a common dialog's button runs its close and callback), a close does not yet show the next waiting one.
    static void HoldCommonDialogQueue(bool hold);

    // ---- Busy overlays and gates ----
    static void ShowNetWorking(const std::string& text);
    // A close during loading is remembered and carried out when the copy arrives. The battle is
    // released at once in either case.
    static void CloseNetWorking();
    // Takes no text: the label is given the standard purchasing hint. A running battle is left
    // alone.
    static void ShowPurchasing();
    static void ClosePurchasing();
    static bool IsAnyDialog();
    // False while one of a fixed list of frames is active, a dialog counts as open, or the main
    // frame shows its special group.
    static bool CanResponseClick();
    static void EnableUIBg(bool bEnable);
    static void ShowFireworks(bool bShow);

    // ---- Toasts and notices ----
    static void ShowToast(const std::string& message);
    static void KillToast();
    static void HideToast();
    static void ShowCompeleteToast(const std::string& message);
    // Takes the message by value because a coroutine can outlive the string its caller passed.
    static engine::Task<void> DoShowCompeleteToast(std::string message);
    static void OnCompeleteToastHide();
    static void ShowSideMsg(const std::string& text, int type);
    static void CloseAllSideMsg();
    static void AddScrollMsg(const std::string& msg, int type);

    // ---- Reward and effect animations ----
    static void ShowGetRewardVfx(int type, int count, const engine::Vector3& fromPos = engine::Vector3(0.0f),
                                 bool b3DPos = false);
    static void PendingPlayRewardVfx(int type, int count, const engine::Vector3& pos);
    static void PlayPendingRewardVfx();
    static void FlyUIElement2Pos(engine::UIWidget* element, const engine::Vector3& destPos);
    static void ShowUnlockNotification(int type, int count);
    static void ShowNPCDialog(int scenarioID, int npcRoleID, Callback onConfirm, int param1 = 0,
                              bool bShowMainUIWhenDone = false);
    static void ShowNPCDialog(const std::string& msg, int npcRoleID, Callback onConfirm, int param1 = 0,
                              bool bShowMainUIWhenDone = false);
    static void ShowGetMoneyVfx(int money, const engine::Vector3& pos);
    static void ShowMathcedPatternVfx(int type, int idx, const engine::Vector3& fromPos);
    static void ShowCityInvestDoneVfx(int type, int level, const engine::Vector3& fromPos,
                                      const engine::Vector3& toPos);
    static void ShowAttributeChangeVfx(engine::Transform* t);
    static void AttachLightVfx(engine::Transform* t);
    static void DarkScreenByScreenAnim();
    static void LightenScreenByScreenAnim();
    // UI coordinates (origin at the centre, y up, the UI root's design height) of a screen point in pixels.
    static engine::Vector3 GetUIPosition(const engine::Vector3& screenPoint);

    // ---- Text, time, colour and atlas helpers ----
    static std::string Num2Time(int v);
    // An int picks this overload, a 64-bit total the next one. An argument such as a double fits
    // both equally and does not compile without a cast.
    static std::string GetCashString(int cash);
    // The whole 64-bit total: large companies hold more than an int.
    static std::string GetCashString(int64_t cash);
    static std::string GetTimeString(int hour, int minute);
    static std::string GetTimeStringV2(int second);
    static std::string GetDateTimeString(int year, int month, int day);
    static std::string SecToStr(float sec);
    static std::string SecToTimeStr(float sec);
    static std::string GetTimeLeftString(int64_t tick, int seconds);
    static std::string GetFlightName(const std::string& prefix, int flightIdx);
    static std::string GetIdxName(int v);
    static std::string GetObjName(const std::string& prefix, int Idx);
    static std::string GetGenderString(int gender);
    static std::string GetSeasonString(int season);
    static std::string GetTitleString(int title);
    static std::string GetServiceTimeString(int start, int end);
    static std::string GetRoomName(int idx);
    static std::string GetWeatherString(int weather);
    // A review's passenger look: 1 to 40 (men) or 101 to 140 (women).
    static int GetReviewPassengerIdx();
    static std::string GetReviewPassengerSpriteName(int passenger);
    static std::string GetStaticChannelName() { return "TapTap"; }
    static std::string GetRewardSpriteName(int type, bool special);
    static int GetCharmLevel(int charm);
    static int GetStrengthLevel(int strength);
    static std::string GetCharmString(int charm);
    static std::string GetStrengthString(int strength);
    static std::string GetMoodString(int moodLevel);
    static std::string GetAttributeLevelColor(int level);
    static std::string GetPeopleQuailityColor(int quality);
    static std::string GetMoodIconName(int level);
    static engine::Color GetMoodColor(int level);
    static engine::Color GetRarenessColor(int rareness);
    // The atlas key of a food's category ("Atlas/food" without a design row).
    static std::string FoodAtlasKey(int foodId);
    // Atlas loaders: the atlas key once its asset has loaded (sprites name atlases by key), or empty.
    static engine::Task<std::string> GetAtlasForCityInvest();
    static engine::Task<std::string> GetAtlasForCitySpot();
    static engine::Task<std::string> GetCommonAtlas();
    static engine::Task<std::string> GetFoodAtlas(int foodId);
    // Loads the food's atlas into the sprite, then hands it to the callback when one is given.
    static void GetFoodAtlas(int foodId, engine::UISprite* sprite, std::function<void(const std::string&)> onAtlas);

    // Tween helpers: the first value is where the tween starts.
    static void DoTweenScale(engine::GameObject* go, float from, float to, float duration, float keyTime,
                             float keyValue, Callback onFinish = nullptr);
    static void DoTweenScale(engine::GameObject* go, float from, float to, float duration, Callback onFinish = nullptr);
    static void DoTweenScale(engine::GameObject* go, const engine::Vector3& from, const engine::Vector3& to,
                             float duration, float keyTime, float keyValue, Callback onFinish = nullptr);
    static void DoTweenPosition(engine::GameObject* go, const engine::Vector3& from, const engine::Vector3& to,
                                float duration, float keyTime, float keyValue, Callback onFinish = nullptr);
    static void DoTweenAlpha(engine::GameObject* go, float from, float to, float duration, float keyTime,
                             float keyValue, Callback onFinish = nullptr);
    static void DoTweenAlpha(engine::GameObject* go, float from, float to, float duration, Callback onFinish = nullptr);

    static bool IsIOSBangScreen();
    static bool IsIOSHomeBar();
    static engine::Transform* FindPosIndicator();
    static engine::Vector3 GetLocalPositionRelavtiveToPanel(engine::GameObject* widget);
    static void RefreshResbarBuyBtn();
    static void RefreshResbarResource();
    static void RrefreshResbarRedDot();

    // A template through the asset loader (or the template library when no application runs).
    static engine::Task<std::shared_ptr<engine::Prefab>> LoadPrefab(std::string path);
    // The template names of the dialogs open under "UI Root" (not closing), oldest first.
    static std::vector<std::string> OpenDialogNames();
    // The scene object "UI Root", or null.
    static engine::GameObject* FindUIRoot();

    // ---- State (kept for the run, never saved): held by the running engine ----
    struct QueuedDialog {
        // Identifies the request: a new one with the same text is dropped, even if its buttons or
        // callbacks differ.
        std::string message;
        // Runs the whole request again, battle pause included, so nothing is paused or loaded on
        // behalf of a dialog that is still waiting.
        Callback show;
    };
    // Its default values are the state of a fresh run, because ResetState assigns a newly made
    // Shared over the old one. A new field therefore needs an initial value that fits a fresh
    // start. Other code reaches most fields through the accessors of the same names below.
    struct Shared {
        // A slot is filled once the copy exists, just before its texts and callbacks are set, and
        // emptied before the view is told to leave. The kind is thus free for a new request while
        // the old copy may still be animating out.
        engine::Handle<GameDialogWrapper> offlineDlgWrapper;
        engine::Handle<GameDialogWrapper> newRouteDoneWrapper;
        // This kind has no loading flag among those below, so the slot alone says whether it is
        // busy.
        engine::Handle<GameDialogWrapper> mana2CoinWrapper;
        engine::Handle<GameDialogWrapper> adv2CoinWrapper;
        engine::Handle<GameDialogWrapper> adv2ManaWrapper;
        engine::Handle<GameDialogWrapper> doubleDlgWrapper;
        engine::Handle<GameDialogWrapper> adv2PromotionWrapper;
        engine::Handle<GameDialogWrapper> adv2RecoverFatigueWrapper;
        engine::Handle<GameDialogWrapper> adv2SaveTimeCardWrapper;
        engine::Handle<GameDialogWrapper> adv2RaisPriceWrapper;
        engine::Handle<GameDialogWrapper> myHarvestFoodWrapper;
        engine::Handle<GameDialogWrapper> speedUpDlgWrapper;
        engine::Handle<GameDialogWrapper> myFlightEventWapper;
        engine::Handle<GameDialogWrapper> skipAdDlgWrapper;
        engine::Handle<GameDialogWrapper> cdDlgWrapper;
        engine::Handle<GameDialogWrapper> maidDlgWrapper;
        // One slot for the plain, cost and maid dialogs, which is why only one of them can be open
        // at a time while the others queue.
        engine::Handle<CommonDialogWrapper> cmnDlgWrapper;
        // A loading flag covers the gap in which the slot is still empty: it goes up before the
        // template is awaited and comes down after the fill or a failed load. Without it two quick
        // requests would create two copies.
        bool duringOfflineDlgWrapper = false;
        bool duringNewRouteDoneWrapper = false;
        bool duringadv2CoinWrapper = false;
        bool duringadv2ManaWrapper = false;
        bool duringDoubleGetWrapper = false;
        bool duringAdv2Promotion = false;
        bool duringAdv2RecoverFatigue = false;
        bool duringAdv2SaveTimeCard = false;
        bool duringadv2RaisePriceWrapper = false;
        bool duringmyHarvestFoodWrapper = false;
        bool duringmyspeedUpDlgWrapper = false;
        bool duringmyFlightEventWapper = false;
        bool duringskipAdDlgWrapper = false;
        // Comes down before a failed load reports back, because the next queued request is not
        // started while it is up.
        bool duringCmnDlgWrapper = false;
        bool duringCdDlgWrapper = false;
        bool duringMaidDlgWrapper = false;
        engine::Handle<engine::GameObject> networkingGo;
        engine::Handle<engine::GameObject> purchasingGo;
        bool duringShowNetWorking = false;
        // Set by a close during loading and cleared when that load ends, whether it succeeded or
        // failed. Left set, it would shut the next overlay as soon as it appeared.
        bool needCloseInDuring = false;
        bool duringPurchasing = false;
        bool needClosePurchasingInDuring = false;
        engine::Handle<ToastView> toastWrapper;
        std::list<std::string> completeToastMsgList;
        engine::Handle<engine::GameObject> sidePanelGo;
        std::vector<engine::Handle<SideMessageItem>> sideMsgList;
        bool bPendingPlayRewardVfx = false;
        int rewardVfxType = 0;
        int rewardVfxCount = 0;
        engine::Vector3 rewardVfxSrcPos{0.0f};
        float saveAreaModifier = 0.0f;
        // The device id stored by an earlier install (0 when none).
        int deviceId = 0;
        // First in, first out: requests join at the back and the front one is shown after a close.
        // Resetting drops waiting requests without running their callbacks.
        std::deque<QueuedDialog> cmnDlgQueue;
        // Whether a closed common dialog leaves the next queued one waiting.
        bool holdCommonDialogQueue = false;
    };
    // These members hold no dialog state themselves. Each names a field of Shared and reaches the
    // running engine's copy when used, so assigning to one, as CloseCommonDialog does with
    // nullptr, changes the engine's field although the member is constexpr.
    static constexpr engine::OwnedField<&Shared::offlineDlgWrapper> offlineDlgWrapper{};
    static constexpr engine::OwnedField<&Shared::newRouteDoneWrapper> newRouteDoneWrapper{};
    static constexpr engine::OwnedField<&Shared::mana2CoinWrapper> mana2CoinWrapper{};
    static constexpr engine::OwnedField<&Shared::adv2CoinWrapper> adv2CoinWrapper{};
    static constexpr engine::OwnedField<&Shared::adv2ManaWrapper> adv2ManaWrapper{};
    static constexpr engine::OwnedField<&Shared::doubleDlgWrapper> doubleDlgWrapper{};
    static constexpr engine::OwnedField<&Shared::adv2PromotionWrapper> adv2PromotionWrapper{};
    static constexpr engine::OwnedField<&Shared::adv2RecoverFatigueWrapper> adv2RecoverFatigueWrapper{};
    static constexpr engine::OwnedField<&Shared::adv2SaveTimeCardWrapper> adv2SaveTimeCardWrapper{};
    static constexpr engine::OwnedField<&Shared::adv2RaisPriceWrapper> adv2RaisPriceWrapper{};
    static constexpr engine::OwnedField<&Shared::myHarvestFoodWrapper> myHarvestFoodWrapper{};
    static constexpr engine::OwnedField<&Shared::speedUpDlgWrapper> speedUpDlgWrapper{};
    static constexpr engine::OwnedField<&Shared::myFlightEventWapper> myFlightEventWapper{};
    static constexpr engine::OwnedField<&Shared::skipAdDlgWrapper> skipAdDlgWrapper{};
    static constexpr engine::OwnedField<&Shared::cdDlgWrapper> cdDlgWrapper{};
    static constexpr engine::OwnedField<&Shared::maidDlgWrapper> maidDlgWrapper{};
    static constexpr engine::OwnedField<&Shared::cmnDlgWrapper> cmnDlgWrapper{};
    // The loading flags are reached the same way; code that needs an address takes slot() or
    // find(), whose result can be null.
    static constexpr engine::OwnedField<&Shared::duringOfflineDlgWrapper> duringOfflineDlgWrapper{};
    static constexpr engine::OwnedField<&Shared::duringNewRouteDoneWrapper> duringNewRouteDoneWrapper{};
    static constexpr engine::OwnedField<&Shared::duringadv2CoinWrapper> duringadv2CoinWrapper{};
    static constexpr engine::OwnedField<&Shared::duringadv2ManaWrapper> duringadv2ManaWrapper{};
    static constexpr engine::OwnedField<&Shared::duringDoubleGetWrapper> duringDoubleGetWrapper{};
    static constexpr engine::OwnedField<&Shared::duringAdv2Promotion> duringAdv2Promotion{};
    static constexpr engine::OwnedField<&Shared::duringAdv2RecoverFatigue> duringAdv2RecoverFatigue{};
    static constexpr engine::OwnedField<&Shared::duringAdv2SaveTimeCard> duringAdv2SaveTimeCard{};
    static constexpr engine::OwnedField<&Shared::duringadv2RaisePriceWrapper> duringadv2RaisePriceWrapper{};
    static constexpr engine::OwnedField<&Shared::duringmyHarvestFoodWrapper> duringmyHarvestFoodWrapper{};
    static constexpr engine::OwnedField<&Shared::duringmyspeedUpDlgWrapper> duringmyspeedUpDlgWrapper{};
    static constexpr engine::OwnedField<&Shared::duringmyFlightEventWapper> duringmyFlightEventWapper{};
    static constexpr engine::OwnedField<&Shared::duringskipAdDlgWrapper> duringskipAdDlgWrapper{};
    static constexpr engine::OwnedField<&Shared::duringCmnDlgWrapper> duringCmnDlgWrapper{};
    static constexpr engine::OwnedField<&Shared::duringCdDlgWrapper> duringCdDlgWrapper{};
    static constexpr engine::OwnedField<&Shared::duringMaidDlgWrapper> duringMaidDlgWrapper{};
    static constexpr engine::OwnedField<&Shared::networkingGo> networkingGo{};
    static constexpr engine::OwnedField<&Shared::purchasingGo> purchasingGo{};
    static constexpr engine::OwnedField<&Shared::duringShowNetWorking> duringShowNetWorking{};
    static constexpr engine::OwnedField<&Shared::needCloseInDuring> needCloseInDuring{};
    static constexpr engine::OwnedField<&Shared::duringPurchasing> duringPurchasing{};
    static constexpr engine::OwnedField<&Shared::needClosePurchasingInDuring> needClosePurchasingInDuring{};
    static constexpr engine::OwnedField<&Shared::toastWrapper> toastWrapper{};
    static constexpr engine::OwnedField<&Shared::completeToastMsgList> completeToastMsgList{};
    static constexpr engine::OwnedField<&Shared::sidePanelGo> sidePanelGo{};
    static constexpr engine::OwnedField<&Shared::sideMsgList> sideMsgList{};
    static constexpr engine::OwnedField<&Shared::bPendingPlayRewardVfx> bPendingPlayRewardVfx{};
    static constexpr engine::OwnedField<&Shared::rewardVfxType> rewardVfxType{};
    static constexpr engine::OwnedField<&Shared::rewardVfxCount> rewardVfxCount{};
    static constexpr engine::OwnedField<&Shared::rewardVfxSrcPos> rewardVfxSrcPos{};
    static constexpr engine::OwnedField<&Shared::saveAreaModifier> saveAreaModifier{};
    static constexpr engine::OwnedField<&Shared::deviceId> deviceId{};
    static constexpr engine::OwnedField<&Shared::cmnDlgQueue> cmnDlgQueue{};

    // Forgets every slot, flag and queue (a new run in the same process).
    static void ResetState();

private:
    // Takes one request from the front of the queue. It is called after a close and when the hold
    // is lifted, and does nothing while a common dialog is open or loading.
    static void ShowNextQueuedCommonDialog();
};
