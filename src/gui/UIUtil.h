#pragma once
// Shared UI services the model and the framework call. Until the screens
// exist, each call is recorded in `UIUtil::Shown()` so tests and the headless
// run can see what a player would have seen.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class UIUtil {
public:
    using Callback = std::function<void()>;

    struct ShownItem {
        std::string kind;  // "toast", "completeToast", "commonDialog", "scrollMsg", "mana2CoinDialog", "resbarResource", ...
        std::string text;
        int type = 0;
        int64_t count = 0;
    };

    static void ShowToast(const std::string& text);
    static void ShowCompeleteToast(const std::string& text);
    // Only one common dialog at a time: a further request while one is open is logged and dropped.
    static void ShowCommonDialog(const std::string& message, Callback onConfirm);
    static void ShowCommonDialog(const std::string& message, Callback onConfirm, Callback onCancel);
    static bool IsCommonDialogOpen();
    // What the dialog's buttons do; each closes the dialog.
    static void ConfirmCommonDialog();
    static void CancelCommonDialog();

    // The busy overlay of server requests: one for all requests; the first reply closes it.
    static void ShowNetWorking(const std::string& textKey);
    static void CloseNetWorking();
    static bool IsNetWorkingShown();

    // Shows or hides the UI background label "UI Root/Label" and texture "UI Root/Texture", where they exist.
    static void EnableUIBg(bool bEnable);

    static void ShowUnlockNotification(int type, int count);
    static void ShowGetRewardVfx(int type, int64_t count);
    static void AddScrollMsg(const std::string& msg, int type);
    static void ShowSideMsg(const std::string& text, int type);
    // Offer dialogs with ready texts; each button runs its callback (may be empty) and closes the dialog.
    static void ShowMana2CoinDialog(const std::string& caption, const std::string& msg, int coin, const std::string& strConfirm,
                                    const std::string& strCancel, Callback onConfirm, Callback onCancel);
    static void ShowAdv2CoinDialog(const std::string& caption, const std::string& msg, int coin, const std::string& strConfirm,
                                   const std::string& strCancel, Callback onConfirm, Callback onCancel);
    static void ShowAdv2ManaDialog(const std::string& caption, const std::string& msg, const std::string& strConfirm,
                                   const std::string& strCancel, Callback onConfirm, Callback onCancel);
    // Plays the reward effect queued earlier, once.
    static void PlayPendingRewardVfx();
    static void RefreshResbarResource();
    static void RefreshResbarBuyBtn();

    // A review's passenger avatar: 1 to 40 or 101 to 140.
    static int GetReviewPassengerIdx();
    // The welcome-back dialog; only one at a time.
    static bool CanShowOfflineBenefitsDialog();
    static void ShowOfflineBenefitsDialog(const std::string& caption, const std::string& msg, int money,
                                          const std::string& strConfirm, const std::string& strSecond, Callback onConfirm,
                                          Callback onSecond);
    static void CloseOfflineBenefitsDialog();
    // Small offer dialogs with a confirm and a cancel button.
    static void ShowOfferDialog(const std::string& kind, const std::string& msg, const std::string& strConfirm,
                                const std::string& strCancel, Callback onConfirm, Callback onCancel);
    static void ShowSpeedUpDialog(int category, Callback onAdvert, Callback onMana);

    // Text helpers.
    static std::string GetFlightName(const std::string& prefix, int number);
    static std::string GetTimeString(int hour, int minute);

    // NPC dialogue box with a ready text; the confirmation runs `onConfirm` (may be empty).
    static void ShowNPCDialog(const std::string& text, int npcRole, Callback onConfirm);
    static void ConfirmNPCDialog();
    static void ShowNewRouteDoneDialog(const std::string& cityName, const std::string& text);
    static void CloseNewRouteDoneDialog();
    static void ShowFireworks(bool bShow);

    // A named message on the GUI message bus (recorded until the bus exists).
    static void SendGuiMessage(const std::string& name);

    // The device id stored by an earlier install (0 when none).
    static inline int deviceId = 0;

    static const std::vector<ShownItem>& Shown();
    static void ClearShown();
};
