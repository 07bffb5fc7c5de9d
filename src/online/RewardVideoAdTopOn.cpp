/*
 * Routes advert events to the listener registered under the advert's id. LoadRewardVideoAd must
 * register it first; the later loaded, rewarded, closed and failed events look it up by the same
 * id. When a close or a failure finds no one to tell, the advert manager is told instead, so the
 * advert in progress still ends.
 */
#include "online/RewardVideoAdTopOn.h"

#include "online/AdMediationMgr.h"

#include "engine/core/OwnedField.h"
#include "engine/core/Log.h"

namespace {
// The current engine's listeners, by advert id.
constexpr engine::OwnedValue<struct RewardListenersTag, RewardVideoAdTopOn::Listeners> kListeners{};

AdsMgr::RewardVideoAdListener* Listener(const std::string& id) {
    const RewardVideoAdTopOn::Listeners* all = kListeners.find();
    if (!all) return nullptr;
    auto it = all->find(id);
    return it == all->end() ? nullptr : it->second.get();
}
}  // namespace

RewardVideoAdTopOn::Listeners* RewardVideoAdTopOn::listeners() { return kListeners.slot(); }

void RewardVideoAdTopOn::ForgetListeners() {
    if (Listeners* all = kListeners.find()) all->clear();
}

void RewardVideoAdTopOn::LoadRewardVideoAd(std::shared_ptr<AdsMgr::RewardVideoAdListener> listener) {
    Listeners* all = listeners();
    // Without a listener or a current engine nothing is registered.
    if (!listener || !all) return;
    auto& slot = (*all)[listener->id];
    // The id is read as the key before this move; afterwards `listener` is empty, so the call
    // below must go through `slot`.
    slot = std::move(listener);
    if (AdMediationMgr::Instance()->isRewardedVideoAvailable()) slot->OnRewardVideoAdLoad();
}

bool RewardVideoAdTopOn::ShowRewardVideoAd(const std::string& id, const std::string& /*scenario*/) {
    return AdMediationMgr::Instance()->ShowRewardAds(id);
}

void RewardVideoAdTopOn::whenJavaAdLoaded(const std::string& id) {
    if (auto* l = Listener(id)) l->OnRewardVideoAdLoad();
    else engine::Log::Info("@找不到listener，当广告加载完成时。id={}", id);
}

void RewardVideoAdTopOn::onRewardedVideoAdClosed(const std::string& id) {
    engine::Log::Info("@激励视频观看完成{}", id);
    auto* l = Listener(id);
    // A listener without a `videolistener` counts as none, here and in the two handlers below.
    if (l && l->videolistener) {
        l->videolistener->OnAdClose();
        return;
    }
    engine::Log::Info("@找不到listener，当广告播放完成时。id={}", id);
    // Nobody to grant: the advert in progress ends, so its flag cannot eat a later reward.
    if (AdsMgr::instance && AdsMgr::instance->bShouldCancelReward) AdsMgr::instance->OnRewardAdShowFailed(false);
}

void RewardVideoAdTopOn::onRewardedVideoDidRewardSucess(const std::string& id) {
    engine::Log::Info("@激励视频可以给奖励{}", id);
    auto* l = Listener(id);
    if (l && l->videolistener) l->videolistener->OnVideoComplete();
}

void RewardVideoAdTopOn::onRewardedVideoAdFailed(const std::string& id) {
    auto* l = Listener(id);
    // The fallback ends the show through the manager when no listener can take the error.
    if (l && l->videolistener) l->videolistener->OnVideoError();
    else if (AdsMgr::instance) AdsMgr::instance->OnRewardAdShowFailed();
}
