/*
 * Carries commands from the game to the platform side and JSON messages back. Send records a
 * command for the current engine, then hands it to the bridge instance, which passes it on only on
 * Android. In the other direction, Awake registers an operation that feeds received text to
 * javaCallGame, and Update drives the platform side. javaCallGame parses the text, checks the
 * fields the named function needs, and calls the purchase manager, the login, the advert shim or a
 * listener. A message whose required field is missing or of the wrong kind is dropped before any
 * of them is called.
 */
#include "online/JavaBridge.h"
#include "online/OnlineStateListener.h"
#include "online/OnlineListener.h"

#include "app/App.h"
#include "app/Game.h"
#include "online/GoogleAuthMgr.h"
#include "online/IAPMgr.h"
#include "online/RewardVideoAdTopOn.h"
#include "platform/AndroidSide.h"

#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace {
using Json = nlohmann::json;

struct SentCommands {
    std::vector<JavaBridge::Command> list;
};
// Null when there is no list to read, which the callers treat as an empty one.
SentCommands* FoundSent() { return engine::Engine::CurrentFound<SentCommands>(); }

// A string field; false (with an error) when it is missing or of another kind.
bool ReadString(const Json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) {
        // Only the key is logged, not the message, and `out` keeps its earlier value.
        engine::Log::Error("bridge message: field \"{}\" missing or not a string", key);
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// An array of texts, elements taken as text in order; false when missing, not an array or empty.
bool ReadTexts(const Json& j, const char* key, std::vector<std::string>& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->empty()) return false;
    // Elements that are not strings are written as JSON, so the number 4.99 becomes "4.99" and
    // true becomes "true". They are appended, so `out` should start empty.
    for (const auto& e : *it) out.push_back(e.is_string() ? e.get<std::string>() : e.dump());
    return true;
}

// Needs all four lists. The first three failures only set a flag, so a message with several bad
// lists logs each of them before it is dropped; the amount comes last and can return at once.
void OnQueryGoogleSKUCallback(const Json& j) {
    std::vector<std::string> products, currencies, prices, amounts;
    bool bad = false;
    if (!ReadTexts(j, "productId", products)) {
        engine::Log::Info("### parse productId failed");
        bad = true;
    }
    if (!ReadTexts(j, "currency", currencies)) {
        engine::Log::Info("### parse currency failed");
        bad = true;
    }
    if (!ReadTexts(j, "price", prices)) {
        engine::Log::Info("### parse price failed");
        bad = true;
    }
    if (!ReadTexts(j, "amount", amounts)) {
        engine::Log::Info("### parse amount failed");
        return;
    }
    if (bad) return;
    Game* game = App::Game();
    if (game && game->PurchaseMgr()) game->PurchaseMgr()->RefreshItemPrice(products, prices, currencies, amounts);
}
}  // namespace

JavaBridge* JavaBridge::Create() {
    // A second call returns the bridge already awake instead of adding another receiver object.
    if (instance) return instance.get().Get();
    engine::GameObject* go = engine::GameObject::Create(platform::AndroidSide::kReceiverObject);
    engine::GameObject::DontDestroyOnLoad(go);
    return go->AddComponent<JavaBridge>();
}

void JavaBridge::Awake() {
    instance = this;
    // The operation captures `this`, so it must not be called once the component is gone.
    ExposeOperation(platform::AndroidSide::kReceiverOperation,
                    [this](const engine::Variant& v) { javaCallGame(v.AsString()); });
}

void JavaBridge::Update() {
    auto& side = platform::AndroidSide::Shared();
    side.Step(engine::Time::deltaTime);
    side.Deliver(engine::Time::frameCount);
}

const std::vector<JavaBridge::Command>& JavaBridge::Sent() {
    static const std::vector<Command> kNone;
    // The caller gets the live list, not a copy: a later Send adds to it and Reset empties it.
    const SentCommands* s = FoundSent();
    return s ? s->list : kNone;
}

void JavaBridge::Reset() {
    if (SentCommands* s = FoundSent()) s->list.clear();
}

void JavaBridge::Send(const std::string& function, const StringMap& map) {
    // Recorded before the instance is looked up, so a command sent with no bridge, or off Android,
    // still shows in the list. A direct call of gameCallJava is not recorded.
    if (SentCommands* s = engine::Engine::CurrentOwned<SentCommands>()) s->list.push_back({function, map});
    if (JavaBridge* b = getInstance()) b->gameCallJava(function, map);
}

void JavaBridge::gameCallJava(const std::string& function, const StringMap& map) {
    if (engine::Device::Current().platform != engine::RuntimePlatform::Android) return;
    platform::AndroidSide::Shared().CallStatic(function, map);
}

void JavaBridge::javaCallGame(const std::string& info) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object,
    // so it ends in the same error as valid JSON of another kind, such as an array.
    Json j = Json::parse(info, nullptr, false);
    if (!j.is_object()) {
        // Only the size is logged, since the text may hold account ids or purchase data.
        engine::Log::Error("bridge message is not a JSON object ({} bytes)", info.size());
        return;
    }
    std::string function;
    if (!ReadString(j, "function", function)) return;

    Game* game = App::Game();
    // Null without a game or its purchase manager; purchase messages are then read but passed to
    // nobody.
    IAPMgr* iap = game ? game->PurchaseMgr() : nullptr;
    if (function == "onLogout") {
        OnlineListener::Get().LoggedOut();
    } else if (function == "onQuickGoogleLoginSuccess") {
        std::string gid, uid;
        // Both ids must be present, although only `gid` is passed on.
        if (!ReadString(j, "gid", gid) || !ReadString(j, "uid", uid)) return;
        // The ids name the player's account: they are not logged.
        engine::Log::Info("google login received");
        GoogleAuthMgr::LoginStatus(gid);
    } else if (function == "onQuickGoogleBindSuccess") {
        OnlineListener::Get().QuickBindSucceeded();
    } else if (function == "onPassAntiAddiction") {
        OnlineStateListener::Get().PlatformCheckPassed();
    } else if (function == "onPurchaseSuccessCallback") {
        std::string orderId, orderNo, goodsId, extraParams;
        if (!ReadString(j, "orderId", orderId) || !ReadString(j, "orderNo", orderNo) ||
            !ReadString(j, "goodsId", goodsId))
            return;
        // Optional: when it is absent or not a string, the purchase goes on with an empty text.
        if (auto e = j.find("extraParams"); e != j.end() && e->is_string()) extraParams = e->get<std::string>();
        if (iap) iap->OnPurchaseValidateSuccessFromJava(orderId, orderNo, goodsId, extraParams);
    } else if (function == "onPurchaseFailedCallback") {
        std::string orderId, orderNo, errorMessage;
        if (!ReadString(j, "orderId", orderId) || !ReadString(j, "errorMessage", errorMessage)) return;
        // A failure may come without an order number, so its absence is no error here, unlike in
        // the success message.
        if (auto n = j.find("orderNo"); n != j.end() && n->is_string()) orderNo = n->get<std::string>();
        if (iap) iap->OnPurchaseValidateFailedFromJava(orderId, orderNo, errorMessage);
    } else if (function == "onGooglePurchaseSuccessCallback") {
        std::string orderId, signature, originalJson;
        if (!ReadString(j, "orderId", orderId)) return;
        // The signature and the purchase data (with its token) stay out of the log.
        engine::Log::Info("google purchase: order {}", orderId);
        // Read after the order id is logged, so a message dropped here still leaves its order in
        // the log.
        if (!ReadString(j, "signature", signature) || !ReadString(j, "originalJson", originalJson)) return;
        auto sb = j.find("sandbox");
        // Must be a JSON boolean; the text "true" is refused, so the purchase is never passed on
        // with a guessed sandbox flag.
        if (sb == j.end() || !sb->is_boolean()) {
            engine::Log::Error("bridge message: field \"sandbox\" missing or not a boolean");
            return;
        }
        if (iap) iap->OnGooglePurchaseSuccessFromJava(orderId, signature, originalJson, sb->get<bool>());
    } else if (function == "onQueryGoogleSKUCallback") {
        OnQueryGoogleSKUCallback(j);
    } else if (function == "onRewardedVideoAdClosed" || function == "onRewardedVideoDidRewardSucess" ||
               function == "whenJavaAdLoaded") {
        // The three advert messages differ only in the handler they reach. Names are matched
        // exactly, so the spelling "Sucess" is part of the protocol and must change on both sides
        // or not at all.
        std::string id;
        if (!ReadString(j, "id", id)) return;
        if (function == "onRewardedVideoAdClosed") RewardVideoAdTopOn::onRewardedVideoAdClosed(id);
        else if (function == "onRewardedVideoDidRewardSucess") RewardVideoAdTopOn::onRewardedVideoDidRewardSucess(id);
        else RewardVideoAdTopOn::whenJavaAdLoaded(id);
    } else {
        engine::Log::Info("@not suitable function for message from java:{}", function);
    }
}
