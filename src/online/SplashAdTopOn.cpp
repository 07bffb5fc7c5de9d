#include "online/SplashAdTopOn.h"

#include "online/JavaBridge.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {
struct SplashListeners {
    SplashAdTopOn::Listeners all;
};
SplashListeners* Found() {
    const engine::Engine* e = engine::Engine::Current();
    return e ? e->FindOwned<SplashListeners>() : nullptr;
}
AdsMgr::SplashADListener* Listener(const std::string& id) {
    SplashListeners* l = Found();
    if (!l) return nullptr;
    auto it = l->all.find(id);
    return it == l->all.end() ? nullptr : it->second.get();
}
}  // namespace

SplashAdTopOn::Listeners* SplashAdTopOn::listeners() {
    SplashListeners* l = engine::Engine::CurrentOwned<SplashListeners>();
    return l ? &l->all : nullptr;
}

void SplashAdTopOn::ForgetListeners() {
    if (SplashListeners* l = Found()) l->all.clear();
}

void SplashAdTopOn::LoadSplashAd(std::shared_ptr<AdsMgr::SplashADListener> listener) {
    if (!listener) return;
    JavaBridge::Send("loadSplashAd", {{"id", listener->id}});
    if (Listeners* all = listeners()) (*all)[listener->id] = std::move(listener);
}

void SplashAdTopOn::ShowSplashAd(const std::string& id) { JavaBridge::Send("showSplashAd", {{"id", id}}); }

void SplashAdTopOn::whenJavaAdLoaded(const std::string& id) {
    if (auto* l = Listener(id)) l->OnSplashADLoad();
}

void SplashAdTopOn::whenJavaAdLoadFailed(const std::string& id) {
    if (auto* l = Listener(id)) l->OnSplashADLoadFailed();
}

void SplashAdTopOn::onRewardedVideoAdClosed(const std::string& id) { engine::Log::Info("splash advert {} closed", id); }
