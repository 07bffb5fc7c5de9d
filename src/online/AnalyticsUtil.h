#pragma once
// The analytics wrapper. Until the analytics sink exists, each event is kept in
// `Events()` so tests and the headless run can see what would have been sent.
#include <string>
#include <utility>
#include <vector>

class AnalyticsUtil {
public:
    using Props = std::vector<std::pair<std::string, std::string>>;
    struct Event {
        std::string name;
        Props props;
    };

    static void Start() { started = true; }
    static bool IsStarted() { return started; }
    static inline bool started = false;

    static void LogEvent(const std::string& name, Props props) { events().push_back({name, std::move(props)}); }
    static const std::vector<Event>& Events() { return events(); }
    static void ClearEvents() { events().clear(); }

private:
    static std::vector<Event>& events() {
        static std::vector<Event> e;
        return e;
    }
};
