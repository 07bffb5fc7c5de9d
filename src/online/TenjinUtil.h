#pragma once
// The install-attribution wrapper: named events, events with a value, and
// purchase transactions. On the desktop the service is the recorder
// (EventRecorder) beside the platform side.
#include <string>
#include <vector>

class TenjinUtil {
public:
    static inline const std::string event_install = "install";
    static inline const std::string event_purchase = "purchase";

    static void TenjinConnect();
    // The pause notice: on resume it connects again; a pause changes nothing.
    static void OnApplicationPause(bool paused);
    static void SendEvent(const std::string& eventName);
    // Always declares Google Play as the store.
    static void sendEvent(const std::string& eventName, const std::string& value);
    // The receipt and signature prove a purchase; they are not written with the event.
    static void Transaction(const std::string& productId, const std::string& currencyCode, int32_t quantity,
                            double unitPrice, const std::string& transactionId, const std::string& receipt,
                            const std::string& signature);

    // The service's state is the current engine's run's: with no engine current it
    // reads as never connected with nothing sent, and a call keeps nothing.
    static bool IsConnected();
    static int Connections();
    // What was sent this run, in order ("name" or "name=value").
    static const std::vector<std::string>& Sent();
    static void Reset();

    // The former names of the operations, kept while their callers move.
    static void Connect() { TenjinConnect(); }
    static void SendEvent(const std::string& eventName, const std::string& value) { sendEvent(eventName, value); }
    static void OnPause(bool paused) { OnApplicationPause(paused); }
};
