/*
 * Notes attribution events twice, as a short string in `sent` and as a structured record in
 * EventRecorder. Neither step checks `connected`, so events sent before Connect are kept too.
 */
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
    // The pair is flattened here only: "level" with "3" becomes "level=3", while the record keeps
    // them apart.
    sent.push_back(name + "=" + value);
    EventRecorder::Record("attribution", "event_value", name, {{"value", value}, {"store", std::string("googleplay")}});
}

void AttributionUtil::OnPause(bool paused) {
    if (!paused) connected = true;
}

// The transaction id, receipt and signature stay unnamed and unused, so they reach neither the log
// nor the record.
void AttributionUtil::Transaction(const std::string& productId, const std::string& currencyCode, int quantity,
                                  double unitPrice, const std::string& /*transactionId*/, const std::string& /*receipt*/,
                                  const std::string& /*signature*/) {
    engine::Log::Info("attribution transaction {} x{} at {} {}", productId, quantity, unitPrice, currencyCode);
    sent.push_back("transaction:" + productId);
    // The price is per unit: two at 4.99 record 4.99, not 9.98.
    EventRecorder::Record("attribution", "transaction", productId,
                          {{"currency", currencyCode}, {"quantity", static_cast<int64_t>(quantity)}, {"price", unitPrice}});
}
