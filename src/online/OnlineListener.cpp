#include "online/OnlineListener.h"

namespace {
class NobodyListens final : public OnlineListener {
public:
    void LoginFailed() override {}
    void ThirdPartyLoginSucceeded() override {}
    void NoticesArrived(std::vector<NoticeData>) override {}
    void LoggedOut() override {}
    void QuickBindSucceeded() override {}
    void GuestBound() override {}
    void BindingChannelIdentified(const std::string&) override {}
    void CloudSaveDone() override {}
    void GiftCodeUsed(int32_t) override {}
    void GiftCodeRefused() override {}
    void RealNameSubmitted(int) override {}
    void MailListArrived() override {}
    void MailAttachmentGot(int32_t) override {}
    void MailDeleted() override {}
    void MailRead() override {}
    void ManaBought() override {}
    void CommercialsArrived() override {}
    int32_t CrewToBuy() override { return 0; }
    void PurchaseGrantStarts() override {}
    void TicketBought(int32_t, int32_t) override {}
    void TimeLimitPackChanged() override {}
    void PurchaseGranted() override {}
    void AdvertGranted(const std::string&) override {}
};

// A root of the process, like the application that installs it.
std::unique_ptr<OnlineListener>& Installed() {
    static std::unique_ptr<OnlineListener> listener;
    return listener;
}
}  // namespace

OnlineListener& OnlineListener::Get() {
    static NobodyListens nobody;
    OnlineListener* l = Installed().get();
    return l ? *l : nobody;
}

void OnlineListener::Install(std::unique_ptr<OnlineListener> listener) { Installed() = std::move(listener); }
