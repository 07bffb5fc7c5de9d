/*
 * Speaks the client side of the WebSocket protocol over a plain TCP socket. `Connect` blocks
 * through name lookup, connection and opening handshake, then makes the socket non-blocking. From
 * then on `Poll` has to be called regularly: it pings, reads what has arrived into `inbox_`, cuts
 * whole frames from it and hands text to `OnMessage`, which notifies the observers of its action.
 * `OnError` drops the socket and schedules a new `Connect`. A negative `webSocket` means there is
 * no connection.
 */
#include "online/nettest/Ws.h"

#include "online/nettest/CoroutineRunner.h"
#include "online/nettest/WsData.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace {
// "ws://host:port/path" into its parts; false for anything else.
bool ParseUrl(const std::string& url, std::string& host, std::string& port, std::string& path) {
    const std::string scheme = "ws://";
    if (url.compare(0, scheme.size(), scheme) != 0) return false;
    const std::string rest = url.substr(scheme.size());
    const size_t slash = rest.find('/');
    const std::string authority = rest.substr(0, slash);
    path = slash == std::string::npos ? "/" : rest.substr(slash);
    const size_t colon = authority.rfind(':');
    host = authority.substr(0, colon);
    port = colon == std::string::npos ? "80" : authority.substr(colon + 1);
    return !host.empty() && !port.empty();
}

std::string Base64(const unsigned char* data, size_t n) {
    // Four characters for every three bytes begun: 16 bytes give 4 * (18 / 3) = 24. The encoder
    // also writes a closing zero, which lands on the string's own terminator.
    std::string out(4 * ((n + 2) / 3), '\0');
    const int len = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data, static_cast<int>(n));
    out.resize(static_cast<size_t>(len));
    return out;
}

bool SendAll(int fd, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error return instead of a SIGPIPE
        // that would end the process. `send` may take only part of the bytes, hence the loop.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

Ws::Ws() = default;

Ws::~Ws() {
    *alive_ = false;
    Drop();
}

void Ws::Connect(const std::string& url, const std::string& token) {
    Drop();
    // Voids any reconnect still waiting, since the generation it saved no longer matches.
    ++generation_;
    // Stored before the first check, because `OnError` copies both for its retry.
    _url = url;
    _token = token;
    std::string host, port, path;
    if (!ParseUrl(url, host, port, path)) {
        OnError("not a ws:// address: " + url);
        return;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0 || !found) {
        OnError("cannot resolve " + host);
        return;
    }
    const int fd = ::socket(found->ai_family, found->ai_socktype, found->ai_protocol);
    const bool connected = fd >= 0 && ::connect(fd, found->ai_addr, found->ai_addrlen) == 0;
    ::freeaddrinfo(found);
    if (!connected) {
        if (fd >= 0) ::close(fd);
        OnError("connection refused by " + url);
        return;
    }
    unsigned char nonce[16];
    for (auto& b : nonce) b = static_cast<unsigned char>(engine::Random::Shared().NextU32());
    const std::string request = "GET " + path + " HTTP/1.1\r\nHost: " + host + ":" + port +
        "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: " + Base64(nonce, sizeof nonce) +
        "\r\nSec-WebSocket-Version: 13\r\ntoken: " + token + "\r\n\r\n";
    std::string answer;
    bool ok = SendAll(fd, request);
    // The opening answer, bounded in time and size.
    while (ok && answer.find("\r\n\r\n") == std::string::npos && answer.size() < 8192) {
        pollfd p{fd, POLLIN, 0};
        // Each wait for more of the answer lasts at most 2 s; a timeout counts as a refusal, like
        // an error or a closed connection.
        if (::poll(&p, 1, 2000) <= 0) ok = false;
        char buf[1024];
        const ssize_t n = ok ? ::recv(fd, buf, sizeof buf, 0) : -1;
        if (n <= 0) ok = false;
        else answer.append(buf, static_cast<size_t>(n));
    }
    if (!ok || answer.compare(0, 12, "HTTP/1.1 101") != 0) {
        ::close(fd);
        OnError("the server did not open a WebSocket at " + url);
        return;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    // Small messages go out at once rather than waiting for the peer's delayed acknowledgement.
    int yes = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    // Set only once the handshake has succeeded, so the other methods see no connection before
    // that.
    webSocket = fd;
    lastPing_ = engine::Time::realtimeSinceStartup;
    // The server's first frames may arrive together with its answer; what follows the blank line
    // is kept for `Poll`.
    inbox_ = answer.substr(answer.find("\r\n\r\n") + 4);
    engine::Log::Info("@wsocket opened: {}", url);
}

void Ws::Drop() {
    if (webSocket >= 0) ::close(webSocket);
    webSocket = -1;
    // A partial frame left here would be read as the start of the next connection's data.
    inbox_.clear();
}

void Ws::OnError(const std::string& error) {
    engine::Log::Error("@error: {}", error);
    Drop();
    // The runner can outlive this object. The weak pointer is tested first in the lambda, before
    // any member is read.
    std::weak_ptr<bool> alive = alive_;
    const std::string url = _url, token = _token;
    const int generation = generation_;
    // Two errors at generation 3 schedule two calls: the first reconnects and raises it to 4, so
    // the second does nothing. A reconnect that fails comes back here and tries again 2 s later.
    CoroutineRunner::Instance()->DelayExecute(2.0f, [this, alive, url, token, generation] {
        if (auto a = alive.lock(); a && *a && generation == generation_) Connect(url, token);
    });
}

bool Ws::SendFrame(int opcode, const std::string& payload) {
    // Client frames are masked.
    std::string frame(1, static_cast<char>(0x80 | opcode));
    const size_t n = payload.size();
    // The length takes one of three forms, with the top bit set as the mask flag. A payload of 5
    // bytes gives 0x85; 300 bytes give 0xFE, then 0x01 and 0x2C; above 65535 it is 0xFF and eight
    // bytes, highest first.
    if (n < 126) {
        frame += static_cast<char>(0x80 | n);
    } else if (n <= 0xFFFF) {
        frame += static_cast<char>(0x80 | 126);
        frame += static_cast<char>(n >> 8);
        frame += static_cast<char>(n & 0xFF);
    } else {
        frame += static_cast<char>(0x80 | 127);
        for (int i = 7; i >= 0; --i) frame += static_cast<char>((static_cast<uint64_t>(n) >> (8 * i)) & 0xFF);
    }
    unsigned char mask[4];
    for (auto& b : mask) b = static_cast<unsigned char>(engine::Random::Shared().NextU32());
    frame.append(reinterpret_cast<char*>(mask), 4);
    for (size_t i = 0; i < n; ++i) frame += static_cast<char>(payload[i] ^ mask[i % 4]);
    return SendAll(webSocket, frame);
}

void Ws::SendMessage(const WsData& msgObj) {
    // Without a connection the message is dropped, not queued for the next one.
    if (webSocket < 0) {
        engine::Log::Info("@ws is null");
        return;
    }
    if (!SendFrame(0x1, msgObj.ToJsonString())) OnError("send failed");
}

void Ws::Close() {
    if (webSocket < 0) return;
    // The result does not matter, as the socket is closed right after. This path skips `OnError`,
    // so it schedules no reconnect.
    SendFrame(0x8, "");
    Drop();
}

void Ws::Poll() {
    if (webSocket < 0) return;
    if (engine::Time::realtimeSinceStartup - lastPing_ >= kPingInterval) {
        lastPing_ = engine::Time::realtimeSinceStartup;
        if (!SendFrame(0x9, "")) {
            OnError("ping failed");
            return;
        }
    }
    char buf[4096];
    for (;;) {
        const ssize_t n = ::recv(webSocket, buf, sizeof buf, 0);
        if (n > 0) {
            inbox_.append(buf, static_cast<size_t>(n));
            continue;
        }
        if (n == 0) {
            Drop();  // closed by the server
            return;
        }
        // The non-blocking socket has nothing more to give for now; that is the normal way out of
        // this loop.
        if (errno == EAGAIN || errno == EWOULDBLOCK) break;
        OnError(std::strerror(errno));
        return;
    }
    // Whole frames only; a partial one waits for the next poll.
    while (inbox_.size() >= 2) {
        const auto* b = reinterpret_cast<const unsigned char*>(inbox_.data());
        const int opcode = b[0] & 0x0F;
        const bool masked = b[1] & 0x80;
        uint64_t len = b[1] & 0x7F;
        size_t at = 2;
        // The bytes 0x81 0x7E 0x01 0x2C mean text with the length in two more bytes: 1 * 256 + 44
        // = 300, so the data starts at 4. Returning early removes nothing, and the header is read
        // again on the next poll.
        if (len == 126) {
            if (inbox_.size() < 4) return;
            len = (uint64_t{b[2]} << 8) | b[3];
            at = 4;
        } else if (len == 127) {
            if (inbox_.size() < 10) return;
            len = 0;
            for (int i = 0; i < 8; ++i) len = (len << 8) | b[2 + i];
            at = 10;
        }
        const size_t maskAt = at;
        if (masked) at += 4;
        if (inbox_.size() < at + len) return;
        std::string payload = inbox_.substr(at, static_cast<size_t>(len));
        if (masked)
            for (size_t i = 0; i < payload.size(); ++i)
                payload[i] = static_cast<char>(payload[i] ^ inbox_[maskAt + i % 4]);
        // Comes after unmasking, which still reads the mask from `inbox_`, and before the
        // dispatch, because an observer may close the connection and so clear the buffer.
        inbox_.erase(0, at + static_cast<size_t>(len));
        if (opcode == 0x1) {
            OnMessage(payload);
        } else if (opcode == 0x8) {
            Drop();
            return;
        } else if (opcode == 0x9) {
            // A pong carries the payload of the ping it answers.
            SendFrame(0xA, payload);
        }
        // An observer may have closed the connection during `OnMessage`.
        if (webSocket < 0) return;
    }
}

void Ws::OnMessage(const std::string& text) {
    try {
        const auto j = nlohmann::json::parse(text);
        const int action = j.at("action").get<int>();
        // This call is inside the try as well, so a standard exception from an observer is logged
        // here and ends the round for that message.
        Notify(static_cast<WsAction>(action), text);
    } catch (const std::exception& e) { engine::Log::Error("error when receive msg: {}", e.what()); }
}

// Only the pointer is kept, so an observer has to call `Off` before it is destroyed. One
// registered twice is called twice, and each `Off` removes one entry.
void Ws::On(WsAction messageType, IWebSocketObserver* observer) { observers[messageType].push_back(observer); }

void Ws::Off(WsAction messageType, IWebSocketObserver* observer) {
    auto it = observers.find(messageType);
    if (it == observers.end()) return;
    auto& list = it->second;
    if (auto at = std::find(list.begin(), list.end(), observer); at != list.end()) list.erase(at);
    if (list.empty()) observers.erase(it);
}

void Ws::Notify(WsAction messageType, const std::string& message) {
    auto it = observers.find(messageType);
    if (it == observers.end()) return;
    const auto list = it->second;  // an observer may register or leave while notified
    // The round runs over the copy, so an observer removed during it is still called and must stay
    // alive until it ends.
    for (auto* o : list) o->OnMessageReceived(messageType, message);
}
