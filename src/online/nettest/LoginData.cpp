/*
 * Fills in a login message's defaults and writes it as JSON.
 */
#include "online/nettest/LoginData.h"

#include "online/nettest/NetTestSettings.h"

#include <nlohmann/json.hpp>

LoginData::LoginData() : name(NetTestSettings::userName) { action = WsAction::loginReq; }

std::string LoginData::ToJsonString() const {
    // The ordered type keeps the keys as assigned here; the plain one would sort them.
    nlohmann::ordered_json j;
    j["action"] = static_cast<int>(action);
    j["name"] = name;
    j["score"] = score;
    // The float as it reads (0.996), not its double expansion.
    j["posX"] = std::stod(std::to_string(posX));
    j["list"] = list;
    j["dic"] = dic;
    return j.dump();
}
