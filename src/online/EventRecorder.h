#pragma once
// What the analytics and attribution wrappers sent this run: kept in memory and
// appended as one JSON line per event to the data folder's events file, so
// tests and players can see every measurement that left the game. It is the
// one writer of that file; the platform side only logs the sink commands.
// The events kept in memory are the current engine's run's, so what one run or
// test recorded goes with its engine; with no engine current none is kept.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class EventRecorder {
public:
    // A list or object value, kept as its JSON text.
    struct Json {
        std::string text;
        bool operator==(const Json& o) const { return text == o.text; }
    };
    using Value = std::variant<bool, int64_t, double, std::string, Json>;
    using Props = std::vector<std::pair<std::string, Value>>;

    struct Event {
        std::string service;  // "analytics" or "attribution"
        std::string kind;  // "track", "user_set", "user_set_once", "user_add", "event", "event_value"
        std::string name;
        Props props;
    };

    static void Record(const std::string& service, const std::string& kind, const std::string& name, Props props);
    static const std::vector<Event>& Events();
    // Names of the recorded events of a service and kind, in order.
    static std::vector<std::string> Names(const std::string& service, const std::string& kind);
    // The last recorded event of that name, or null.
    static const Event* Last(const std::string& name);
    static void Reset();
    // Lines go to the events file once the application has chosen its data folder
    // (a setting of that folder).
    static void SetFileOutput(bool on);
    static std::string ToJsonLine(const Event& e);
    // Record also trims blanks from the end of property names.
    // Property names that never leave the game (session, signature, purchase proof):
    // Record drops them, and any value equal to the live session id.
    static bool IsSecretProperty(const std::string& name);
    // Property names whose values name the device or the account: kept in memory for the
    // game's own use, written to the events file as "(withheld)", as is any value that
    // holds a withheld one (below).
    static bool IsIdentityProperty(const std::string& name);
    static Event ForFile(const Event& e);
    // A value that names the player (an account id, a login id): from now on in this
    // run the events file writes any property holding it as "(withheld)", whatever its
    // name. The device id, the login credential and the session id always are.
    static void Withhold(const std::string& value);
};
