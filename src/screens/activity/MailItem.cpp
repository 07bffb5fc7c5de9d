/*
 * Draws one row of the mail list and opens its mail on a click. The row shares the MailData record
 * with the user's list, so a read mark set here is seen by the next rebuild.
 */
#include "screens/activity/MailItem.h"

#include "app/App.h"
#include "app/Clock.h"
#include "model/MailData.h"
#include "screens/activity/MailFrame.h"
#include "online/HttpSender.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <fmt/format.h>

MailItem::MailItem() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
}

void MailItem::ReadProps(const engine::PropertyBag& p) {
    localization.Read(p);
    lb_title = p.Get<engine::UILabel>("lb_title");
    sp_icon = p.Get<engine::UISprite>("sp_icon");
    lb_startDate = p.Get<engine::UILabel>("lb_startDate");
    lb_dayzLeft = p.Get<engine::UILabel>("lb_dayzLeft");
}

void MailItem::Init(const std::shared_ptr<MailData>& mail) {
    localization.Apply();
    data = mail;
    if (!mail) return;
    const engine::DateTime& c = mail->timeCreated;
    if (engine::UILabel* d = lb_startDate.Get()) d->SetText(fmt::format("{}/{}/{}", c.Month(), c.Day(), c.Year()));
    if (engine::UILabel* t = lb_title.Get()) {
        t->SetText(mail->Title());
        t->color = mail->hasRead ? engine::Color(0.75f, 0.75f, 0.75f, 1.0f) : engine::Color::White();
    }
    Clock* clock = App::Instance() ? App::TimeClock() : nullptr;
    // The application's clock is preferred; the system time serves only when there is none.
    const engine::DateTime now = clock ? clock->Now() : engine::DateTime::Now();
    if (engine::UILabel* l = lb_dayzLeft.Get())
        l->SetText(LocalizationLabels::Format("mailOutdate", std::to_string((mail->timeEnd - now).Days())));
    engine::UISprite* icon = sp_icon.Get();
    if (!icon) return;
    // Without attachments the icon follows the read mark; with them it follows the status, where 2
    // is an open box and 1 a closed one. Another status keeps the sprite as it was.
    if (mail->attachments.Count() == 0) icon->spriteName = mail->hasRead ? "mailRead" : "mail";
    else if (mail->status == 2) icon->spriteName = "giftboxOpen";
    else if (mail->status == 1) icon->spriteName = "giftboxClose";
}

void MailItem::OnClick() {
    if (!data) return;
    // Tested before the mark is set, so the server is told of the first click only.
    if (!data->hasRead) HttpSender::ReadMail(data->mailId);
    data->hasRead = true;
    if (MailFrame::Instance) MailFrame::Instance->ShowMailContent(data);
}
