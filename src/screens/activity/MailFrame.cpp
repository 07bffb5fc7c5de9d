/*
 * Runs the mail window between the server client, the user's mail list and the view. Opening it
 * clears the selection and requests the mails; the reply entry points then change the user data
 * and have the view redraw. Buttons only send requests for the selected mail, and rewards are
 * granted or mails removed when the reply arrives. selectedMailId and selectedMail are set and
 * cleared together, with -1 meaning that no mail is open.
 */
#include "screens/activity/MailFrame.h"

#include "gui/ScreenWatch.h"
#include "app/SysUtil.h"
#include "design/GameConfig.h"
#include "gui/GUIFrameMgr.h"
#include "gui/UIUtil.h"
#include "model/DataSysUser.h"
#include "model/MailData.h"
#include "model/ModelAccess.h"
#include "model/PBViewUser.h"
#include "online/HttpSender.h"
#include "save/SaveLoadMgr.h"
#include "screens/activity/MailWrapper.h"
#include "screens/main/MainUIFrame.h"

MailFrame::MailFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    needBlurScene = false;
    Instance = this;
}

MailFrame::~MailFrame() {
    if (Instance == this) Instance = nullptr;
}

void MailFrame::Active() {
    GUIFrame::Active();
    selectedMailId = -1;
    selectedMail.reset();
    HttpSender::GetAllMail();
}

void MailFrame::DeActive() {
    GUIFrame::DeActive();
    // Mails may have been read or taken while the window was open, so the main screen's markers
    // are refreshed on closing.
    MainUIFrame::RefreshMailRedDots();
}

void MailFrame::CallView(const std::string& name, const engine::Variant& arg) {
    if (IsActive()) CallWapperFunction(name, arg);
}

void MailFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    if (!mgr) return;
    mgr->RegisterHandler(SysUtil::StringToHash("CloseMailMsg"), Handler("CloseMailMsg", [this](GUIMsg&) {
                             // Closing goes through the owning frame manager by id, not by calling
                             // this frame's own DeActive.
                             if (IsActive() && Owner()) Owner()->DeActive(ID());
                         }));
    mgr->RegisterHandler(SysUtil::StringToHash("HideMailDetailMsg"), Handler("HideMailDetailMsg", [this](GUIMsg&) {
                             if (IsActive()) HandleHideMailDetail();
                         }));
    mgr->RegisterHandler(SysUtil::StringToHash("GetMailAttachmentMsg"),
                         Handler("GetMailAttachmentMsg", [this](GUIMsg&) {
                             if (IsActive()) HttpSender::GetMailAttachment(selectedMailId);
                         }));
    mgr->RegisterHandler(SysUtil::StringToHash("DeleteMailMsg"), Handler("DeleteMailMsg", [this](GUIMsg&) {
                             if (IsActive()) HttpSender::DeleteMail(selectedMailId);
                         }));
}

void MailFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    if (!mgr) return;
    for (const char* m : {"CloseMailMsg", "HideMailDetailMsg", "GetMailAttachmentMsg", "DeleteMailMsg"})
        mgr->UnRegisterHandler(SysUtil::StringToHash(m), Handler(m, [](GUIMsg&) {}));
}

void MailFrame::HandleHideMailDetail() {
    selectedMailId = -1;
    selectedMail.reset();
    CallView("HideMailContent");
    // The rebuilt list shows the mail just read in its read colour and icon.
    CallView("InitMailUI");
}

void MailFrame::ShowMailContent(const std::shared_ptr<MailData>& mail) {
    if (!mail) return;
    selectedMail = mail;
    selectedMailId = mail->mailId;
    mail->hasRead = true;
    // Called on the component directly, not by name, because the view needs the mail record
    // itself.
    if (auto* view = Root() ? Root()->GetComponent<MailWrapper>() : nullptr) view->ShowMailContent(mail);
}

void MailFrame::RefreshMailList() {
    if (Instance) Instance->CallView("InitMailUI");
}

void MailFrame::OnMailAttachmentGot(int32_t mailId) {
    ScreenWatch::Note("MailFrame::attachmentsGot");
    auto user = CurrentUserDataSys();
    if (!user) return;
    std::shared_ptr<MailData> mail;
    // The mail is found by the id in the reply, not by the selection, since the player may have
    // opened another mail or closed the window meanwhile.
    for (const auto& m : user->allMails)
        if (m && m->mailId == mailId) mail = m;
    // A mail already taken (a repeated reply) grants nothing more.
    if (!mail || mail->status == 2) return;
    // Status 2 means taken. It is set before the grants and is what the check above tests when the
    // same reply comes again.
    mail->status = 2;
    for (const auto& a : mail->attachments) {
        if (!a) continue;
        // The effect's number is not the reward type: a type 2 reward of 500 adds 500 money and
        // shows effect 1, while type 3 adds mana and shows effect 2. Types 98 and 99 grant a pass,
        // ignore the count and announce one.
        switch (a->rewardType) {
            case 2:
                user->TryAddMoney(a->rewardCount, GameConfig::CoinWay::cw_tigerMachine);
                UIUtil::ShowGetRewardVfx(1, a->rewardCount);
                break;
            case 3:
                user->TryAddMana(a->rewardCount, GameConfig::ManaWay::mw_achivement);
                UIUtil::ShowGetRewardVfx(2, a->rewardCount);
                break;
            case 98:
                user->GrantPass(98);
                UIUtil::ShowUnlockNotification(98, 1);
                break;
            case 99:
                user->GrantPass(99);
                UIUtil::ShowUnlockNotification(99, 1);
                break;
            default: break;
        }
    }
    // The view's button belongs to the open mail, so it turns to taken only if that is the mail of
    // this reply. The grant and the save happen either way.
    if (Instance && Instance->selectedMailId == mailId) Instance->CallView("OnMailAttachmentGot");
    SaveLoadMgr::SaveUserData(0);
}

void MailFrame::OnSingleMailDeleted() {
    ScreenWatch::Note("MailFrame::mailsDeleted");
    MailFrame* f = Instance;
    if (!f || !f->IsActive()) return;
    // The deletion needs the selected record, so it comes before the selection is cleared and the
    // list is rebuilt.
    if (auto user = CurrentUserDataSys()) user->DeleteSingleMail(f->selectedMail);
    f->selectedMailId = -1;
    f->selectedMail.reset();
    f->CallView("HideMailContent");
    f->CallView("InitMailUI");
}

void MailFrame::OnSingleMailRead() {
    ScreenWatch::Note("MailFrame::mailsRead");
    if (Instance) Instance->CallView("InitMailUI");
}
