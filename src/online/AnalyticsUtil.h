#pragma once
// The analytics wrapper: events with properties and user properties. The
// service behind it is a recorder (EventRecorder) on the desktop.
#include "online/EventRecorder.h"

#include <string>

class AnalyticsUtil {
public:
    using Value = EventRecorder::Value;
    using Props = EventRecorder::Props;

    static void Start() { started = true; }
    static bool IsStarted() { return started; }

    static void Track(const std::string& eventName);
    static void Track(const std::string& eventName, Props properties);
    static void Track(const std::string& eventName, const std::string& property, Value value);
    static void UserSet(const std::string& property, Value value);
    static void UserSetOnce(const std::string& property, Value value);
    static void UserAdd(const std::string& property, double value);

    static inline bool started = false;
};
