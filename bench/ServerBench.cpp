// A normal request's round trip at the game server while other clients hold
// connections open with half-sent requests: the delay they cause.
#include "engine/core/Log.h"
#include "protocol/FormBody.h"
#include "protocol/FormSigner.h"
#include "server/GameServer.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

static void BM_ServerRequestBesideSlowClients(benchmark::State& state) {
    engine::Log::SetEcho(false);
    ServerConfig config;
    // Ten minutes, so that the half-sent requests are not timed out while the benchmark runs.
    config.requestTimeoutMs = 600000;
    GameServer server(config);
    if (!server.Start()) {
        state.SkipWithError("server did not start");
        return;
    }
    std::vector<int> slow;
    for (int64_t i = 0; i < state.range(0); ++i) {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(server.Port()));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Nine bytes that stop inside the request line, so the server keeps waiting for the rest.
        // MSG_NOSIGNAL turns a write to a closed connection into an error return instead of a
        // SIGPIPE that would end the process.
        if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0) send(fd, "POST /air", 9, MSG_NOSIGNAL);
        slow.push_back(fd);
    }
    protocol::FormFields fields;
    // The signature is computed while the list is still empty, before "signv" itself is added, and
    // with the salt the server was configured with.
    fields.push_back({"signv", protocol::FormSigner::Sign(fields, config.salt)});
    const std::string body = protocol::FormBody::Encode(fields);
    httplib::Client http("127.0.0.1", server.Port());
    size_t trickled = 0;
    for (auto _ : state) {
        // Each slow client sends one more byte between the normal requests.
        for (int fd : slow) send(fd, "/", 1, MSG_NOSIGNAL);
        // Counts rounds, not bytes: 100 requests beside 50 slow clients give 100.
        ++trickled;
        auto r = http.Post("/air/server/getVersion", body, "application/x-www-form-urlencoded");
        if (!r || r->status != 200) state.SkipWithError("request failed");
    }
    state.counters["trickled"] = static_cast<double>(trickled);
    for (int fd : slow) close(fd);
    server.Stop();
}
// Zero slow clients is the baseline. Real time is used because the delay is spent waiting for the
// server, which this thread's CPU time would miss.
BENCHMARK(BM_ServerRequestBesideSlowClients)->Arg(0)->Arg(12)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();
