/*
 * Draws the mail list and the detail panel for MailFrame. InitMailUI rebuilds the rows from the
 * current user's mails, and a click on a row comes back through MailItem and MailFrame to
 * ShowMailContent. Both grids are cleared, filled and then finished with Done, in that order, so a
 * refresh can be repeated without doubling entries.
 */
#include "screens/activity/MailWrapper.h"

#include "gui/GridEntries.h"
#include "model/MailData.h"
#include "model/UserLookup.h"
#include "screens/activity/MailFrame.h"
#include "screens/activity/MailItem.h"
#include "screens/activity/UnlockItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include "assets/StringResMgr.h"

// The names this view answers to (see gui/ViewNames.h).
namespace {
constexpr std::string_view kMailWrapperOperations[] = {
    "InitMailUI",
    "HideMailContent",
    "OnMailAttachmentGot",
    "InitLocalizationLabels",
};
}  // namespace
const ViewNames MailWrapper::kNames{kMailWrapperOperations, {}};

// MailFrame calls these by name, so a renamed operation must change here, in the list above and at
// the caller.
MailWrapper::MailWrapper() {
    ExposeOperation("InitMailUI", [this](const engine::Variant&) { InitMailUI(); });
    ExposeOperation("HideMailContent", [this](const engine::Variant&) { HideMailContent(); });
    ExposeOperation("OnMailAttachmentGot", [this](const engine::Variant&) { OnMailAttachmentGot(); });
    ExposeOperation("InitLocalizationLabels", [this](const engine::Variant&) { localization.Apply(); });
}

void MailWrapper::ReadProps(const engine::PropertyBag& p) {
    localization.Read(p);
    mailGrid = p.Get<engine::UIGrid>("mailGrid");
    // The present value is handed in as the fallback, so the path set in the header stands when
    // the template gives none.
    mailItemPrefab = p.GetString("mailItemPrefab", mailItemPrefab);
    nomail = p.GetObject("nomail");
    mailDetailGroup = p.GetObject("mailDetailGroup");
    lb_mailDetail_Titile = p.Get<engine::UILabel>("lb_mailDetail_Titile");
    lb_mailDetail_From = p.Get<engine::UILabel>("lb_mailDetail_From");
    lb_mailDetail_Content = p.Get<engine::UILabel>("lb_mailDetail_Content");
    attachmentPrefab = p.GetString("attachmentPrefab", attachmentPrefab);
    attachmentGrid = p.Get<engine::UIGrid>("attachmentGrid");
    sp_mailDetail_bg = p.Get<engine::UISprite>("sp_mailDetail_bg");
    mailDetail_getAttachment = p.GetObject("mailDetail_getAttachment");
    lb_mailDetail_getAttachment = p.Get<engine::UILabel>("lb_mailDetail_getAttachment");
    sp_mailDetail_getAttachment = p.Get<engine::UISprite>("sp_mailDetail_getAttachment");
    bc_mailDetail_getAttachment = p.Get<engine::BoxCollider>("bc_mailDetail_getAttachment");
}

void MailWrapper::Start() { localization.Apply(); }

void MailWrapper::InitMailUI() {
    engine::UIGrid* grid = mailGrid.Get();
    GridEntries::Clear(grid);
    auto user = UserLookup::Current();
    size_t n = 0;
    if (user)
        for (const auto& m : user->allMails) {
            if (!m) continue;
            // Counts mails, not rows made: three entries with one null give 2, and the empty-box
            // marker stays off even if a row could not be created. Without a user the count is 0
            // and the marker shows.
            ++n;
            if (engine::GameObject* go = GridEntries::Add(grid, mailItemPrefab))
                if (auto* item = go->GetComponent<MailItem>()) item->Init(m);
        }
    if (engine::GameObject* e = nomail.Get()) e->SetActive(n == 0);
    GridEntries::Done(grid);
}

void MailWrapper::ShowMailContent(const std::shared_ptr<MailData>& mail) {
    currentMail = mail;
    if (!mail) return;
    if (engine::GameObject* g = mailDetailGroup.Get()) g->SetActive(true);
    if (engine::UILabel* t = lb_mailDetail_Titile.Get()) t->SetText(mail->Title());
    if (engine::UILabel* c = lb_mailDetail_Content.Get()) c->SetText(mail->Content());
    const bool withAttachments = mail->attachments.Count() > 0;
    if (engine::GameObject* b = mailDetail_getAttachment.Get()) b->SetActive(withAttachments);
    // The panel is 100 units taller when it must hold the attachments and the take button.
    if (engine::UISprite* bg = sp_mailDetail_bg.Get()) bg->SetHeight(withAttachments ? 520 : 420);
    // The panel is reused for every mail, so the button is set for untaken mails too; otherwise it
    // would keep the grey, disabled look of a taken one opened before.
    if (withAttachments) SetTaken(mail->status == 2);
    engine::UIGrid* grid = attachmentGrid.Get();
    // Cleared even when this mail has no attachments, so those of the last mail do not remain.
    GridEntries::Clear(grid);
    for (const auto& r : mail->attachments)
        if (engine::GameObject* go = r ? GridEntries::Add(grid, attachmentPrefab) : nullptr)
            if (auto* item = go->GetComponent<UnlockItem>()) item->InitRewardItem(*r);
    GridEntries::Done(grid);
}

void MailWrapper::HideMailContent() {
    currentMail.reset();
    if (engine::GameObject* g = mailDetailGroup.Get()) g->SetActive(false);
}

// Takes no mail id: MailFrame makes this call only when the reply belongs to the mail on display.
void MailWrapper::OnMailAttachmentGot() { SetTaken(true); }

void MailWrapper::SetTaken(bool taken) {
    if (engine::UISprite* s = sp_mailDetail_getAttachment.Get())
        s->color = taken ? engine::Color(0.6f, 0.6f, 0.6f, 1.0f) : engine::Color(0.29f, 0.4f, 0.88f, 1.0f);
    if (engine::UILabel* l = lb_mailDetail_getAttachment.Get())
        l->SetText(StringResMgr::Current().GetMutiText(taken ? "hintAlreadyGot" : "get"));
    // The collider goes off with the colour change, so a greyed button no longer receives clicks.
    if (engine::BoxCollider* bc = bc_mailDetail_getAttachment.Get()) bc->SetEnabled(!taken);
}
