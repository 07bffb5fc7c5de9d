/*
 * Runs two loopback servers side by side, each on a thread of its own: an httplib server with
 * canned JSON replies, and a hand-written WebSocket endpoint on a plain socket. The constructor
 * has both ports known and both sockets listening before it returns, so the URLs work at once. The
 * WebSocket thread serves one client at a time: it reads the opening request, answers the
 * handshake, then decodes frames and replies to a login. Results reach the test thread through
 * atomic counters and through two strings guarded by the mutex.
 */
#include "support/NetTestServer.h"

#include <httplib.h>
#include <openssl/evp.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// The handshake proof of RFC 6455: SHA-1 of the client's key plus a fixed GUID, in Base64. The 20
// digest bytes give 4 * ((20 + 2) / 3) = 28 characters; the NUL that EVP_EncodeBlock adds lands on
// the string's own terminator.
std::string AcceptKey(const std::string& key) {
    const std::string text = key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(text.data(), text.size(), digest, &n, EVP_sha1(), nullptr);
    std::string out(4 * ((n + 2) / 3), '\0');
    out.resize(static_cast<size_t>(
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), digest, static_cast<int>(n))));
    return out;
}

std::string Header(const std::string& request, const std::string& name) {
    // The leading line break keeps "token" from matching inside a longer name such as "X-token".
    // The match is case-sensitive, and a missing header reads as "".
    const size_t at = request.find("\r\n" + name + ": ");
    if (at == std::string::npos) return "";
    // Skips the line break, the name and ": ", so 2 + 5 + 2 = 9 characters for "token".
    const size_t from = at + name.size() + 4;
    return request.substr(from, request.find("\r\n", from) - from);
}

void SendText(int fd, const std::string& text) {
    // 0x81 is a final frame with the text opcode. Frames from a server carry no mask, so one
    // length byte and the text follow.
    std::string frame(1, static_cast<char>(0x81));
    frame += static_cast<char>(text.size());  // short test messages only
    frame += text;
    ::send(fd, frame.data(), frame.size(), MSG_NOSIGNAL);
}
}  // namespace

NetTestServer::NetTestServer() : http_(std::make_unique<httplib::Server>()) {
    // One request per connection, so no worker sits waiting on a kept-alive client when the server
    // stops.
    http_->set_keep_alive_max_count(1);
    http_->Post("/", [this](const httplib::Request& req, httplib::Response& res) {
        ++httpHits_;
        const bool known = req.body.find("\"username\"") != std::string::npos;
        res.set_content(known ? R"({"token":"http-token","uuid":7,"user_info":{"level":"3"}})" : "{}",
                        "application/json");
    });
    http_->Get("/", [this](const httplib::Request&, httplib::Response& res) {
        ++httpHits_;
        res.set_content(R"({"time":"2024-05-01 09:00:00","uuid":7})", "application/json");
    });
    httpPort_ = http_->bind_to_any_port("127.0.0.1");
    // The port is bound already; the wait below holds the constructor until the server runs, so
    // that a later stop() finds it running.
    httpThread_ = std::thread([this] { http_->listen_after_bind(); });
    while (!http_->is_running()) std::this_thread::yield();

    wsListen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, which lets the system pick a free one; getsockname then reads back which
    // it was.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(wsListen_, reinterpret_cast<sockaddr*>(&a), sizeof(a));
    socklen_t len = sizeof(a);
    ::getsockname(wsListen_, reinterpret_cast<sockaddr*>(&a), &len);
    wsPort_ = ntohs(a.sin_port);
    ::listen(wsListen_, 4);
    // Started last, because the thread polls wsListen_ from its first step.
    wsThread_ = std::thread([this] { ServeWs(); });
}

NetTestServer::~NetTestServer() {
    // The flag comes before the joins: the polls time out after 50 ms, so their loops see it even
    // with no traffic. The listening socket is closed once no thread uses it.
    stop_ = true;
    http_->stop();
    httpThread_.join();
    wsThread_.join();
    ::close(wsListen_);
}

std::string NetTestServer::LastToken() {
    std::lock_guard lock(mutex_);
    return lastToken_;
}

std::string NetTestServer::LastLogin() {
    std::lock_guard lock(mutex_);
    return lastLogin_;
}

void NetTestServer::ServeWs() {
    while (!stop_) {
        pollfd p{wsListen_, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        const int fd = ::accept(wsListen_, nullptr, nullptr);
        if (fd < 0) continue;
        int yes = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        std::string request;
        char buf[2048];
        // The request may come in pieces, so reading goes on until the blank line that ends the
        // headers, or until the client closes.
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            request.append(buf, static_cast<size_t>(n));
        }
        {
            std::lock_guard lock(mutex_);
            // Stored before the answer is sent, so a client that sees the connection open can
            // already read its token. An opening without the header sets it to "".
            lastToken_ = Header(request, "token");
        }
        const std::string answer =
            "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Accept: " +
            AcceptKey(Header(request, "Sec-WebSocket-Key")) + "\r\n\r\n";
        ::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL);
        ++connections_;
        // One connection at a time: read masked client frames until it closes or the server stops.
        std::string in;
        while (!stop_) {
            pollfd q{fd, POLLIN, 0};
            if (::poll(&q, 1, 50) <= 0) continue;
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            in.append(buf, static_cast<size_t>(n));
            // The shortest masked frame is 6 bytes: 2 of header and 4 of mask. One read may hold
            // several frames or part of one.
            while (in.size() >= 6) {
                const auto* b = reinterpret_cast<const unsigned char*>(in.data());
                const int opcode = b[0] & 0x0F;
                size_t length = b[1] & 0x7F, at = 2;
                // 126 means the length is in the next two bytes, high byte first: 0x00 0xC8 is
                // 200, so the mask starts at 4 and the frame takes 4 + 4 + 200 = 208 bytes.
                if (length == 126) {
                    if (in.size() < 8) break;
                    length = (size_t{b[2]} << 8) | b[3];
                    at = 4;
                }
                // An incomplete frame stays in the buffer until the next read adds to it.
                if (in.size() < at + 4 + length) break;
                std::string text = in.substr(at + 4, length);
                // Byte i is unmasked with mask byte i % 4, read from the buffer before the frame
                // is erased.
                for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(text[i] ^ in[at + i % 4]);
                in.erase(0, at + 4 + length);
                if (opcode == 0x8) break;
                if (opcode == 0x9) ++pings_;
                if (opcode == 0x1 && text.find("\"action\":1") != std::string::npos) {
                    {
                        std::lock_guard lock(mutex_);
                        // Saved before the replies go out, so a client that has its answer can
                        // rely on LastLogin().
                        lastLogin_ = text;
                    }
                    SendText(fd, "not json");
                    SendText(fd, R"({"no":"action"})");
                    SendText(fd, R"({"action":2,"token":"ws-token","seqNum":1,"fields":{"a":1}})");
                }
            }
        }
        ::close(fd);
    }
}
