/*
 * Lets the shared UI services reach adverts, analytics and attribution without depending on the
 * online managers. Each call is forwarded at once and the object keeps no state, so separately
 * made ones behave alike.
 */
#include "online/OnlineGuiServices.h"

#include "online/AdMediationMgr.h"
#include "online/AdsMgr.h"
#include "online/AnalyticsUtil.h"
#include "online/AttributionUtil.h"

namespace {
class OnlineGuiServices final : public GuiOnlineServices {
public:
    bool AdvertLoaded(const std::string& placement) override {
        // Before the advert manager exists the answer is false, not an error.
        return AdsMgr::instance && AdsMgr::instance->IsAdLoaded(placement);
    }
    void LoadRewardAdvert(const std::string& placement) override {
        if (AdsMgr::instance) AdsMgr::instance->TryLoadRewardAd(placement);
    }
    bool RewardedVideoAvailable() override {
        // The mediation manager gives the answer, but it is asked only once the advert manager
        // exists.
        return AdsMgr::instance && AdMediationMgr::Instance()->isRewardedVideoAvailable();
    }

    void AnalyticsUserSetOnce(const std::string& property, int32_t value) override {
        AnalyticsUtil::UserSetOnce(property, value);
    }
    void AnalyticsTrack(const std::string& eventName, const std::string& property, int32_t value) override {
        AnalyticsUtil::Track(eventName, property, value);
    }
    void AttributionEvent(const std::string& name, const std::string& value) override {
        AttributionUtil::SendEvent(name, value);
    }
};
}  // namespace

std::unique_ptr<GuiOnlineServices> MakeOnlineGuiServices() { return std::make_unique<OnlineGuiServices>(); }
