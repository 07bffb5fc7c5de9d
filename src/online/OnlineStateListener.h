#pragma once
// What the online services ask of and tell the game states: the login's steps and save
// slots, the server's time, the mail list in the airport, a return to the login. The
// states sit above online, so online speaks to them through this listener, which the
// application installs at start; with none installed nobody is told and no state runs.
#include "engine/core/InstalledListener.h"
#include "model/SaveSlotInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OnlineStateListener : public engine::InstalledListener<OnlineStateListener> {
public:
    virtual ~OnlineStateListener() = default;

    // The running state's id (GameStateID), 0 for none.
    virtual int ActiveStateId() { return 0; }

    // To the login state, when it is registered.
    virtual void VersionChecked(const std::string& version, bool force) {}
    virtual void LoginSucceeded(const std::string& accountId) {}
    virtual void LoginProcessDone() {}
    virtual void SlotsListed(const std::vector<SaveSlotInfo>& slots) {}
    virtual void SlotSaveArrived(int32_t slot, const std::string& chunk) {}
    virtual void SlotCreated(int32_t slot, int32_t mana, int32_t coin) {}
    virtual void SlotDeleted(int32_t slot) {}
    virtual void SlotSelected(int32_t slot) {}
    // The platform's anti-addiction check passed, while the login runs.
    virtual void PlatformCheckPassed() {}

    // To the airport state: the server's time came during the login, the mail list while it runs.
    virtual void ServerTimeDuringLogin() {}
    virtual void MailListedInAirport() {}

    // A return to the login: the airport state or whatever runs lets go, then the loading
    // screen leads to a fresh login state.
    virtual void ReleaseAirport() {}
    virtual void ReleaseActiveState() {}
    // The airport scene's objects go, whatever state runs.
    virtual void ClearAirportScene() {}
    virtual void SwitchToLogin() {}
};
