#pragma once
// One web request of the engine's web layer: a form post or a download.
// Created here, started by WebLayer::Send, finished on a later Poll.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class WebRequest {
public:
    enum class Method { Get, Post, Put };

    static std::shared_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType);
    static std::shared_ptr<WebRequest> Get(std::string url);
    // An upload of raw bytes; an empty content type sends none.
    static std::shared_ptr<WebRequest> Put(std::string url, std::string body, std::string contentType);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Time-out in engine seconds, counted from Send; 0 waits without bound.
    void SetTimeout(double seconds) { timeout_ = seconds; }
    double Timeout() const { return timeout_; }

    Method GetMethod() const { return method_; }
    const std::string& Url() const { return url_; }
    const std::string& RequestBody() const { return body_; }
    const std::string& ContentType() const { return contentType_; }

    // Results, valid once isDone.
    bool isDone() const { return done_; }
    bool isNetworkError() const { return networkError_; }  // no answer: refused, reset, timed out, ...
    bool isHttpError() const { return done_ && !networkError_ && responseCode_ >= 400; }
    bool isTimedOut() const { return timedOut_; }
    int64_t responseCode() const { return responseCode_; }
    // The reason text of the last status line ("Not Found"), empty when the peer sent none.
    const std::string& statusMessage() const { return statusMessage_; }
    const std::string& text() const { return response_; }
    const std::string& error() const { return error_; }
    // Progress while the transfer runs: bytes received, and the share of the
    // announced size (0 while the size is unknown, 1 once done).
    int64_t downloadedBytes() const { return downloaded_; }
    float downloadProgress() const;

private:
    friend class WebLayer;
    WebRequest(Method m, std::string url, std::string body, std::string contentType);

    Method method_;
    std::string url_;
    std::string body_;
    std::string contentType_;
    double timeout_ = 0.0;

    // Transfer state, owned by WebLayer.
    void* easy_ = nullptr;
    void* headers_ = nullptr;
    double startTime_ = 0.0;
    bool finished_ = false;  // transfer over, waiting for the next Poll to be delivered

    bool done_ = false;
    bool networkError_ = false;
    bool timedOut_ = false;
    int64_t responseCode_ = 0;
    std::string statusMessage_;
    std::string response_;
    std::string error_;
    int64_t downloaded_ = 0;
    int64_t expected_ = 0;  // 0: the peer did not announce a size
};

}  // namespace engine
