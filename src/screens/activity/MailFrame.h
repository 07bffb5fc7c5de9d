#pragma once
// The mail screen (a window): the server's mails, one open in the detail
// panel, its attachments taken and the mail deleted through the server.
#include "screens/ScreenInstances.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

#include <memory>

struct MailData;

class MailFrame : public GUIFrame {
public:
    explicit MailFrame(int id = GUIFrameID::MailFrame);
    ~MailFrame() override;
    static constexpr engine::OwnedField<&ScreenInstances::mailFrame> Instance{};

    void Active() override;
    void DeActive() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    // Reply entry points of the server client.
    static void RefreshMailList();
    // The server gave the attachments of mail `mailId`: granted to that mail, once.
    static void OnMailAttachmentGot(int32_t mailId);
    static void OnSingleMailDeleted();
    static void OnSingleMailRead();

    // Opens a mail in the detail panel (the entries call it).
    void ShowMailContent(const std::shared_ptr<MailData>& mail);

    int32_t selectedMailId = -1;
    std::shared_ptr<MailData> selectedMail;

private:
    void HandleHideMailDetail();
    void CallView(const std::string& name, const engine::Variant& arg = {});
};
