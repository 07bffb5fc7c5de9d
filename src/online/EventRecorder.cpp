#include "online/EventRecorder.h"

#include "engine/core/DataFolder.h"
#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/fs/FileSystem.h"
#include "online/HttpSender.h"
#include "online/LoginCredential.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace {
// What the current engine's run recorded; with no engine current nothing is kept
// and the reads find no events, while the events file, the data folder's, still
// takes the line (the application's teardown outlives its engine).
struct Recorded {
    std::vector<EventRecorder::Event> events;
    // Values that name the player this run (account ids, login ids, secrets).
    std::vector<std::string> withheld;
};
Recorded* Found() { return engine::Engine::CurrentFound<Recorded>(); }
const std::vector<EventRecorder::Event>& All() {
    static const std::vector<EventRecorder::Event> kNone;
    const Recorded* r = Found();
    return r ? r->events : kNone;
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }

// Whether `text` holds `value`. A short one (an account number) must stand as a
// whole word: inside a longer number (an amount, a time) it is another value.
bool HoldsWord(const std::string& text, const std::string& value) {
    if (value.empty()) return false;
    if (value.size() >= 16) return text.find(value) != std::string::npos;
    for (size_t at = text.find(value); at != std::string::npos; at = text.find(value, at + 1)) {
        const bool startsWord = at == 0 || !IsWordChar(text[at - 1]);
        const size_t end = at + value.size();
        if (startsWord && (end == text.size() || !IsWordChar(text[end]))) return true;
    }
    return false;
}

// The values the events file must never hold: what the run was told to withhold, the
// device id, the login's credential and the live session id.
std::vector<std::string> WithheldValues() {
    std::vector<std::string> out;
    if (const Recorded* r = Found()) out = r->withheld;
    for (std::string v :
         {engine::Device::Current().deviceUniqueIdentifier, LoginCredential::Current(), HttpSender::sessionId.get()})
        if (!v.empty()) out.push_back(std::move(v));
    return out;
}

void Append(const std::string& line) {
    const std::string path = engine::DataFolder::Current().eventsPath();
    if (path.empty()) return;
    // Added at the end: the lines before are neither read again nor put at risk.
    if (!engine::FileSystem::Current().Append(path, line + '\n'))
        engine::Log::Error("events file not written: {}", path);
}
}  // namespace

std::string EventRecorder::ToJsonLine(const Event& e) {
    nlohmann::ordered_json j;
    j["service"] = e.service;
    j["kind"] = e.kind;
    j["name"] = e.name;
    nlohmann::ordered_json props = nlohmann::ordered_json::object();
    // clang 14 lets no lambda capture a structured binding: name the key first.
    for (const auto& [key, v] : e.props) {
        const std::string& k = key;
        std::visit(
            [&](const auto& x) {
                if constexpr (std::is_same_v<std::decay_t<decltype(x)>, Json>)
                    props[k] = nlohmann::ordered_json::parse(x.text, nullptr, false);
                else props[k] = x;
            },
            v);
    }
    j["properties"] = std::move(props);
    return j.dump();
}

bool EventRecorder::IsSecretProperty(const std::string& name) {
    static const char* const kSecret[] = {"sessionId",     "signv", "signature", "receipt",   "originalJson",
                                          "purchaseToken", "token", "password",  "credential"};
    for (const char* s : kSecret)
        if (name == s) return true;
    return false;
}

bool EventRecorder::IsIdentityProperty(const std::string& name) {
    static const char* const kIdentity[] = {
        "account_id", "#account_id", "device_id", "#device_id", "#first_check_id", "#distinct_id", "distinct_id",
        "uid",        "platformUid", "openId",    "accountId",  "charId",          "user_id",      "#user_id"};
    for (const char* s : kIdentity)
        if (name == s) return true;
    return false;
}

EventRecorder::Event EventRecorder::ForFile(const Event& e) {
    // The events file is read by people and tools that must not learn who plays: the
    // values that name the device or the account are withheld, whatever the property
    // is called, and the keys stay.
    Event out = e;
    const std::vector<std::string> withheld = WithheldValues();
    auto names = [&](const std::string& text) {
        for (const std::string& w : withheld)
            if (HoldsWord(text, w)) return true;
        return false;
    };
    for (auto& [name, value] : out.props) {
        bool hide = IsIdentityProperty(name);
        if (const auto* text = std::get_if<std::string>(&value)) hide = hide || names(*text);
        else if (const auto* json = std::get_if<Json>(&value)) hide = hide || names(json->text);
        else if (const auto* n = std::get_if<int64_t>(&value)) hide = hide || names(std::to_string(*n));
        if (hide) value = std::string("(withheld)");
    }
    return out;
}

void EventRecorder::Withhold(const std::string& value) {
    // Too short to name anyone: withholding it would hide plain counts.
    if (value.size() < 4) return;
    Recorded* r = engine::Engine::CurrentOwned<Recorded>();
    if (!r || std::find(r->withheld.begin(), r->withheld.end(), value) != r->withheld.end()) return;
    r->withheld.push_back(value);
}

void EventRecorder::Record(const std::string& service, const std::string& kind, const std::string& name, Props props) {
    const std::string& session = HttpSender::sessionId;
    std::erase_if(props, [&](const auto& p) {
        const auto* text = std::get_if<std::string>(&p.second);
        return IsSecretProperty(p.first) || (text && !session.empty() && *text == session);
    });
    // A property name padded with blanks is another property to the service; the
    // purchase events' "payment_num   " and "is_first   " are "payment_num" and "is_first".
    for (auto& p : props) {
        const size_t end = p.first.find_last_not_of(' ');
        p.first.erase(end == std::string::npos ? 0 : end + 1);
    }
    Event e{service, kind, name, std::move(props)};
    if (engine::DataFolder::Current().eventsFileOn()) Append(ToJsonLine(ForFile(e)));
    if (Recorded* r = engine::Engine::CurrentOwned<Recorded>()) r->events.push_back(std::move(e));
}

const std::vector<EventRecorder::Event>& EventRecorder::Events() { return All(); }

std::vector<std::string> EventRecorder::Names(const std::string& service, const std::string& kind) {
    std::vector<std::string> out;
    for (const auto& e : All())
        if (e.service == service && e.kind == kind) out.push_back(e.name);
    return out;
}

const EventRecorder::Event* EventRecorder::Last(const std::string& name) {
    for (auto it = All().rbegin(); it != All().rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

void EventRecorder::Reset() {
    if (Recorded* r = Found()) r->events.clear();
}

void EventRecorder::SetFileOutput(bool on) { engine::DataFolder::Current().SetEventsFileOn(on); }
