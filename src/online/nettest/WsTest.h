#pragma once
// The harness's test component: connects the WebSocket when it starts, listens
// for login answers while enabled, and offers three test sends.
#include "online/nettest/IWebSocketObserver.h"
#include "online/nettest/NetTestSettings.h"

#include "engine/core/Component.h"

#include <memory>
#include <string>

class Ws;

class WsTest : public engine::Component, public IWebSocketObserver {
public:
    WsTest();
    ~WsTest() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void SendLoginMsg();
    void SendHttpPostMsg();
    void SendHttpGetMsg();
    void OnMessageReceived(WsAction action, const std::string& message) override;

    // The harness's test server, its own by default; set before the component starts.
    std::string wsUrl = NetTestSettings::wsUrl;
    std::string httpUrl = NetTestSettings::httpUrl;

    std::unique_ptr<Ws> wsObj;
    // What the answers brought, for whoever watches the harness.
    std::string wsToken;
    std::string httpToken;
    std::string httpTime;

private:
    bool registered_ = false;
};
