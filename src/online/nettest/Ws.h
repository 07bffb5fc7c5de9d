#pragma once
// The network test harness's WebSocket client: connects with a token header,
// hands each text message to the observers of its "action", and reconnects
// 2 s after an error, without limit. Poll() reads, and pings the server every
// few seconds to keep the connection alive, on the game's thread.
#include "online/nettest/IWebSocketObserver.h"
#include "online/nettest/WsAction.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class WsData;

class Ws {
public:
    Ws();
    ~Ws();
    Ws(const Ws&) = delete;
    Ws& operator=(const Ws&) = delete;

    void Connect(const std::string& url, const std::string& token);
    void SendMessage(const WsData& msgObj);
    void Close();
    void On(WsAction messageType, IWebSocketObserver* observer);
    void Off(WsAction messageType, IWebSocketObserver* observer);
    // Reads what arrived and delivers whole messages; once a frame.
    void Poll();

    bool IsOpen() const { return webSocket >= 0; }
    const std::string& Url() const { return _url; }

private:
    void Notify(WsAction messageType, const std::string& message);
    void OnMessage(const std::string& text);
    void OnError(const std::string& error);
    void Drop();
    bool SendFrame(int opcode, const std::string& payload);

    std::string _url;
    std::string _token;
    int webSocket = -1;  // the connected socket, or -1
    std::string inbox_;
    std::map<WsAction, std::vector<IWebSocketObserver*>> observers;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Each Connect starts a new generation; a reconnect planned by an older one is dropped.
    int generation_ = 0;
    // The keep-alive: a ping every few seconds of real time while connected.
    float lastPing_ = 0.0f;

public:
    static constexpr float kPingInterval = 5.0f;
};
