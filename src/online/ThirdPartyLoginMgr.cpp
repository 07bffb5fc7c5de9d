/*
 * Runs login, guest binding and logout for one channel at a time. TryLogin either reuses the id
 * remembered for the channel or asks for authorisation, whose answer comes back through
 * OnQQLoginFinished. The binding flag, shared through the current engine, decides whether that
 * answer completes a login or attaches the identity to the guest account. OnlineListener hears the
 * login results, and OnlineStateListener carries out the screen changes of a logout.
 */
#include "online/ThirdPartyLoginMgr.h"
#include "online/OnlineStateListener.h"
#include "online/OnlineListener.h"

#include "app/App.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "gui/UIUtil.h"
#include "model/DataSysFact.h"
#include "online/TencentAuthMgr.h"
#include "online/HttpSender.h"

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/OwnedField.h"
#include "engine/core/Prefs.h"

#include <memory>

namespace {
constexpr engine::OwnedValue<struct GuestBindingTag, bool, false> kBindingChannel{};
}  // namespace

bool ThirdPartyLoginMgr::bBindingChannel() { return kBindingChannel; }

void ThirdPartyLoginMgr::SetBindingChannel(bool binding) { kBindingChannel = binding; }

ThirdPartyLoginMgr* ThirdPartyLoginMgr::GetInstance() {
    App* app = App::Instance();
    if (!app) return nullptr;
    // A reference to the App's own pointer, so the manager made below belongs to the App and goes
    // with it.
    std::unique_ptr<ThirdPartyLoginMgr>& mgr = app->thirdPartyLoginMgr;
    if (!mgr) {
        mgr = std::make_unique<ThirdPartyLoginMgr>();
        switch (engine::Device::Current().platform) {
            case engine::RuntimePlatform::Android: mgr->currentOS = static_cast<int>(LoginOS::android); break;
            case engine::RuntimePlatform::IPhonePlayer: mgr->currentOS = static_cast<int>(LoginOS::ios); break;
            default: mgr->currentOS = static_cast<int>(LoginOS::pc); break;
        }
        mgr->userId3rdParty.assign(1, '0');
    }
    return mgr.get();
}

// The channel number is appended directly: QQ, channel 2, gives "loginId42".
std::string ThirdPartyLoginMgr::LoginIdKey(int channel) { return "loginId4" + std::to_string(channel); }

std::string ThirdPartyLoginMgr::GetStoredId(int channel) {
    return engine::Prefs::Current().GetString(LoginIdKey(channel));
}

void ThirdPartyLoginMgr::SetStoredId(int channel, const std::string& id) {
    engine::Prefs::Current().SetString(LoginIdKey(channel), id);
}

std::string ThirdPartyLoginMgr::SaveFolder(int channel) {
    switch (static_cast<LoginChannel>(channel)) {
        case LoginChannel::guest: return "guest/";
        case LoginChannel::google: return "google/";
        case LoginChannel::qq: return "qq/";
        case LoginChannel::wx: return "wx/";
        case LoginChannel::appStore: return "appStore/";
        case LoginChannel::facebook: return "fb/";
        default: return "";
    }
}

// The guest id is read from the device each time, so it needs no stored entry and survives a
// logout.
std::string ThirdPartyLoginMgr::GetUID() const {
    if (currentChannel == static_cast<int>(LoginChannel::guest))
        return engine::Device::Current().deviceUniqueIdentifier;
    return GetStoredId(currentChannel);
}

void ThirdPartyLoginMgr::TryLogin(int channel) {
    currentChannel = channel;
    // A binding left waiting would make OnQQLoginFinished treat this login's identity as one for
    // the guest account.
    SetBindingChannel(false);
    const std::string stored = GetStoredId(channel);
    // Ids of five characters or fewer, the empty one included, count as not remembered: "12345"
    // asks for authorisation, "123456" logs in at once.
    if (stored.size() > 5) {
        userId3rdParty = stored;
        bLoginWithLocalInfo = true;
        TryQuickLogin();
        return;
    }
    UIUtil::ShowNetWorking("sys_networking");
    if (channel == static_cast<int>(LoginChannel::qq)) TencentAuthMgr::QQAuth();
}

void ThirdPartyLoginMgr::TryQuickLogin() {
    // Only these two channels report success straight from the remembered id; for the others this
    // call does nothing.
    if (currentChannel == static_cast<int>(LoginChannel::facebook) ||
        currentChannel == static_cast<int>(LoginChannel::qq))
        OnlineListener::Get().ThirdPartyLoginSucceeded();
}

void ThirdPartyLoginMgr::TryBindGuest(int channel) {
    // Only QQ has an authorisation that ends the busy overlay; for any other
    // channel the overlay would stay up with nothing to close it.
    if (channel != static_cast<int>(LoginChannel::qq)) {
        engine::Log::Warning("binding the guest account to channel {} is not offered", channel);
        return;
    }
    // The flag and the target channel must be in place before authorisation starts, since its
    // answer depends on both.
    SetBindingChannel(true);
    guestBindNewChannel = channel;
    UIUtil::ShowNetWorking("sys_networking");
    if (channel == static_cast<int>(LoginChannel::qq)) TencentAuthMgr::QQAuth();
}

void ThirdPartyLoginMgr::OnQQLoginFinished(int status, const std::string& param) {
    if (status == 1) {
        userId3rdParty = param;
        // While binding, the identity goes to the listener and then to the server request. It is
        // not stored as the channel's remembered id, and currentChannel stays unchanged.
        if (bBindingChannel()) {
            OnlineListener::Get().BindingChannelIdentified(param);
            HttpSender::BindGust(guestBindNewChannel, param);
            return;
        }
        // Remembering the id lets the next TryLogin on this channel skip authorisation, if it is
        // longer than five characters.
        SetStoredId(currentChannel, param);
        OnlineListener::Get().ThirdPartyLoginSucceeded();
        return;
    }
    // Status 2 is no network and 3 is canceled; other values, such as 0, show as an unknown error.
    // The stored id is left alone.
    UIUtil::ShowToast(status == 2 ? "no network" : status == 3 ? "canceled" : "unknown error");
    UIUtil::CloseNetWorking();
}

void ThirdPartyLoginMgr::OnLoginFailed() {
    UIUtil::CloseNetWorking();
    OnlineListener::Get().LoginFailed();
}

void ThirdPartyLoginMgr::TryLogout() {
    Game* game = App::Game();
    if (game && game->DataMgr()) DataSysFact::Clear(*game->DataMgr());
    // Noted once, because both releasing the active state and the final switch to login depend on
    // a state manager.
    const bool states = game && game->GameStateMgr();
    if (states) OnlineStateListener::Get().ReleaseActiveState();
    OnlineStateListener::Get().ClearAirportScene();
    if (App::Instance() && App::TimeClock()) App::TimeClock()->Shutdown();
    // Forgetting the id makes the next TryLogin on this channel authorise again. The guest has no
    // remembered id to clear.
    if (currentChannel != static_cast<int>(LoginChannel::guest)) SetStoredId(currentChannel, "");
    if (!states) return;
    OnlineStateListener::Get().SwitchToLogin();
}
