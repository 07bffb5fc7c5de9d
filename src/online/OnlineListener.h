#pragma once
// What the online services tell the screens: server replies, granted adverts, finished
// purchases. The screens sit above online, so online speaks to them through this listener,
// which the application installs at start; with none installed nothing is told.
#include "model/NoticeData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OnlineListener {
public:
    virtual ~OnlineListener() = default;

    // The listener in place, or one that tells nobody.
    static OnlineListener& Get();
    static void Install(std::unique_ptr<OnlineListener> listener);

    // Login and the account.
    virtual void LoginFailed() = 0;
    virtual void ThirdPartyLoginSucceeded() = 0;
    virtual void NoticesArrived(std::vector<NoticeData> notices) = 0;
    virtual void LoggedOut() = 0;
    virtual void QuickBindSucceeded() = 0;
    virtual void GuestBound() = 0;
    // The identity a channel gave while the guest account is being bound to it.
    virtual void BindingChannelIdentified(const std::string& identifier) = 0;
    virtual void CloudSaveDone() = 0;
    virtual void GiftCodeUsed(int32_t diamonds) = 0;
    virtual void GiftCodeRefused() = 0;
    virtual void RealNameSubmitted(int result) = 0;

    // Mail: the list came (refresh what shows it), and one mail's change was accepted.
    virtual void MailListArrived() = 0;
    virtual void MailAttachmentGot(int32_t mailId) = 0;
    virtual void MailDeleted() = 0;
    virtual void MailRead() = 0;

    // The store and adverts.
    virtual void ManaBought() = 0;
    virtual void CommercialsArrived() = 0;
    // The crew member the shop's recruit offer is buying, 0 for none.
    virtual int32_t CrewToBuy() = 0;
    virtual void PurchaseGrantStarts() = 0;
    virtual void TicketBought(int32_t count, int32_t itemId) = 0;
    virtual void TimeLimitPackChanged() = 0;
    virtual void PurchaseGranted() = 0;
    // The screens' part of a rewarded advert's grant, after the company's own.
    virtual void AdvertGranted(const std::string& placement) = 0;
};
