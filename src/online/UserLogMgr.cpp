/*
 * Posts the collected integers as one form field and logs the outcome. Upload is a coroutine: it
 * sends the request once, then polls the shared web layer each time it is resumed until the
 * request is done.
 */
#include "online/UserLogMgr.h"

#include "online/WWWForm.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/web/WebLayer.h"
#include "engine/web/WebRequest.h"

#include <nlohmann/json.hpp>

UserLogMgr* UserLogMgr::Instance() {
    if (!instance) instance = engine::GameObject::Create("userLogMgr")->AddComponent<UserLogMgr>();
    return instance.get().Get();
}

void UserLogMgr::OnDestroy() {
    // Destroying another instance must not clear the registered one.
    if (instance.get().Get() == this) instance = nullptr;
}

void UserLogMgr::CreateLog(int32_t, int32_t, int32_t, int32_t, int32_t) {}

engine::Routine UserLogMgr::Upload() {
    WWWForm form;
    // The list becomes JSON text, so 1 and 2 are sent as "[1,2]".
    form.AddField("data", nlohmann::json(logData).dump());
    auto request = engine::WebRequest::Post(uploadUrl, form.Body(), "application/x-www-form-urlencoded");
    request->SetTimeout(20.0);
    engine::WebLayer::Shared().Send(request, engine::Time::UnscaledTimeAsDouble());
    do {
        // Yields before polling, so the caller gets control back between checks.
        co_yield nullptr;
        engine::WebLayer::Shared().Poll(engine::Time::UnscaledTimeAsDouble());
    } while (!request->isDone());
    if (request->isNetworkError() || request->isHttpError()) engine::Log::Info("{}", request->error());
    else engine::Log::Info("Form upload complete!");
}
