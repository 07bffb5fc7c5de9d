/*
 * Runs a login round trip over the WebSocket and two HTTP calls, and keeps what the answers bring
 * in public strings. Start creates and connects the socket, while a routine begun on enabling
 * waits for that object before it registers this component for login answers. Update polls the
 * socket, and that polling is what brings the answers to OnMessageReceived.
 */
#include "online/nettest/WsTest.h"

#include "online/nettest/HttpMgr.h"
#include "online/nettest/LoginData.h"
#include "online/nettest/LoginRes.h"
#include "online/nettest/NetTestSettings.h"
#include "online/nettest/Ws.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

namespace {
// Checks once a second until the socket object exists, then listens for login answers.
engine::Routine WaitAndRegister(WsTest* self, bool* registered) {
    while (!self->wsObj) co_yield engine::WaitForSeconds{1.0f};
    self->wsObj->On(WsAction::loginRes, self);
    *registered = true;
}
}  // namespace

WsTest::WsTest() = default;
// Defined here, where Ws is a complete type: the header only forward-declares it, and the
// unique_ptr member needs the full definition to delete it.
WsTest::~WsTest() = default;

void WsTest::Start() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    wsObj = std::make_unique<Ws>();
    wsObj->Connect(wsUrl, NetTestSettings::token);
}

void WsTest::OnEnable() { StartRoutine(WaitAndRegister(this, &registered_)); }

void WsTest::OnDisable() {
    // The routine sets the flag only after On, so Off is called for a registration that took
    // place.
    if (wsObj && registered_) wsObj->Off(WsAction::loginRes, this);
    registered_ = false;
}

void WsTest::OnDestroy() {
    if (!wsObj) return;
    wsObj->Close();
    wsObj.reset();
}

void WsTest::Update() {
    if (wsObj) wsObj->Poll();
}

void WsTest::OnMessageReceived(WsAction action, const std::string& message) {
    if (action != WsAction::loginRes) return;
    LoginRes res;
    // An answer that fails to parse leaves the earlier token in place.
    if (LoginRes::FromJsonString(message, res)) wsToken = res.token;
}

void WsTest::SendLoginMsg() {
    if (wsObj) wsObj->SendMessage(LoginData());
    else engine::Log::Info("@ws is null");
}

void WsTest::SendHttpPostMsg() {
    HttpLoginData data{NetTestSettings::userName, NetTestSettings::password, NetTestSettings::deviceId};
    HttpMgr::Instance().Post<HttpLoginResData, HttpLoginData>(
        httpUrl, data, [this](const HttpLoginResData& r) { httpToken = r.token; }, nullptr);
}

void WsTest::SendHttpGetMsg() {
    HttpMgr::Instance().Get<HttpGetTimeRes>(
        httpUrl,
        [this](const HttpGetTimeRes& r) {
            httpTime = r.time;
            engine::Log::Info("http get time:{}", r.time);
        },
        nullptr);
}
