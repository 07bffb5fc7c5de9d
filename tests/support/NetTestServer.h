#pragma once
// The network test harness's own test server on loopback: a WebSocket endpoint
// that answers a login request (after two messages it cannot read), and an HTTP
// endpoint for the JSON login (POST) and time (GET). Free ports, its own thread.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

class NetTestServer {
public:
    NetTestServer();
    ~NetTestServer();
    std::string WsUrl() const { return "ws://127.0.0.1:" + std::to_string(wsPort_) + "/"; }
    std::string HttpUrl() const { return "http://127.0.0.1:" + std::to_string(httpPort_) + "/"; }
    // The "token" header of the last WebSocket opening, and the last login text received.
    std::string LastToken();
    std::string LastLogin();
    int Connections() const { return connections_; }
    int HttpHits() const { return httpHits_; }
    int Pings() const { return pings_; }

private:
    void ServeWs();
    std::unique_ptr<httplib::Server> http_;
    std::thread httpThread_, wsThread_;
    int httpPort_ = 0, wsPort_ = 0, wsListen_ = -1;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0}, httpHits_{0}, pings_{0};
    std::mutex mutex_;
    std::string lastToken_, lastLogin_;
};
