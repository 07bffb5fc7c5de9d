#pragma once
// The server client inside a small application: an engine on the virtual
// clock, the game root with its state machine and data registry, the game
// clock, the in-process game server on loopback (on a clock the test moves),
// and a scripted peer that answers every action with a chosen status and body.
#include "app/App.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "app/GameState.h"
#include "app/GameStateMgr.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/VirtualTimeSource.h"
#include "server/GameServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

// A loopback port: refused when not listening, silent when listening without ever
// answering. The socket is left open in fd for the test to close.
int LoopbackPort(bool listen, int& fd);

class OnlineFixture : public ::testing::Test {
protected:
    OnlineFixture();
    ~OnlineFixture() override;
    void SetUp() override;
    void TearDown() override;

    // Steps frames as the headless driver does: waits (bounded) for replies in flight first.
    void Frames(int n);
    // Shows the engine log (debugging a test).
    static void Echo() { engine::Log::SetEcho(true); }
    // Steps frames until nothing is in flight (at most `max`).
    void Settle(int max = 600);
    // Registers `id` (the real login state for 3, a plain one otherwise) and makes it active.
    void EnterState(int id);

    void UseServer();
    void UsePeer(int status, const std::string& body);
    // The peer answers this one action with its own body (until the fixture ends).
    void UsePeerFor(const std::string& action, const std::string& body);
    void UseAddress(const std::string& base);
    int PeerHits(const std::string& action);
    // The i-th body the peer received.
    std::string PeerBody(size_t i);

    static int Shown(const std::string& kind);
    static std::string LastShownText(const std::string& kind);

    Game& game() { return *App::Game(); }
    Clock& clock() { return *App::TimeClock(); }

    std::string dataDir;
    std::shared_ptr<engine::VirtualTimeSource> source;
    std::unique_ptr<engine::Engine> eng;
    std::shared_ptr<std::atomic<int64_t>> serverMs = std::make_shared<std::atomic<int64_t>>(1700000000000);
    std::unique_ptr<GameServer> server;

    std::unique_ptr<httplib::Server> peer;
    std::thread peerThread;
    int peerPort = 0;
    std::mutex peerMutex;
    int peerStatus = 200;
    std::string peerBody;
    std::map<std::string, int> peerHits;
    std::map<std::string, std::string> peerActionBodies;
    std::vector<std::string> peerBodies;
};
