/*
 * Sends JSON requests, repeats those that got no response and converts records to and from text.
 * `_Get` and `_Post` both lead to `Attempt`, which builds a fresh request for each try and runs it
 * as a routine of `CoroutineRunner`, whose `Update` also polls the web layer. The try count
 * travels in the captured lambda, so the object itself holds no state.
 */
#include "online/nettest/HttpMgr.h"

#include "online/nettest/CoroutineRunner.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/web/WebLayer.h"
#include "engine/web/WebRequest.h"

#include <nlohmann/json.hpp>

namespace {
engine::Routine Request(std::shared_ptr<engine::WebRequest> request, std::function<void()> done) {
    engine::WebLayer::Shared().Send(request, engine::Time::UnscaledTimeAsDouble());
    // Yielding before the first test means that `done` runs on a later frame, not inside the call
    // that started the request.
    do { co_yield nullptr; } while (!request->isDone());
    done();
}
}  // namespace

const HttpMgr& HttpMgr::Instance() {
    static const HttpMgr _Instance{};
    return _Instance;
}

std::string HttpMgr::ToJson(const HttpLoginData& d) {
    return nlohmann::ordered_json{{"username", d.username}, {"password", d.password}, {"device_id", d.device_id}}
        .dump();
}

bool HttpMgr::FromJson(const std::string& text, HttpLoginResData& out) {
    // With exceptions switched off, bad text gives a discarded value, which is not an object, so
    // the next line refuses it as well.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return false;
    try {
        // A missing key takes the default, while a present key of the wrong type throws. In that
        // case `out` may already be partly filled.
        out.token = j.value("token", std::string());
        out.uuid = j.value("uuid", 0);
        out.user_info = j.value("user_info", std::map<std::string, std::string>());
    } catch (const nlohmann::json::exception&) { return false; }
    return true;
}

bool HttpMgr::FromJson(const std::string& text, HttpGetTimeRes& out) {
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return false;
    try {
        // The object "{}" is accepted and gives an empty time and uuid 0.
        out.time = j.value("time", std::string());
        out.uuid = j.value("uuid", 0);
    } catch (const nlohmann::json::exception&) { return false; }
    return true;
}

std::string HttpMgr::Query(const HttpGetTime& d) {
    return "sessionID=" + d.sessionID + "&timeZone=" + std::to_string(d.timeZone);
}

void HttpMgr::_Get(const std::string& url, TextCallback onSuccess, TextCallback onFailure, int retryCount) const {
    Attempt(false, url, "", std::move(onSuccess), std::move(onFailure), retryCount);
}

void HttpMgr::_Post(const std::string& url, const std::string& paramString, TextCallback onSuccess,
                    TextCallback onFailure, int retryCount) const {
    Attempt(true, url, paramString, std::move(onSuccess), std::move(onFailure), retryCount);
}

void HttpMgr::Attempt(bool post, const std::string& url, const std::string& body, TextCallback onSuccess,
                      TextCallback onFailure, int retryCount) const {
    // Counts this try as well. Starting from 0 the values are 1, 2 and 3; 1 and 2 are below
    // `kAttempts` and lead to another try, 3 reports the failure.
    const int recorded = retryCount + 1;
    auto request = post ? engine::WebRequest::Post(url, body, "application/json") : engine::WebRequest::Get(url);
    request->SetTimeout(20.0);
    CoroutineRunner* runner = CoroutineRunner::Instance();
    // The lambda copies the arguments because it runs after this call has returned.
    runner->StartRoutine(Request(request, [=, this] {
        if (request->isNetworkError()) {
            if (recorded < kAttempts) {
                CoroutineRunner::Instance()->DelayExecute(
                    1.0f, [=, this] { Attempt(post, url, body, onSuccess, onFailure, recorded); });
                return;
            }
            const std::string text = "HttpMgr Get Failed: " + url;
            engine::Log::Error("{}", text);
            if (onFailure) onFailure(text);
            return;
        }
        if (request->responseCode() < 200 || request->responseCode() >= 300) {
            // The status line's own text; a peer that sends none is reported by its code.
            const std::string& reason = request->statusMessage();
            if (onFailure) onFailure(reason.empty() ? "HTTP " + std::to_string(request->responseCode()) : reason);
            return;
        }
        if (onSuccess) onSuccess(request->text());
    }));
}
