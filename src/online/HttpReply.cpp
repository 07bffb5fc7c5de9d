/*
 * Sorts a web request into one reply kind and reads values out of its JSON with a default for
 * whatever is missing. Classify goes from the transport to the HTTP status to the reply's own code
 * and stops at the first failure.
 */
#include "online/HttpReply.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>

const nlohmann::ordered_json& HttpReply::Body() const {
    static const nlohmann::ordered_json kEmpty = nlohmann::ordered_json::object();
    return body ? *body : kEmpty;
}

const nlohmann::ordered_json& HttpReply::Member(const nlohmann::ordered_json& o, const char* key) {
    // Static, so the returned reference stays valid and lookups can be chained through missing
    // keys.
    static const nlohmann::ordered_json kNull;
    if (!o.is_object()) return kNull;
    const auto it = o.find(key);
    return it == o.end() ? kNull : *it;
}

int32_t HttpReply::IntOf(const nlohmann::ordered_json& v) {
    if (!v.is_number_integer()) return 0;
    // Unsigned values are clamped on their own, as those above the int64 range would turn negative
    // in the branch below. 3000000000 becomes 2147483647.
    if (v.is_number_unsigned()) return static_cast<int32_t>(std::min<uint64_t>(v.get<uint64_t>(), INT32_MAX));
    return static_cast<int32_t>(std::clamp<int64_t>(v.get<int64_t>(), INT32_MIN, INT32_MAX));
}

std::string HttpReply::TextOf(const nlohmann::ordered_json& v) {
    return v.is_string() ? v.get<std::string>() : std::string();
}

HttpReply HttpReply::Classify(const engine::WebRequest& request) {
    HttpReply r;
    r.status = request.responseCode();
    if (!request.isDone() || request.isNetworkError() || request.isHttpError() || r.status >= 400) {
        r.kind = HttpReplyKind::TransportFailure;
        return r;
    }
    if (r.status != 200) {
        r.kind = HttpReplyKind::StatusFailure;
        return r;
    }
    // With exceptions off, malformed text gives a discarded value, which the object check then
    // rejects.
    auto parsed = nlohmann::ordered_json::parse(request.text(), nullptr, false);
    if (!parsed.is_object()) {
        // Not a reply of the game server: treated as a failure with code 0.
        engine::Log::Error("game server: reply is not a JSON object ({} bytes)", request.text().size());
        r.kind = HttpReplyKind::CodeFailure;
        return r;
    }
    const auto it = parsed.find("code");
    if (it != parsed.end() && it->is_number_integer()) r.code = it->get<int32_t>();
    const auto m = parsed.find("msg");
    if (m != parsed.end() && m->is_string()) r.msg = m->get<std::string>();
    r.body = std::make_shared<const nlohmann::ordered_json>(std::move(parsed));
    // This 404 is the code inside a reply with HTTP status 200; an HTTP 404 has already ended as a
    // transport failure.
    r.kind = r.code == 200 ? HttpReplyKind::Success
        : r.code == 404    ? HttpReplyKind::SessionExpired
                           : HttpReplyKind::CodeFailure;
    return r;
}
