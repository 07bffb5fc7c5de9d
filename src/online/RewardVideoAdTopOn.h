#pragma once
// The rewarded-advert shim between the advert manager and the mediation glue:
// the listener of each network placement id, and the advert events of the
// glue and of the bridge messages, handed to that listener.
#include "online/AdsMgr.h"

#include <map>
#include <memory>
#include <string>

class RewardVideoAdTopOn {
public:
    // Registers the listener under its id (replacing an earlier one); reports it loaded at once
    // when the network has an advert ready.
    static void LoadRewardVideoAd(std::shared_ptr<AdsMgr::RewardVideoAdListener> listener);
    // False when the network has no advert to show.
    static bool ShowRewardVideoAd(const std::string& id, const std::string& scenario);
    static void whenJavaAdLoaded(const std::string& id);
    static void onRewardedVideoAdClosed(const std::string& id);
    static void onRewardedVideoDidRewardSucess(const std::string& id);
    // The advert of `id` could not be displayed.
    static void onRewardedVideoAdFailed(const std::string& id);

    // The listener of each id, kept by the current engine (made on first use); null with
    // no engine current.
    using Listeners = std::map<std::string, std::shared_ptr<AdsMgr::RewardVideoAdListener>>;
    static Listeners* listeners();
    // Drops the current engine's listeners, if it has any.
    static void ForgetListeners();
};
