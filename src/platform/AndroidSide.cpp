#include "platform/AndroidSide.h"

#include "engine/core/Device.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {
using Json = nlohmann::ordered_json;

// Commands carry account ids and purchase details: the log gets the field names only.
std::string FieldNames(const std::map<std::string, std::string>& map) {
    std::string out;
    for (const auto& [k, v] : map) out += (out.empty() ? "" : ", ") + k;
    return "(" + out + ")";
}

std::string Value(const std::map<std::string, std::string>& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? std::string() : it->second;
}
}  // namespace

AndroidSide& AndroidSide::Shared() { return engine::runtime.Get<AndroidSide>(engine::Runtime::Slot::AndroidSide); }

void AndroidSide::Reset() {
    store_.Reset();
    queue_.clear();
    commands_.clear();
    intents_.clear();
}

void AndroidSide::StartViewIntent(const std::string& uri, const std::string& package) {
    engine::Log::Info("bridge intent VIEW {} in {}: no such app on this phone", uri, package);
    intents_.push_back(uri);
}

void AndroidSide::CallStatic(const std::string& function, const std::map<std::string, std::string>& map) {
    engine::Log::Info("bridge command {} {}", function, FieldNames(map));
    commands_.push_back(function);
    currentFrame_ = engine::Time::frameCount;
    Answer(function, map);
}

void AndroidSide::Answer(const std::string& function, const std::map<std::string, std::string>& map) {
    if (function == "callFreeLogin") {
        // The guest's quick login passes; its platform identity is the device's id.
        const std::string id = engine::Device::Current().deviceUniqueIdentifier;
        Reply(Json{{"function", "onQuickGoogleLoginSuccess"}, {"gid", id}, {"uid", id}}.dump());
    } else if (function == "doAntiAddiction") {
        // The real-name check passes.
        Reply(Json{{"function", "onPassAntiAddiction"}, {"id", Value(map, "accountId")}}.dump());
    } else if (function == "callLogout") {
        Reply(Json{{"function", "onLogout"}}.dump());
    } else if (function == "fbEvt" || function == "fbLog" || function == "OnRewardedAdRevenuePaidEvent") {
        // The attribution sink: the game's own event recorder writes the events file, so
        // each event is written once; here the command is only logged (above).
    } else if (function == "callGoogleLogin" || function == "callBindUser" || function == "loginwopla") {
        // No Google account app and no TapTap app on this phone: the sign-in never starts.
        engine::Log::Info("bridge: {} not available on this device", function);
    } else if (function == "queryGoogleSKU") {
        store_.Query(map, [this](const std::string& m) { Reply(m); });
    } else if (function == "PurhaseWithJava") {
        store_.Purchase(map, [this](const std::string& m) { Reply(m); });
    } else if (function == "requestStoreRate") {
        // The rating flow of a phone without a store app: nothing opens.
        engine::Log::Info("bridge: no store app to rate the game in");
    } else if (function == "pleaseInitSDK" || function == "loadSplashAd" || function == "showSplashAd") {
        // Nothing comes back for these on this phone.
    } else {
        engine::Log::Warning("bridge: unknown command {}", function);
    }
}

void AndroidSide::Reply(const std::string& message) { queue_.push_back({currentFrame_, message}); }

void AndroidSide::Post(const std::string& message, int64_t frame) { queue_.push_back({frame, message}); }

void AndroidSide::Step(float seconds) {
    currentFrame_ = engine::Time::frameCount;
    store_.Update(seconds, [this](const std::string& m) { Reply(m); });
}

std::string AndroidSide::LogText(const std::string& message) {
    Json j = Json::parse(message, nullptr, false);
    if (!j.is_object())
        return std::string("(").append(std::to_string(message.size())).append(" bytes, not a JSON object)");
    // Purchase proofs and the ids that name the player's account.
    for (const char* secret : {"signature", "originalJson", "purchaseToken", "gid", "uid", "id", "accountId", "openId"})
        if (j.contains(secret)) j[secret] = "(withheld)";
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void AndroidSide::Deliver(int64_t frame) {
    // Messages queued while delivering wait for the next frame.
    size_t due = 0;
    while (due < queue_.size() && queue_[due].frame < frame) ++due;
    for (size_t i = 0; i < due && !queue_.empty(); ++i) {
        Message m = std::move(queue_.front());
        queue_.pop_front();
        engine::Log::Info("bridge message {}", LogText(m.text));
        engine::GameObject* receiver = engine::GameObject::FindInScene(kReceiverObject);
        if (!receiver || !receiver->SendMessage(kReceiverOperation, engine::Variant(m.text), true))
            engine::Log::Error("bridge: no receiver for the message {}", LogText(m.text));
    }
}

}  // namespace platform
