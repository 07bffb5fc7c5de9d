/*
 * Turns analytics calls into "analytics" events for EventRecorder, which strips secret properties
 * before keeping them; the kind tells tracked events from changes to user properties.
 */
#include "online/AnalyticsUtil.h"

void AnalyticsUtil::Track(const std::string& eventName) { EventRecorder::Record("analytics", "track", eventName, {}); }

void AnalyticsUtil::Track(const std::string& eventName, Props properties) {
    EventRecorder::Record("analytics", "track", eventName, std::move(properties));
}

void AnalyticsUtil::Track(const std::string& eventName, const std::string& property, Value value) {
    EventRecorder::Record("analytics", "track", eventName, {{property, std::move(value)}});
}

// The property's name serves both as the event name and as the sole key, so
// EventRecorder::Last(property) can find the change.
void AnalyticsUtil::UserSet(const std::string& property, Value value) {
    EventRecorder::Record("analytics", "user_set", property, {{property, std::move(value)}});
}

void AnalyticsUtil::UserSetOnce(const std::string& property, Value value) {
    EventRecorder::Record("analytics", "user_set_once", property, {{property, std::move(value)}});
}

// Records the increment, not a total: adding 5 and then 3 leaves two events.
void AnalyticsUtil::UserAdd(const std::string& property, double value) {
    EventRecorder::Record("analytics", "user_add", property, {{property, value}});
}
