#pragma once
// The analytics and attribution events the rules send, where and when they send them.
// The game installs the set that passes them to the services; the defaults send nothing.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class AnalyticsHooks {
public:
    using Value = std::variant<bool, int64_t, double, std::string>;
    using Props = std::vector<std::pair<std::string, Value>>;
    using StringProps = std::vector<std::pair<std::string, std::string>>;
    virtual ~AnalyticsHooks() = default;

    virtual void Track(const std::string& eventName, const Props& properties) {}
    virtual void Track(const std::string& eventName, const std::string& property, const Value& value) {}
    virtual void UserSet(const std::string& property, const Value& value) {}
    // An event with text properties.
    virtual void LogEvent(const std::string& name, const StringProps& props) {}
    virtual void SendAttributionEvent(const std::string& name) {}
};
