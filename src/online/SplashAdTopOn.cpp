/*
 * Sends splash-advert requests to the Java side by advert id and routes its answers back to the
 * listener stored under that id. The stored pointers keep the listeners alive until
 * ForgetListeners drops them or a new load reuses the id.
 */
#include "online/SplashAdTopOn.h"

#include "online/JavaBridge.h"

#include "engine/core/OwnedField.h"
#include "engine/core/Log.h"

namespace {
// The current engine's listeners, by advert id.
constexpr engine::OwnedValue<struct SplashListenersTag, SplashAdTopOn::Listeners> kListeners{};

// The map keeps ownership, so the pointer is only borrowed. An unknown id gives null, and the
// callers then ignore the answer.
AdsMgr::SplashADListener* Listener(const std::string& id) {
    const SplashAdTopOn::Listeners* all = kListeners.find();
    if (!all) return nullptr;
    auto it = all->find(id);
    return it == all->end() ? nullptr : it->second.get();
}
}  // namespace

SplashAdTopOn::Listeners* SplashAdTopOn::listeners() { return kListeners.slot(); }

void SplashAdTopOn::ForgetListeners() {
    if (Listeners* all = kListeners.find()) all->clear();
}

void SplashAdTopOn::LoadSplashAd(std::shared_ptr<AdsMgr::SplashADListener> listener) {
    if (!listener) return;
    JavaBridge::Send("loadSplashAd", {{"id", listener->id}});
    // std::move is only a cast here, so listener->id is still readable when the key is built.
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
