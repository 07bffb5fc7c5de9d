#pragma once
// What the company rules and the saves show the player: toasts, notices, dialogs and
// reward effects. The rules call these where and when they always did; the game installs
// the set that shows them, and tests may install a recording set. The defaults show
// nothing and answer as if no dialog were up.
#include <functional>
#include <string>

struct PBFlight;

class DialogHooks {
public:
    using Callback = std::function<void()>;
    virtual ~DialogHooks() = default;

    // Toasts and notices.
    virtual void ShowToast(const std::string& message) {}
    virtual void ShowCompeleteToast(const std::string& message) {}
    virtual void ShowSideMsg(const std::string& text, int type) {}
    virtual void AddScrollMsg(const std::string& msg, int type) {}

    // Dialogs.
    virtual void ShowCommonDialog(const std::string& message, Callback onConfirm) {}
    virtual void ShowNPCDialog(const std::string& msg, int npcRoleID, Callback onConfirm) {}
    virtual bool CanShowOfflineBenefitsDialog() { return true; }
    // The offline-benefits dialog is loading.
    virtual bool IsOfflineBenefitsDialogLoading() { return false; }
    virtual void ShowOfflineBenefitsDialog(const std::string& caption, const std::string& msg, int coin,
                                           const std::string& strConfirm, const std::string& strDouble,
                                           Callback onConfirm, Callback onDouble) {}
    virtual void CloseOfflineBenefitsDialog() {}
    virtual void ShowNewRouteDoneDialog(const std::string& cityName, const std::string& content) {}
    virtual bool IsNewRouteDoneDialogVisible() { return false; }
    virtual void CloseNewRouteDoneDialog() {}
    virtual void ShowMana2CoinDialog(const std::string& caption, const std::string& msg, int coin,
                                     const std::string& strConfirm, const std::string& stCancel, Callback onConfirm,
                                     Callback onCancel) {}
    virtual void ShowAdv2CoinDialog(const std::string& caption, const std::string& msg, int coin,
                                    const std::string& strConfirm, const std::string& stCancel, Callback onConfirm,
                                    Callback onCancel) {}
    virtual void ShowAdv2ManaDialog(const std::string& caption, const std::string& msg, const std::string& strConfirm,
                                    const std::string& stCancel, Callback onConfirm, Callback onCancel) {}
    virtual void ShowAdv2Promotion(const std::string& msg, const std::string& strConfirm, const std::string& stCancel,
                                   Callback onConfirm, Callback onCancel) {}
    virtual void ShowAdv2RecoverFatigue(const std::string& msg, const std::string& strConfirm,
                                        const std::string& stCancel, Callback onConfirm, Callback onCancel) {}
    virtual void ShowAdv2SaveTimeCard(const std::string& msg, const std::string& strConfirm,
                                      const std::string& stCancel, Callback onConfirm, Callback onCancel) {}
    virtual void ShowSpeedUpDialog(int category, Callback onConfirm, Callback onDouble) {}
    virtual void CloseSpeedUpDialog() {}
    virtual void ShowFlightEventDialog(const PBFlight* flight, int category, int result, Callback onResult) {}

    // Reward effects.
    virtual void ShowGetRewardVfx(int type, int count) {}
    virtual void PlayPendingRewardVfx() {}
    virtual void ShowUnlockNotification(int type, int count) {}
    virtual void ShowFireworks(bool show) {}
};
