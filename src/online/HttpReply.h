#pragma once
// The classification every reply handler starts with: transport failure
// (no answer, or HTTP status 400 and above), status failure (another status
// than 200), expired session (code 404), code failure, or success.
#include "engine/web/WebRequest.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>

enum class HttpReplyKind { Success, TransportFailure, StatusFailure, SessionExpired, CodeFailure };

class HttpReply {
public:
    static HttpReply Classify(const engine::WebRequest& request);

    HttpReplyKind kind = HttpReplyKind::TransportFailure;
    int64_t status = 0;  // HTTP status
    int32_t code = 0;  // the reply's `code`; 0 when missing
    std::string msg;  // the reply's `msg`, when it carries one
    // The reply object (an empty object unless the body was one).
    std::shared_ptr<const nlohmann::ordered_json> body;

    const nlohmann::ordered_json& Body() const;

    // Reading reply values: a missing key or a value of another kind reads as
    // null, 0 (integers clamped to 32 bits) or the empty text.
    static const nlohmann::ordered_json& Member(const nlohmann::ordered_json& o, const char* key);
    static int32_t IntOf(const nlohmann::ordered_json& v);
    static std::string TextOf(const nlohmann::ordered_json& v);
};
