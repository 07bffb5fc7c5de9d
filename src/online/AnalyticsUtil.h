#pragma once
// The analytics wrapper: events with properties and user properties. The
// service behind it is a recorder (EventRecorder) on the desktop.
#include "online/EventRecorder.h"

#include <string>
#include <utility>
#include <vector>

class AnalyticsUtil {
public:
    using Value = EventRecorder::Value;
    using Props = EventRecorder::Props;
    // Events with text properties, kept for the tests of the rules that send them.
    using StringProps = std::vector<std::pair<std::string, std::string>>;
    struct Event {
        std::string name;
        StringProps props;
    };

    static void Start() { started = true; }
    static bool IsStarted() { return started; }

    static void Track(const std::string& eventName);
    static void Track(const std::string& eventName, Props properties);
    static void Track(const std::string& eventName, const std::string& property, Value value);
    static void UserSet(const std::string& property, Value value);
    static void UserSetOnce(const std::string& property, Value value);
    static void UserAdd(const std::string& property, double value);

    static inline bool started = false;

    static void LogEvent(const std::string& name, StringProps props) {
        Props recorded;
        for (const auto& [k, v] : props) recorded.emplace_back(k, Value(v));
        EventRecorder::Record("analytics", "track", name, std::move(recorded));
        events().push_back({name, std::move(props)});
    }
    static const std::vector<Event>& Events() { return events(); }
    static void ClearEvents() { events().clear(); }

private:
    static std::vector<Event>& events() {
        static std::vector<Event> e;
        return e;
    }
};
