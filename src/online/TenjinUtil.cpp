#include "online/TenjinUtil.h"

#include "engine/core/Config.h"
#include "engine/core/Log.h"
#include "online/EventRecorder.h"

void TenjinUtil::TenjinConnect() {
    tenjinKey = engine::Config::Current().Get(engine::Config::AttributionAppId);
    connected = true;
    ++connections;
    EventRecorder::Record("attribution", "connect", "connect", {});
}

void TenjinUtil::OnApplicationPause(bool paused) {
    if (!paused) TenjinConnect();
}

void TenjinUtil::SendEvent(const std::string& eventName) {
    sent.push_back(eventName);
    EventRecorder::Record("attribution", "event", eventName, {});
}

void TenjinUtil::sendEvent(const std::string& eventName, const std::string& value) {
    engine::Log::Info("attribution event {} = {}", eventName, value);
    sent.push_back(eventName + "=" + value);
    EventRecorder::Record("attribution", "event_value", eventName,
                          {{"value", value}, {"store", std::string("googleplay")}});
}

void TenjinUtil::Transaction(const std::string& productId, const std::string& currencyCode, int32_t quantity,
                             double unitPrice, const std::string& /*transactionId*/, const std::string& /*receipt*/,
                             const std::string& /*signature*/) {
    engine::Log::Info("attribution transaction {} x{} at {} {}", productId, quantity, unitPrice, currencyCode);
    sent.push_back("transaction:" + productId);
    // The transaction id is always passed on as none.
    EventRecorder::Record("attribution", "transaction", productId,
                          {{"currency", currencyCode}, {"quantity", int64_t{quantity}}, {"price", unitPrice}});
}
