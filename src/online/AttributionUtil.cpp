#include "online/AttributionUtil.h"

void AttributionUtil::Connect() { connected = true; }
void AttributionUtil::SendEvent(const std::string& name) { sent.push_back(name); }
void AttributionUtil::SendEvent(const std::string& name, const std::string& value) { sent.push_back(name + "=" + value); }
void AttributionUtil::OnPause(bool paused) {
    if (!paused) connected = true;
}
