#pragma once
// What the shared UI services ask of the online services: the rewarded adverts' state and
// loads, and the events the newbie guide sends when a guide ends. Online sits above gui, so
// gui reaches it through this listener, which the application installs at start; with none
// installed no advert is loaded and nothing is sent.
#include "engine/core/InstalledListener.h"

#include <cstdint>
#include <string>

class GuiOnlineServices : public engine::InstalledListener<GuiOnlineServices> {
public:
    virtual ~GuiOnlineServices() = default;

    // Whether a placement's advert is loaded, while the advert service runs.
    virtual bool AdvertLoaded(const std::string& placement) { return false; }
    // Asks for a placement's rewarded advert to load, while the service runs.
    virtual void LoadRewardAdvert(const std::string& placement) {}
    // Whether the mediation has a rewarded video to show, while the service runs.
    virtual bool RewardedVideoAvailable() { return false; }

    // A guide's end: the analytics user property set once, an event, an attribution event.
    virtual void AnalyticsUserSetOnce(const std::string& property, int32_t value) {}
    virtual void AnalyticsTrack(const std::string& eventName, const std::string& property, int32_t value) {}
    virtual void AttributionEvent(const std::string& name, const std::string& value) {}
};
