// The game server's address is a setting of the run's engine: requests go to the
// address set last, and an address set before any engine runs is refused aloud
// rather than lost (every request would then go to the default).
#include "online/OnlineFixture.h"

#include "design/GameConfig.h"
#include "online/HttpSender.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

TEST(ServerAddress, ASettingWithNoEngineIsRefusedAloud) {
    engine::Log::SetEcho(false);
    engine::LogCapture log;
    EXPECT_FALSE(GameConfig::officalServerURL.Set("http://127.0.0.1:9/air/server/"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "http://127.0.0.1:9/air/server/"));
    engine::Engine eng;
    EXPECT_EQ(GameConfig::GetServerURL(), "https://127.0.0.1/air/server/") << "nothing was kept for the run";
    EXPECT_TRUE(GameConfig::officalServerURL.Set("http://127.0.0.1:9/air/server/"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(GameConfig::GetServerURL(), "http://127.0.0.1:9/air/server/");
}

TEST_F(OnlineFixture, RequestsGoToTheServerAddressSetLast) {
    UsePeer(200, R"({"code":404})");
    HttpSender::SendGetVersion();
    Settle();
    EXPECT_EQ(PeerHits("getVersion"), 1);
    UseServer();
    EXPECT_EQ(HttpSender::ActionUrl("getVersion"), server->BaseUrl() + "getVersion");
    HttpSender::SendGetVersion();
    Settle();
    EXPECT_EQ(PeerHits("getVersion"), 1) << "the second request went to the game server";
}
