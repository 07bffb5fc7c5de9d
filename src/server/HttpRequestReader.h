#pragma once
// Gathers one HTTP/1.1 request from the bytes of a connection as they arrive,
// so the server's loop never waits on a slow client: it feeds whatever came
// and asks whether the request is whole. Only what the game's client sends is
// understood: a request line, headers, and a body of a declared length.
#include <cstddef>
#include <string>
#include <string_view>

class HttpRequestReader {
public:
    enum class Status { NeedMore, Ready, Refused };

    explicit HttpRequestReader(size_t maxBodyBytes, size_t maxHeaderBytes = 16 * 1024)
        : maxBody_(maxBodyBytes), maxHeader_(maxHeaderBytes) {}

    // Adds received bytes; bytes after a whole request are ignored.
    Status Feed(std::string_view bytes);
    Status State() const { return status_; }

    // Valid once the headers are read.
    const std::string& Method() const { return method_; }
    // The path without its query.
    const std::string& Path() const { return path_; }
    // The client waits for "100 Continue" before it sends the body.
    bool ExpectsContinue() const { return expectContinue_; }
    bool HeadersRead() const { return headerEnd_ != 0; }
    // Valid once Ready.
    std::string_view Body() const;
    // The reply status of a refused request (400, 411, 413, 431, 505).
    int RefusedStatus() const { return refused_; }

private:
    Status Refuse(int status);
    Status ParseHeaders();

    size_t maxBody_;
    size_t maxHeader_;
    std::string data_;
    size_t headerEnd_ = 0;  // offset of the body
    size_t bodyLength_ = 0;
    std::string method_;
    std::string path_;
    bool expectContinue_ = false;
    int refused_ = 0;
    Status status_ = Status::NeedMore;
};
