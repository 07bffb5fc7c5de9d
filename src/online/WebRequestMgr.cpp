/*
 * Runs HTTP operations as routines of one scene object. The public calls build a request, give it
 * a timeout and start `_Get`, which sends it through the shared web layer, yields frame by frame
 * until it is done and then calls the handler. `Update` polls that layer and so moves the requests
 * on. The typed operations only wrap the caller's handler: they turn the finished request into a
 * file, bytes, a clip or a flag. `OnDestroy` aborts whatever `inFlight_` still lists as
 * unfinished.
 */
#include "online/WebRequestMgr.h"
#include "online/HttpSender.h"

#include "online/EncryptWWWForm.h"
#include "online/WWWForm.h"
#include "protocol/SecureToken.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/fs/FileSystem.h"
#include "engine/web/WebLayer.h"

#include <algorithm>

namespace {
constexpr const char* kFormContentType = "application/x-www-form-urlencoded";
double Now() { return engine::Time::UnscaledTimeAsDouble(); }
}  // namespace

WebRequestMgr* WebRequestMgr::Instance() {
    if (!instance) {
        // Without a running engine there is no scene to hold the runner.
        engine::GameObject* go = engine::GameObject::Create("WebRequestMgr");
        if (!go) return nullptr;
        instance = go->AddComponent<WebRequestMgr>();
    }
    return instance.get().Get();
}

void WebRequestMgr::Post(const std::string& serverURL, WWWForm& form, ActionResult actionResult) {
    // Signing has to come before `Body()` is read below, and it works on the caller's own form. A
    // form of another type fails the cast and is posted as it stands.
    if (auto* signing = dynamic_cast<EncryptWWWForm*>(&form)) signing->Sign();
    auto request = engine::WebRequest::Post(serverURL, form.Body(), kFormContentType);
    request->SetTimeout(PostTimeoutSeconds());
    StartRoutine(_Post(std::move(request), std::move(actionResult)));
}

// The form post waits like every other request.
engine::Routine WebRequestMgr::_Post(std::shared_ptr<engine::WebRequest> request, ActionResult actionResult) {
    // There is no co_yield here, so this is a plain function that returns the routine of `_Get`,
    // not a second routine around it.
    return _Get(std::move(request), std::move(actionResult));
}

void WebRequestMgr::Update() {
    // Once per frame, before the routines look at their requests.
    engine::WebLayer::Shared().Poll(Now());
}

void WebRequestMgr::OnDestroy() {
    // What is still in flight is dropped with its routine and never answered.
    for (auto& w : inFlight_)
        if (auto r = w.lock(); r && !r->isDone()) engine::WebLayer::Shared().Abort(r);
    inFlight_.clear();
    HttpSender::ForgetTicketRequests();
}

// Both parameters are taken by value because the routine outlives the call that started it. Its
// copy of the pointer keeps the request alive while it waits.
engine::Routine WebRequestMgr::_Get(std::shared_ptr<engine::WebRequest> request, ActionResult actionResult) {
    // Entries whose request is gone are swept out on each new start, so the list does not grow
    // with every request ever made.
    std::erase_if(inFlight_, [](const auto& w) { return w.expired(); });
    // The list holds weak pointers: it serves `OnDestroy` and must not keep finished requests
    // alive.
    inFlight_.push_back(request);
    engine::WebLayer::Shared().Send(request, Now());
    // Even a request that could not start answers on a later frame, never inside the call.
    do { co_yield nullptr; } while (!request->isDone());
    // The handler gets a reference to a request that this routine holds, so what it needs later
    // has to be copied during the call.
    if (actionResult) actionResult(*request);
}

namespace {
bool Failed(const engine::WebRequest& r) { return r.isNetworkError() || r.isHttpError(); }
}  // namespace

void WebRequestMgr::Get(const std::string& url, ActionResult actionResult) {
    auto request = engine::WebRequest::Get(url);
    request->SetTimeout(PostTimeoutSeconds());
    StartRoutine(_Get(std::move(request), std::move(actionResult)));
}

void WebRequestMgr::DownloadFile(const std::string& url, const std::string& downloadFilePathAndName,
                                 ActionResult actionResult) {
    // The file is written before the handler runs, so the handler can already open it. After a
    // failed request the path is not touched. A failed write is logged but does not show in the
    // request handed on.
    Get(url, [path = downloadFilePathAndName, actionResult = std::move(actionResult)](const engine::WebRequest& r) {
        if (!Failed(r) && !engine::FileSystem::Current().WriteAll(path, r.text()))
            engine::Log::Error("download: cannot write {}", path);
        if (actionResult) actionResult(r);
    });
}

void WebRequestMgr::GetTexture(const std::string& url, BytesResult actionResult) {
    Get(url, [actionResult = std::move(actionResult)](const engine::WebRequest& r) {
        // The bytes are copied into a string of their own, which may outlive the request.
        if (actionResult) actionResult(Failed(r) ? nullptr : std::make_shared<const std::string>(r.text()));
    });
}

void WebRequestMgr::GetAssetBundle(const std::string& url, BytesResult actionResult) {
    // Both operations deliver the raw reply body, so they share one path, including the null after
    // a failure.
    GetTexture(url, std::move(actionResult));
}

void WebRequestMgr::GetAudioClip(const std::string& url,
                                 std::function<void(std::shared_ptr<engine::AudioClip>)> actionResult,
                                 const std::string& /*audioType*/) {
    Get(url, [url, actionResult = std::move(actionResult)](const engine::WebRequest& r) {
        if (Failed(r) || !actionResult) return;
        actionResult(std::make_shared<engine::AudioClip>(url.substr(url.find_last_of('/') + 1), 0.0f));
    });
}

// Each section becomes a delimiter line, its headers, a blank line and the data. The boundary must
// not occur in the data, because the receiver splits the body by it. An empty list gives the
// closing delimiter alone.
std::string WebRequestMgr::MultipartBody(const std::vector<FormSection>& sections, const std::string& boundary) {
    std::string body;
    for (const auto& s : sections) {
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + s.name + "\"";
        if (!s.fileName.empty()) body += "; filename=\"" + s.fileName + "\"";
        body += "\r\n";
        if (!s.contentType.empty()) body += "Content-Type: " + s.contentType + "\r\n";
        body += "\r\n" + s.data + "\r\n";
    }
    // The two dashes after the boundary mark the end of the whole form. With boundary "B" the last
    // line is "--B--".
    return body + "--" + boundary + "--\r\n";
}

void WebRequestMgr::Post(const std::string& serverURL, const std::vector<FormSection>& lstformData,
                         ActionResult actionResult) {
    // One value serves both the body and the Content-Type header; if the two differed, the
    // receiver could not find the sections.
    const std::string boundary = "airline-" + protocol::SecureToken::NewHex(12);
    auto request = engine::WebRequest::Post(serverURL, MultipartBody(lstformData, boundary),
                                            "multipart/form-data; boundary=" + boundary);
    request->SetTimeout(PostTimeoutSeconds());
    StartRoutine(_Get(std::move(request), std::move(actionResult)));
}

void WebRequestMgr::UploadByPut(const std::string& url, const std::string& contentBytes,
                                std::function<void(bool)> actionResult) {
    auto request = engine::WebRequest::Put(url, contentBytes, "");
    request->SetTimeout(PostTimeoutSeconds());
    StartRoutine(_Get(std::move(request), [actionResult = std::move(actionResult)](const engine::WebRequest& r) {
        // A transport failure and an HTTP error status both arrive as false.
        if (actionResult) actionResult(!Failed(r));
    }));
}

void WebRequestMgr::Send(const std::string& url, const std::string& contentBytes, ActionResult actionResult) {
    auto request = engine::WebRequest::Post(url, contentBytes, "application/json");
    // This limit is fixed, so a changed `postTimeoutMs` does not affect it.
    request->SetTimeout(20.0);
    StartRoutine(_Get(std::move(request), std::move(actionResult)));
}
