#include "online/WebRequestMgr.h"

#include "online/EncryptWWWForm.h"
#include "online/WWWForm.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/web/WebLayer.h"

#include <algorithm>

namespace {
constexpr const char* kFormContentType = "application/x-www-form-urlencoded";
double Now() { return engine::Time::UnscaledTimeAsDouble(); }
}  // namespace

WebRequestMgr* WebRequestMgr::Instance() {
    if (!instance) {
        engine::GameObject* go = engine::GameObject::Create("WebRequestMgr");
        instance = go->AddComponent<WebRequestMgr>();
    }
    return instance.Get();
}

void WebRequestMgr::Post(const std::string& serverURL, WWWForm& form, ActionResult actionResult) {
    if (auto* signing = dynamic_cast<EncryptWWWForm*>(&form)) signing->Sign();
    auto request = engine::WebRequest::Post(serverURL, form.Body(), kFormContentType);
    request->SetTimeout(postTimeoutSeconds);
    StartRoutine(_Post(std::move(request), std::move(actionResult)));
}

engine::Routine WebRequestMgr::_Post(std::shared_ptr<engine::WebRequest> request, ActionResult actionResult) {
    std::erase_if(inFlight_, [](const auto& w) { return w.expired(); });
    inFlight_.push_back(request);
    engine::WebLayer::Shared().Send(request, Now());
    // Even a request that could not start answers on a later frame, never inside Post.
    do {
        co_yield nullptr;
    } while (!request->isDone());
    if (actionResult) actionResult(*request);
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
}
