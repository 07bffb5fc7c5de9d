// The airport entry's and the adverts' actions ("getEcpm", "getMailsByGame",
// "getAdTime", "getDefinition"): their forms and replies come with the mail
// and advert services. Until then each call is logged and counted, so the
// callers' order can be checked.
#include "online/HttpSender.h"

#include "engine/core/Log.h"

#include <map>

namespace {
std::map<std::string, int32_t>& Pending() {
    static std::map<std::string, int32_t> m;
    return m;
}
void Count(const char* action) {
    ++Pending()[action];
    engine::Log::Info("{} requested (not sent yet)", action);
}
}  // namespace

void HttpSender::SendGetECPM() { Count("getEcpm"); }
void HttpSender::SendGetMailsByGame() { Count("getMailsByGame"); }
void HttpSender::SendGetAdTime() { Count("getAdTime"); }
void HttpSender::SendGetDefinition() { Count("getDefinition"); }
void HttpSender::LoadCloudSave(const std::string& /*openId*/) { Count("getChunk"); }

int32_t HttpSender::PendingRequests(const std::string& action) {
    auto it = Pending().find(action);
    return it == Pending().end() ? 0 : it->second;
}

void HttpSender::ResetPendingRequests() { Pending().clear(); }
