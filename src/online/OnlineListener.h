#pragma once
// What the online services tell the screens: server replies, granted adverts, finished
// purchases. The screens sit above online, so online speaks to them through this listener,
// which the application installs at start; with none installed nobody is told.
#include "engine/core/InstalledListener.h"
#include "model/NoticeData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OnlineListener : public engine::InstalledListener<OnlineListener> {
public:
    virtual ~OnlineListener() = default;

    // Login and the account.
    virtual void LoginFailed() {}
    virtual void ThirdPartyLoginSucceeded() {}
    virtual void NoticesArrived(std::vector<NoticeData> notices) {}
    virtual void LoggedOut() {}
    virtual void QuickBindSucceeded() {}
    virtual void GuestBound() {}
    // The identity a channel gave while the guest account is being bound to it.
    virtual void BindingChannelIdentified(const std::string& identifier) {}
    virtual void CloudSaveDone() {}
    virtual void GiftCodeUsed(int32_t diamonds) {}
    virtual void GiftCodeRefused() {}
    virtual void RealNameSubmitted(int result) {}

    // Mail: the list came (refresh what shows it), and one mail's change was accepted.
    virtual void MailListArrived() {}
    virtual void MailAttachmentGot(int32_t mailId) {}
    virtual void MailDeleted() {}
    virtual void MailRead() {}

    // The store and adverts.
    virtual void ManaBought() {}
    virtual void CommercialsArrived() {}
    // The crew member the shop's recruit offer is buying, 0 for none.
    virtual int32_t CrewToBuy() { return 0; }
    virtual void PurchaseGrantStarts() {}
    virtual void TicketBought(int32_t count, int32_t itemId) {}
    virtual void TimeLimitPackChanged() {}
    virtual void PurchaseGranted() {}
    // The screens' part of a rewarded advert's grant, after the company's own.
    virtual void AdvertGranted(const std::string& placement) {}
};
