#include "engine/web/WebRequest.h"

namespace engine {

WebRequest::WebRequest(Method m, std::string url, std::string body, std::string contentType)
    : method_(m), url_(std::move(url)), body_(std::move(body)), contentType_(std::move(contentType)) {}

// The transfer handles are released by WebLayer before it lets go of a request.
WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
    return std::shared_ptr<WebRequest>(
        new WebRequest(Method::Post, std::move(url), std::move(body), std::move(contentType)));
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest(Method::Get, std::move(url), {}, {}));
}

}  // namespace engine
