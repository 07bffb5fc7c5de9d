#pragma once
// The splash-advert shim; nothing starts the splash path.
#include "online/AdsMgr.h"

#include <map>
#include <memory>
#include <string>

class SplashAdTopOn {
public:
    static void LoadSplashAd(std::shared_ptr<AdsMgr::SplashADListener> listener);
    static void ShowSplashAd(const std::string& id);
    static void whenJavaAdLoaded(const std::string& id);
    static void whenJavaAdLoadFailed(const std::string& id);
    static void onRewardedVideoAdClosed(const std::string& id);

    // The listener of each id, kept by the current engine (made on first use); null with
    // no engine current.
    using Listeners = std::map<std::string, std::shared_ptr<AdsMgr::SplashADListener>>;
    static Listeners* listeners();
    // Drops the current engine's listeners, if it has any.
    static void ForgetListeners();
};
