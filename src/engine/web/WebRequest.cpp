/*
 * Builds web requests and works out their download progress. The factories are the way to obtain
 * one, since the constructor is private, and each hands it out in a shared pointer. The transfer
 * fields start empty and are left to WebLayer, a friend of the class.
 */
#include "engine/web/WebRequest.h"

#include <algorithm>

namespace engine {

WebRequest::WebRequest(Method m, std::string url, std::string body, std::string contentType)
    : method_(m), url_(std::move(url)), body_(std::move(body)), contentType_(std::move(contentType)) {}

// The transfer handles are released by WebLayer before it lets go of a request.
WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
    // Plain new, because std::make_shared cannot reach the private constructor.
    return std::shared_ptr<WebRequest>(
        new WebRequest(Method::Post, std::move(url), std::move(body), std::move(contentType)));
}

float WebRequest::downloadProgress() const {
    if (done_) return 1.0f;
    if (expected_ <= 0) return 0.0f;
    // 512 of 2048 bytes gives 0.25; the cap keeps 300 of an announced 200 at 1.
    return static_cast<float>(std::min<double>(1.0, static_cast<double>(downloaded_) / static_cast<double>(expected_)));
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::string body, std::string contentType) {
    return std::shared_ptr<WebRequest>(
        new WebRequest(Method::Put, std::move(url), std::move(body), std::move(contentType)));
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest(Method::Get, std::move(url), {}, {}));
}

}  // namespace engine
