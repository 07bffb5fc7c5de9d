#pragma once
// What the company rules and the saves show the player: toasts, notices, dialogs and
// reward effects. The rules call these where and when they always did; the game installs
// the set that shows them, and tests may install a recording set. The defaults show
// nothing and answer as if no dialog were up.
//
// A set overrides five calls, each with a kind; the rules call the named helpers below.
#include <functional>
#include <string>

struct PBFlight;

class DialogHooks {
public:
    using Callback = std::function<void()>;
    virtual ~DialogHooks() = default;

    enum class Notice { Toast, CompleteToast, SideMsg, ScrollMsg };
    enum class Dialog {
        Common,
        NPC,
        OfflineBenefits,
        NewRouteDone,
        Mana2Coin,
        Adv2Coin,
        Adv2Mana,
        Adv2Promotion,
        Adv2RecoverFatigue,
        Adv2SaveTimeCard,
        SpeedUp,
        FlightEvent,
    };
    // What a dialog shows and answers; each kind reads the fields it has.
    struct Request {
        Dialog kind = Dialog::Common;
        std::string caption;
        std::string msg;  // the message, or the city's name of a new route
        std::string content;  // the new route's text
        int coin = 0;
        std::string strConfirm;
        std::string strOther;  // the cancel or double button's text
        int number = 0;  // the NPC's role, the speed-up's or flight event's category
        int result = 0;  // the flight event's result
        const PBFlight* flight = nullptr;
        Callback onConfirm;
        Callback onOther;  // cancel, double or result
    };
    enum class State { OfflineBenefitsAllowed, OfflineBenefitsLoading, NewRouteDoneVisible };
    enum class Effect { RewardVfx, PendingRewardVfx, UnlockNotification, Fireworks };

    virtual void ShowNotice(Notice kind, const std::string& text, int type) {}
    virtual void Show(const Request& request) {}
    virtual void Close(Dialog kind) {}
    // The offline benefits may be shown; the dialogs are loading or visible.
    virtual bool Is(State state) { return state == State::OfflineBenefitsAllowed; }
    // type and count: the reward's (type: 1 cash, 2 diamonds, ...), the unlocked item's, or show (1) / end (0).
    virtual void PlayEffect(Effect kind, int type, int count) {}

    // Toasts and notices.
    void ShowToast(const std::string& message) { ShowNotice(Notice::Toast, message, 0); }
    void ShowCompeleteToast(const std::string& message) { ShowNotice(Notice::CompleteToast, message, 0); }
    void ShowSideMsg(const std::string& text, int type) { ShowNotice(Notice::SideMsg, text, type); }
    void AddScrollMsg(const std::string& msg, int type) { ShowNotice(Notice::ScrollMsg, msg, type); }

    // Dialogs.
    void ShowCommonDialog(const std::string& message, Callback onConfirm) {
        Show(Offer(Dialog::Common, {}, message, 0, {}, {}, std::move(onConfirm), nullptr));
    }
    void ShowNPCDialog(const std::string& msg, int npcRoleID, Callback onConfirm) {
        Request r = Offer(Dialog::NPC, {}, msg, 0, {}, {}, std::move(onConfirm), nullptr);
        r.number = npcRoleID;
        Show(r);
    }
    bool CanShowOfflineBenefitsDialog() { return Is(State::OfflineBenefitsAllowed); }
    // The offline-benefits dialog is loading.
    bool IsOfflineBenefitsDialogLoading() { return Is(State::OfflineBenefitsLoading); }
    void ShowOfflineBenefitsDialog(const std::string& caption, const std::string& msg, int coin,
                                   const std::string& strConfirm, const std::string& strDouble, Callback onConfirm,
                                   Callback onDouble) {
        Show(Offer(Dialog::OfflineBenefits, caption, msg, coin, strConfirm, strDouble, std::move(onConfirm),
                   std::move(onDouble)));
    }
    void CloseOfflineBenefitsDialog() { Close(Dialog::OfflineBenefits); }
    void ShowNewRouteDoneDialog(const std::string& cityName, const std::string& content) {
        Request r = Offer(Dialog::NewRouteDone, {}, cityName, 0, {}, {}, nullptr, nullptr);
        r.content = content;
        Show(r);
    }
    bool IsNewRouteDoneDialogVisible() { return Is(State::NewRouteDoneVisible); }
    void CloseNewRouteDoneDialog() { Close(Dialog::NewRouteDone); }
    void ShowMana2CoinDialog(const std::string& caption, const std::string& msg, int coin,
                             const std::string& strConfirm, const std::string& stCancel, Callback onConfirm,
                             Callback onCancel) {
        Show(Offer(Dialog::Mana2Coin, caption, msg, coin, strConfirm, stCancel, std::move(onConfirm),
                   std::move(onCancel)));
    }
    void ShowAdv2CoinDialog(const std::string& caption, const std::string& msg, int coin, const std::string& strConfirm,
                            const std::string& stCancel, Callback onConfirm, Callback onCancel) {
        Show(Offer(Dialog::Adv2Coin, caption, msg, coin, strConfirm, stCancel, std::move(onConfirm),
                   std::move(onCancel)));
    }
    void ShowAdv2ManaDialog(const std::string& caption, const std::string& msg, const std::string& strConfirm,
                            const std::string& stCancel, Callback onConfirm, Callback onCancel) {
        Show(Offer(Dialog::Adv2Mana, caption, msg, 0, strConfirm, stCancel, std::move(onConfirm), std::move(onCancel)));
    }
    void ShowAdv2Promotion(const std::string& msg, const std::string& strConfirm, const std::string& stCancel,
                           Callback onConfirm, Callback onCancel) {
        Show(Offer(Dialog::Adv2Promotion, {}, msg, 0, strConfirm, stCancel, std::move(onConfirm), std::move(onCancel)));
    }
    void ShowAdv2RecoverFatigue(const std::string& msg, const std::string& strConfirm, const std::string& stCancel,
                                Callback onConfirm, Callback onCancel) {
        Show(Offer(Dialog::Adv2RecoverFatigue, {}, msg, 0, strConfirm, stCancel, std::move(onConfirm),
                   std::move(onCancel)));
    }
    void ShowAdv2SaveTimeCard(const std::string& msg, const std::string& strConfirm, const std::string& stCancel,
                              Callback onConfirm, Callback onCancel) {
        Show(Offer(Dialog::Adv2SaveTimeCard, {}, msg, 0, strConfirm, stCancel, std::move(onConfirm),
                   std::move(onCancel)));
    }
    void ShowSpeedUpDialog(int category, Callback onConfirm, Callback onDouble) {
        Request r = Offer(Dialog::SpeedUp, {}, {}, 0, {}, {}, std::move(onConfirm), std::move(onDouble));
        r.number = category;
        Show(r);
    }
    void CloseSpeedUpDialog() { Close(Dialog::SpeedUp); }
    void ShowFlightEventDialog(const PBFlight* flight, int category, int result, Callback onResult) {
        Request r = Offer(Dialog::FlightEvent, {}, {}, 0, {}, {}, nullptr, std::move(onResult));
        r.number = category;
        r.result = result;
        r.flight = flight;
        Show(r);
    }

    // Reward effects.
    void ShowGetRewardVfx(int type, int count) { PlayEffect(Effect::RewardVfx, type, count); }
    void PlayPendingRewardVfx() { PlayEffect(Effect::PendingRewardVfx, 0, 0); }
    void ShowUnlockNotification(int type, int count) { PlayEffect(Effect::UnlockNotification, type, count); }
    void ShowFireworks(bool show) { PlayEffect(Effect::Fireworks, show ? 1 : 0, 0); }

private:
    static Request Offer(Dialog kind, const std::string& caption, const std::string& msg, int coin,
                         const std::string& strConfirm, const std::string& strOther, Callback onConfirm,
                         Callback onOther) {
        Request r;
        r.kind = kind;
        r.caption = caption;
        r.msg = msg;
        r.coin = coin;
        r.strConfirm = strConfirm;
        r.strOther = strOther;
        r.onConfirm = std::move(onConfirm);
        r.onOther = std::move(onOther);
        return r;
    }
};
