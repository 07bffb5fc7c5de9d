/*
 * Checks how a web request ends, by time-out, refusal or abort, against local sockets that give no
 * answer. Send hands a request over with the current engine time, Wait lets transfers run, and
 * Poll marks requests done, so the tests look at the request around a Poll.
 */
#include "engine/web/WebLayer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// A loopback socket that listens but never answers: the kernel accepts the
// connection, nobody reads the request.
struct SilentPeer {
    int fd = -1;
    int port = 0;
    // The address asks for port 0, so the kernel picks a free one and getsockname reads it back.
    // The port stays bound while the object lives, whether or not it listens.
    explicit SilentPeer(bool listen) {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a));
        socklen_t len = sizeof(a);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
        if (listen) ::listen(fd, 4);
    }
    ~SilentPeer() { ::close(fd); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/x"; }
};
}  // namespace

TEST(WebLayer, UnansweredPostTimesOutInEngineSeconds) {
    SilentPeer peer(true);
    engine::WebLayer web;
    auto r = engine::WebRequest::Post(peer.Url(), "a=1", "application/x-www-form-urlencoded");
    r->SetTimeout(10.0);
    ASSERT_TRUE(web.Send(r, 100.0));
    EXPECT_FALSE(web.Wait(50)) << "nobody answers";
    // Sent at 100 with 10 seconds allowed, the request is due at exactly 110: 109.9 is too early,
    // 110.0 ends it.
    web.Poll(109.9);
    EXPECT_FALSE(r->isDone()) << "the time-out counts engine seconds, not wall time";
    web.Poll(110.0);
    ASSERT_TRUE(r->isDone());
    EXPECT_TRUE(r->isNetworkError());
    EXPECT_TRUE(r->isTimedOut());
    EXPECT_EQ(web.InFlight(), 0u);
}

TEST(WebLayer, RefusedConnectionIsANetworkErrorDeliveredOnTheNextPoll) {
    SilentPeer closed(false);  // bound, not listening: connections are refused
    engine::WebLayer web;
    auto r = engine::WebRequest::Post(closed.Url(), "", "application/x-www-form-urlencoded");
    ASSERT_TRUE(web.Send(r, 0.0));
    EXPECT_TRUE(web.Wait(5000));
    EXPECT_FALSE(r->isDone()) << "an ended transfer is handed over by Poll only";
    web.Poll(0.0);
    ASSERT_TRUE(r->isDone());
    EXPECT_TRUE(r->isNetworkError());
    EXPECT_FALSE(r->isTimedOut());
    EXPECT_FALSE(r->error().empty());
    EXPECT_FALSE(web.Send(r, 0.0)) << "a request is sent once";
}

TEST(WebLayer, AbortedRequestIsNeverDelivered) {
    SilentPeer peer(true);
    engine::WebLayer web;
    auto r = engine::WebRequest::Get(peer.Url());
    r->SetTimeout(1.0);
    ASSERT_TRUE(web.Send(r, 0.0));
    web.Abort(r);
    // Well past the 1-second limit, so a request still in flight would have been finished by its
    // time-out here.
    web.Poll(5.0);
    EXPECT_FALSE(r->isDone());
    EXPECT_EQ(web.InFlight(), 0u);
}
