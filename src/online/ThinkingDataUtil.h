#pragma once
// The analytics wrapper: events with properties, user properties and the super
// properties that travel with every later event. On the desktop the service is
// the recorder (EventRecorder), one line per call in the data folder's events file.
#include "online/EventRecorder.h"

#include <string>
#include <utility>
#include <vector>

class ThinkingDataUtil {
public:
    using Value = EventRecorder::Value;
    using Props = EventRecorder::Props;
    // Events with text properties, kept for the tests of the rules that send them.
    using StringProps = std::vector<std::pair<std::string, std::string>>;
    struct Event {
        std::string name;
        StringProps props;
    };

    // The service's state (its settings, the app id and the receiver's address, whether
    // it started, the super properties, the events kept for tests) is the current engine's
    // run's: with no engine current it reads as not started with nothing kept, and a call
    // keeps nothing.
    static const std::string& appId();
    static const std::string& serverUrl();

    // Configures and starts the service (normal mode, the device's zone, logging
    // on) with the automatic events of app start, end and install (mask 35).
    static void init();
    static bool IsStarted();
    // The automatic session events: the app left for the background or came back, and its end.
    static void OnAppBackground(bool background);
    static void OnAppEnd();
    // The device's install event went out (the settings store keeps it across runs).
    static constexpr const char* kInstalledKey = "ta_app_installed";
    static void SetAccountID(const std::string& account);
    // The super properties from the player data: company, currencies, staff.
    static void SetSuperProperties();
    static const Props& SuperProperties();

    static void Track(const std::string& eventName);
    static void Track(const std::string& eventName, Props properties);
    static void Track(const std::string& eventName, const std::string& property, Value value);
    static void UserSet(const std::string& property, Value value);
    static void UserSet(Props userData);
    static void UserSet();
    static void UserSetOnce(const std::string& property, Value value);
    static void UserAdd(const std::string& property, double value);

    static void LogEvent(const std::string& name, StringProps props);
    static const std::vector<Event>& Events();
    static void ClearEvents();

    // Mask of the automatic events: app start 1, app end 2, app install 32.
    static constexpr int kAutoTrackMask = 35;
};
