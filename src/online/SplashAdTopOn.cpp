#include "online/SplashAdTopOn.h"

#include "online/JavaBridge.h"

#include "engine/core/Log.h"

void SplashAdTopOn::LoadSplashAd(std::shared_ptr<AdsMgr::SplashADListener> listener) {
    if (!listener) return;
    JavaBridge::Send("loadSplashAd", {{"id", listener->id}});
    listeners[listener->id] = std::move(listener);
}

void SplashAdTopOn::ShowSplashAd(const std::string& id) { JavaBridge::Send("showSplashAd", {{"id", id}}); }

void SplashAdTopOn::whenJavaAdLoaded(const std::string& id) {
    if (auto it = listeners.find(id); it != listeners.end()) it->second->OnSplashADLoad();
}

void SplashAdTopOn::whenJavaAdLoadFailed(const std::string& id) {
    if (auto it = listeners.find(id); it != listeners.end()) it->second->OnSplashADLoadFailed();
}

void SplashAdTopOn::onRewardedVideoAdClosed(const std::string& id) { engine::Log::Info("splash advert {} closed", id); }
