/*
 * Writes attribution calls to EventRecorder and keeps a short text of each sent event in state
 * owned by the current engine. Writers create that state through Made, while readers use Found and
 * fall back to defaults, so a query does not create it. The recorder is called whether or not the
 * state could be kept.
 */
#include "online/TenjinUtil.h"

#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "online/EventRecorder.h"

namespace {
struct TenjinState {
    // Setting: the service's key.
    std::string tenjinKey;
    bool connected = false;
    int connections = 0;
    std::vector<std::string> sent;
};
TenjinState* Made() { return engine::Engine::CurrentOwned<TenjinState>(); }
const TenjinState* Found() { return engine::Engine::CurrentFound<TenjinState>(); }
// Takes the text by value so that it can be moved into the list; without an engine the text is
// dropped.
void Keep(std::string what) {
    if (TenjinState* s = Made()) s->sent.push_back(std::move(what));
}
}  // namespace

bool TenjinUtil::IsConnected() {
    const TenjinState* s = Found();
    return s && s->connected;
}

int TenjinUtil::Connections() {
    const TenjinState* s = Found();
    return s ? s->connections : 0;
}

const std::vector<std::string>& TenjinUtil::Sent() {
    // The result is a reference, so the empty fallback must be static to outlive the call.
    static const std::vector<std::string> kNone;
    const TenjinState* s = Found();
    return s ? s->sent : kNone;
}

void TenjinUtil::Reset() {
    // Assigning a fresh state clears the key, the flag, the count and the list together; where no
    // state exists there is nothing to reset.
    if (TenjinState* s = engine::Engine::CurrentFound<TenjinState>()) *s = TenjinState();
}

void TenjinUtil::TenjinConnect() {
    if (TenjinState* s = Made()) {
        s->tenjinKey = engine::Config::Current().Get(engine::Config::AttributionAppId);
        s->connected = true;
        // Counts calls, not distinct sessions: a first connect and one resume give 2.
        ++s->connections;
    }
    EventRecorder::Record("attribution", "connect", "connect", {});
}

void TenjinUtil::OnApplicationPause(bool paused) {
    if (!paused) TenjinConnect();
}

void TenjinUtil::SendEvent(const std::string& eventName) {
    Keep(eventName);
    EventRecorder::Record("attribution", "event", eventName, {});
}

void TenjinUtil::sendEvent(const std::string& eventName, const std::string& value) {
    engine::Log::Info("attribution event {} = {}", eventName, value);
    // The name and value are joined only in the kept list, as "level=3" for "level" and "3"; the
    // recorder gets them separately.
    Keep(eventName + "=" + value);
    EventRecorder::Record("attribution", "event_value", eventName,
                          {{"value", value}, {"store", std::string("googleplay")}});
}

void TenjinUtil::Transaction(const std::string& productId, const std::string& currencyCode, int32_t quantity,
                             double unitPrice, const std::string& /*transactionId*/, const std::string& /*receipt*/,
                             const std::string& /*signature*/) {
    engine::Log::Info("attribution transaction {} x{} at {} {}", productId, quantity, unitPrice, currencyCode);
    // The kept text holds just the product, so "gems" becomes "transaction:gems"; quantity, price
    // and currency go to the recorder alone.
    Keep("transaction:" + productId);
    // The transaction id is always passed on as none.
    EventRecorder::Record("attribution", "transaction", productId,
                          {{"currency", currencyCode}, {"quantity", int64_t{quantity}}, {"price", unitPrice}});
}
