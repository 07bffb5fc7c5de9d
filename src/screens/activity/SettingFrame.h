#pragma once
// The settings screen (modal, a window): sound, music, graphics quality and
// energy saving, the language, the player id, gift codes, the restart and the
// hidden upload control.
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

#include <string>

class SettingFrame : public GUIFrame {
public:
    explicit SettingFrame(int id = GUIFrameID::SettingsUIFrame);
    ~SettingFrame() override;
    static inline SettingFrame* Instance = nullptr;

    void Active() override;
    void OnActivated() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    // What the company model and the platform bridge call (account binding and logout):
    // counted until the account functions exist.
    static void OnLogout() { ++logouts; }
    static void OnBindSuccess() { ++bindSuccesses; }
    static void OnBindChannelSuccess() { ++bindSuccesses; }
    static void OnCouldSaveDone() { ++cloudSavesDone; }
    static inline int logouts = 0;
    static inline int bindSuccesses = 0;
    static inline int cloudSavesDone = 0;

    // The gift-code reply: the server agreed and grants `diamonds`; or refused the code.
    static void OnUseGiftCodeSuccess(int32_t diamonds);
    static void OnUseGiftCodeFailed();
    static inline int giftCodesUsed = 0;
    static inline int giftCodesRefused = 0;

    // The cheat messages (money, diamonds, tickets) answer only in a debug build.
    static inline bool bDebugMessages =
#ifdef NDEBUG
        false;
#else
        true;
#endif

    void HandleCloseMessage();
    void HandleMusic();
    void HandleSound();
    void HandleCopyUserIdMsg();
    void HighQualityMsg();
    void FlightStatusMsg();
    void HandleEnergyMode();
    void DoEnergyMode(bool bForceOff);
    void ConfirmGiftCodeMsg();
    void HandleSaveGame();
    void HandleLoadGame() {}
    void HandleAddMoney();
    void HandleAddDiamond();
    void HandleAddTicket();
    void LanguageGroupMsg();
    void ClickLanguageOptionMsg(int32_t language);
    void ClickDebugMsg();
    void PrivacyMsg();
    void RestartGameMsg();
    void OnConfirmRestartGame();

    int32_t channel2Bind = -1;
    std::string identifierOfBindingChannel;
    std::string giftCodeEntered;
    int32_t clickTimes4Debug = 0;
    int32_t cloudSave = 0;

private:
    void CallView(const std::string& name, const engine::Variant& arg = {});
};
