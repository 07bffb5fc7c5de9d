#pragma once
// The Android side of the app, on a desktop. It receives the bridge's
// commands (a function name and a map of texts) and answers with the JSON
// messages a phone would send, on later frames, by calling the operation
// "javaCallGame" of the scene object that carries the bridge. Every command
// and message is logged. This desktop phone has no Google, QQ, TapTap or
// store's account app: those channels answer as such a phone does, with
// nothing. Its store (StoreSide) answers price queries and purchases.
#include "platform/StoreSide.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace platform {

class AndroidSide {
public:
    // The package of the app's Android bridge class.
    static constexpr const char* kPackage = "com.zelquan.main";
    // The scene object whose "javaCallGame" receives the messages.
    static constexpr const char* kReceiverObject = "JavaBridge";
    static constexpr const char* kReceiverOperation = "javaCallGame";

    static AndroidSide& Shared();

    // The bridge class's static entry.
    void CallStatic(const std::string& function, const std::map<std::string, std::string>& map);

    // Delivers the messages queued before frame `frame`; call once per frame.
    void Deliver(int64_t frame);
    // Lets `seconds` of engine time pass on the phone (pending purchases).
    void Step(float seconds);
    StoreSide& Store() { return store_; }
    // A message as the log may show it: purchase records, signatures and tokens left out.
    static std::string LogText(const std::string& message);
    // Queues a message for the frame after `frame` (the platform's own events, tests).
    void Post(const std::string& message, int64_t frame);

    // An Android view intent for `uri`, limited to the app `package`; this phone has no store app,
    // so it is logged and remembered.
    void StartViewIntent(const std::string& uri, const std::string& package);
    const std::vector<std::string>& Intents() const { return intents_; }

    size_t Pending() const { return queue_.size(); }
    // Every command received, as "function" (tests and the run report).
    const std::vector<std::string>& Commands() const { return commands_; }
    void Reset();

private:
    struct Message {
        int64_t frame = 0;
        std::string text;
    };
    void Answer(const std::string& function, const std::map<std::string, std::string>& map);
    void Reply(const std::string& message);

    StoreSide store_;
    std::deque<Message> queue_;
    std::vector<std::string> commands_;
    std::vector<std::string> intents_;
    int64_t currentFrame_ = 0;
};

}  // namespace platform
