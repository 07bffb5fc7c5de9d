#pragma once
// The login screen: the backdrop of the whole start-up, from the end of the
// boot state until the airport state shows the main screen. The login itself
// is driven by the login state and the login manager; this screen is their
// callback target and shows the server notices.
#include "screens/ScreenInstances.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"
#include "model/NoticeData.h"

#include <deque>

class LoginFrame : public GUIFrame {
public:
    explicit LoginFrame(int id = GUIFrameID::loginFrame);
    ~LoginFrame() override;
    // The first login screen built stays the instance.
    static constexpr engine::OwnedField<&ScreenInstances::loginFrame> Instance{};

    void OnActivated() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    // A login failed; the caller reports it, the screen stays as it is.
    static void OnLoginFailed();
    // The whole login has succeeded; nothing to show.
    static void OnTryLoginSuccess() {}
    // A login channel produced a platform identity: log in at the game server unless offline.
    static void On3rdPartyLoginSuccess();
    // The notice reply replaced `allNotices`: show them one by one.
    static void OnGetNoticeDone();

    // Shows the front notice and drops it; with none left, hides the panel and goes on.
    void ShowNextNotice();

    // Operations of the screen without a button or caller yet (the login runs on its own).
    void ShowPrivacyMsg();
    void ShowEndUserMsg();
    void HandleLoginHideChooseSlotMsg();
    void HandleNextNoticeMsg();
    void HandlelStartGameByGuestMsg();
    void HandlelStartGameMsg();
    void HandlelStartGameByQQMsg();
    void HandlelStartGameByAppleMsg();
    void HandlelStartGameByFbMsg();
    void OnConfirmDisagree();
    void GetDeviceID();

    int selectedSaveSlodId = 0;
    bool bShouldTranferOldSave = false;
    std::deque<NoticeData> allNotices;

private:
    void ShowAgeMsg();
    void InitialThirdPartySDK();
    void OnConfrimStartGame();
    void OnConfirmGuestLogin();
    void TryChannelLogin(int channel);
    // View requests only reach an open screen: a closed one would otherwise make
    // and show a view that nothing closes again.
    void CallView(const std::string& name, const engine::Variant& arg = {});
};
