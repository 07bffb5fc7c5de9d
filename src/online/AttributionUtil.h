#pragma once
// The install-attribution wrapper. Events go to the attribution sink with the platform side.
#include <string>
#include <vector>

class AttributionUtil {
public:
    static void Connect();
    static void SendEvent(const std::string& name);
    static void SendEvent(const std::string& name, const std::string& value);
    // A store purchase. The receipt and its signature go to the service only: never to the log or the events file.
    static void Transaction(const std::string& productId, const std::string& currencyCode, int quantity, double unitPrice,
                            const std::string& transactionId, const std::string& receipt, const std::string& signature);
    // The pause notice: on resume it reconnects.
    static void OnPause(bool paused);

    static bool IsConnected() { return connected; }
    // What was sent this run, in order ("name" or "name=value").
    static const std::vector<std::string>& Sent() { return sent; }
    static void Reset() { connected = false; sent.clear(); }

private:
    static inline bool connected = false;
    static inline std::vector<std::string> sent;
};
