/*
 * Writes a login answer as JSON and reads one back.
 */
#include "online/nettest/LoginRes.h"

#include <nlohmann/json.hpp>

std::string LoginRes::ToJsonString() const {
    nlohmann::ordered_json j;
    j["action"] = static_cast<int>(action);
    j["token"] = token;
    j["seqNum"] = seqNum;
    j["fields"] = fields;
    return j.dump();
}

bool LoginRes::FromJsonString(const std::string& text, LoginRes& out) {
    const auto j = nlohmann::json::parse(text, nullptr, false);
    // Unparsable text gives a discarded value, which fails this test too.
    if (!j.is_object()) return false;
    try {
        // Missing keys take defaults; a wrongly typed one throws, perhaps after `out` was partly
        // filled.
        out.token = j.value("token", std::string());
        out.seqNum = j.value("seqNum", 0);
        out.fields = j.value("fields", std::map<std::string, int32_t>());
    } catch (const nlohmann::json::exception&) { return false; }
    return true;
}
