#pragma once
// The game server on loopback for tests that run the whole application: the
// login state asks it for the version, the login and the time. Its clock
// follows the engine's time source; a frame waits (bounded) for replies in flight.
#include "design/GameConfig.h"
#include "server/GameServer.h"

#include "engine/core/DateTime.h"
#include "engine/core/VirtualTimeSource.h"
#include "engine/web/WebLayer.h"

#include <gtest/gtest.h>

#include <memory>

struct TestGameServer {
    explicit TestGameServer(std::shared_ptr<engine::VirtualTimeSource> source) {
        ServerConfig c;
        c.port = 0;
        c.nowMs = [source] { return (source->UtcNowTicks() - engine::DateTime::UnixEpochTicks) / 10000; };
        server = std::make_unique<GameServer>(c);
        // The address goes with the engine, which the test makes first.
        if (server->Start()) { EXPECT_TRUE(GameConfig::officalServerURL.Set(server->BaseUrl())); }
    }
    ~TestGameServer() {
        engine::WebLayer::Shared().AbortAll();
        server->Stop();
    }
    // Before a frame: the replies of the requests in flight land on it.
    static void WaitReplies() {
        if (engine::WebLayer::Shared().InFlight() > 0) engine::WebLayer::Shared().Wait(2000);
    }
    std::unique_ptr<GameServer> server;
};
