#include "online/HttpSender.h"

#include "engine/core/Log.h"

void HttpSender::SendGetUnixTime() {
    ++getUnixTimeRequests;
    engine::Log::Info("getUnixTime requested");
}
