#include "online/AttributionUtil.h"

#include "engine/core/Log.h"
#include "online/EventRecorder.h"

void AttributionUtil::Connect() { connected = true; }

void AttributionUtil::SendEvent(const std::string& name) {
    sent.push_back(name);
    EventRecorder::Record("attribution", "event", name, {});
}

void AttributionUtil::SendEvent(const std::string& name, const std::string& value) {
    engine::Log::Info("attribution event {} = {}", name, value);
    sent.push_back(name + "=" + value);
    EventRecorder::Record("attribution", "event_value", name, {{"value", value}, {"store", std::string("googleplay")}});
}

void AttributionUtil::OnPause(bool paused) {
    if (!paused) connected = true;
}
