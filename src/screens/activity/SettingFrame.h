#pragma once
// The settings screen (modal, a window): sound, music, graphics quality and
// energy saving, the language, the player id, gift codes, the restart and the
// hidden upload control.
#include "screens/ScreenInstances.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

#include <memory>
#include <string>

struct GameTime;
struct PBPassengers;
struct PBViewUser;

struct ChangeNotice;
class SettingFrame : public GUIFrame {
public:
    // What the screen does on the rules' change notices (see ScreenNotices).
    static void OnChange(const ChangeNotice& n);
    explicit SettingFrame(int id = GUIFrameID::SettingsUIFrame);
    ~SettingFrame() override;
    static constexpr engine::OwnedField<&ScreenInstances::settingFrame> Instance{};

    void Active() override;
    void OnActivated() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    // What the platform bridge and the server's replies call (account binding, logout, cloud save).
    static void OnLogout();
    static void OnBindSuccess();
    // The server agreed to bind the guest: the save moves to the new channel's folder
    // and is verified there before that channel's identity is stored.
    static void OnBindChannelSuccess();
    static void OnCouldSaveDone();
    // The three records of a downloaded cloud save, decoded and checked.
    static void DownloadCloudSaveCompleted(std::shared_ptr<PBViewUser> vu, std::shared_ptr<GameTime> gt,
                                           std::shared_ptr<PBPassengers> p);
    // The downloaded records replace the player's and are written to slot 0, after the
    // local save has been backed up; false (and nothing replaced) when they are unusable.
    static bool InstallCloudSave(std::shared_ptr<PBViewUser> vu, std::shared_ptr<GameTime> gt,
                                 std::shared_ptr<PBPassengers> p);
    // What the screen keeps for the run, held by the running engine.
    struct Shared {
        int cloudSavesDone = 0;
        bool bDebugMessages =
#ifdef NDEBUG
            false;
#else
            true;
#endif
    };
    // Cloud uploads the server agreed to in this run (the run report).
    static constexpr engine::OwnedField<&Shared::cloudSavesDone> cloudSavesDone{};

    void TryAccountGroup();
    void TryLogoutGroup();
    void HandleShowBindChannelMsg();
    void HandleClickBindChannelMsg(int32_t channel);
    void OnConfirmBind();
    void ShowCloudSaveMenu();
    void HideCloudSaveMenu();
    void ShowChooseChannelMsg(int32_t direction);
    void CloseChooseChannelMsg();
    void ClickCloudSaveChannelMsg(int32_t button);
    void OnConfirmCouldSaveDone();
    void OnConfirmLoadCloudSave();
    // Closes the main screen and this one, then logs out.
    void TryLogout();

    // The gift-code reply: the server agreed and grants `diamonds`; or refused the code.
    static void OnUseGiftCodeSuccess(int32_t diamonds);
    static void OnUseGiftCodeFailed();

    // The cheat messages (money, diamonds, tickets) answer only in a debug build.
    static constexpr engine::OwnedField<&Shared::bDebugMessages> bDebugMessages{};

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
    // Joins the players' QQ group; whether it worked is not used.
    void HandleTryJoinQQGroup();
    // Kept for messages no screen sends: logout as the account menu's, and the two
    // switches of the main screen's right buttons and the diamond supply.
    void HandleLogout();
    void HandleSetRightBtnsVisibleMsg();
    void HandleDiamondSupplyMsg();

    int32_t channel2Bind = -1;
    std::string identifierOfBindingChannel;
    std::string giftCodeEntered;
    int32_t clickTimes4Debug = 0;
    int32_t cloudSave = 0;
    std::shared_ptr<PBViewUser> cloudVu;
    std::shared_ptr<GameTime> cloudGt;
    std::shared_ptr<PBPassengers> cloudPs;

private:
    void CallView(const std::string& name, const engine::Variant& arg = {});
};
