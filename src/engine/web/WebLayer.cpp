/*
 * Runs HTTP transfers through one libcurl multi handle, without threads of its own. Send sets up
 * an easy handle whose callbacks write straight into the request, and puts the request in
 * inFlight_. Perform lets libcurl work and marks ended transfers finished; Poll then sets done_
 * and takes them off the list. Wait and WaitUntil repeat Perform but do not deliver, so a Poll
 * must follow them. libcurl holds raw pointers into a request, so its handle must be released
 * before the request goes away.
 */
#include "engine/web/WebLayer.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <type_traits>

namespace engine {
namespace {
size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* r = static_cast<std::string*>(user);
    const size_t n = size * count;
    // Any return other than the n bytes offered makes libcurl fail the transfer; a body of exactly
    // the limit still fits.
    if (r->size() + n > WebLayer::kMaxResponseBytes) return 0;  // ends the transfer with an error
    r->append(data, n);
    return n;
}
// Keeps the reason text of each status line; a redirect or an interim answer is followed
// by the final one, which wins.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    const size_t n = size * count;
    std::string line(data, n);
    if (line.rfind("HTTP/", 0) == 0) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
        // "HTTP/1.1 404 Not Found" has its spaces at 8 and 12 and yields "Not Found"; a line
        // without a second space yields an empty text.
        const size_t code = line.find(' ');
        const size_t reason = code == std::string::npos ? std::string::npos : line.find(' ', code + 1);
        *static_cast<std::string*>(user) = reason == std::string::npos ? std::string() : line.substr(reason + 1);
    }
    return n;
}
CURLM* Multi(void* m) { return static_cast<CURLM*>(m); }
}  // namespace

WebLayer::WebLayer() {
    // libcurl is set up once a process, however many layers come and go.
    static const bool kCurlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)kCurlReady;
    multi_ = curl_multi_init();
}

WebLayer::~WebLayer() {
    // Easy handles have to leave the multi handle before it is cleaned up.
    AbortAll();
    if (multi_) curl_multi_cleanup(Multi(multi_));
}

WebLayer& WebLayer::Shared() { return runtime.Get<WebLayer>(Runtime::Slot::WebLayer); }

bool WebLayer::Send(const std::shared_ptr<WebRequest>& request, double now) {
    if (!request) return false;
    WebRequest& r = *request;
    if (r.easy_ || r.done_ || r.finished_) return false;
    r.startTime_ = now;
    CURL* easy = multi_ ? curl_easy_init() : nullptr;
    if (!easy) {
        Finish(r, true, "cannot create a web request");
        // Poll only visits inFlight_, which this request never joins, so it is delivered here.
        r.done_ = true;
        return false;
    }
    r.easy_ = easy;
    curl_easy_setopt(easy, CURLOPT_URL, r.url_.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &r.response_);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &r.statusMessage_);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &r);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &WebLayer::OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &r);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    if (r.method_ == WebRequest::Method::Post || r.method_ == WebRequest::Method::Put) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        if (r.method_ == WebRequest::Method::Put) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
        // The explicit length lets the body hold zero bytes. libcurl does not copy the body, so
        // body_ must stay unchanged during the transfer.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body_.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body_.data());
        curl_slist* headers = nullptr;
        // An empty content type sends none (curl would otherwise add the form type).
        headers = curl_slist_append(
            headers, r.contentType_.empty() ? "Content-Type:" : ("Content-Type: " + r.contentType_).c_str());
        headers = curl_slist_append(headers, "Expect:");  // no 100-continue round trip for large forms
        // libcurl does not copy the list; Release frees it after the easy handle.
        r.headers_ = headers;
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
        Finish(r, true, "cannot start the web request");
        Release(r);
        r.done_ = true;
        return false;
    }
    inFlight_.push_back(request);
    return true;
}

// Records the outcome only; done_, which counts as delivery, is set elsewhere.
void WebLayer::Finish(WebRequest& r, bool networkError, const std::string& error) {
    r.finished_ = true;
    r.networkError_ = networkError;
    r.error_ = error;
}

// Clears each pointer it frees, so a second call, as from AbortAll after Perform, does nothing.
void WebLayer::Release(WebRequest& r) {
    if (r.easy_) {
        curl_multi_remove_handle(Multi(multi_), static_cast<CURL*>(r.easy_));
        curl_easy_cleanup(static_cast<CURL*>(r.easy_));
        r.easy_ = nullptr;
    }
    if (r.headers_) {
        curl_slist_free_all(static_cast<curl_slist*>(r.headers_));
        r.headers_ = nullptr;
    }
}

int WebLayer::OnProgress(void* user, int64_t total, int64_t now, int64_t, int64_t) {
    // libcurl receives the callback through a variadic call, which does not check its parameter
    // types.
    static_assert(std::is_same_v<curl_off_t, int64_t>, "the progress callback reads curl_off_t as int64_t");
    auto* r = static_cast<WebRequest*>(user);
    r->expected_ = total;
    r->downloaded_ = now;
    return 0;
}

void WebLayer::Perform() {
    if (!multi_) return;
    int running = 0;
    curl_multi_perform(Multi(multi_), &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        WebRequest* r = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&r));
        if (!r || r->finished_) continue;
        if (msg->data.result == CURLE_OK) {
            long code = 0;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &code);
            r->responseCode_ = code;
            // A status such as 404 is still a completed transfer, so it is no network error.
            Finish(*r, false, {});
        } else {
            Finish(*r, true, curl_easy_strerror(msg->data.result));
        }
        // Must come last: removing the easy handle invalidates `msg`.
        Release(*r);
    }
}

void WebLayer::Poll(double now) {
    // Polled every frame: with nothing in flight there is nothing to ask the library.
    if (inFlight_.empty()) return;
    Perform();
    std::vector<std::shared_ptr<WebRequest>> still;
    still.reserve(inFlight_.size());
    for (auto& req : inFlight_) {
        WebRequest& r = *req;
        // Checked after Perform, so a reply that ended in this same poll is not a time-out.
        // Started at 10 with a timeout of 5, a request is overdue from 15 on; zero or less means
        // no limit.
        if (!r.finished_ && r.timeout_ > 0.0 && now - r.startTime_ >= r.timeout_) {
            Release(r);
            Finish(r, true, "Request timeout");
            r.timedOut_ = true;
        }
        // Also delivers requests finished earlier, inside Wait or WaitUntil.
        if (r.finished_) r.done_ = true;
        else still.push_back(req);
    }
    inFlight_.swap(still);
}

bool WebLayer::Wait(int maxWallMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxWallMs);
    for (;;) {
        Perform();
        // True for an empty list too, so with nothing in flight this returns at once.
        const bool allEnded = std::all_of(inFlight_.begin(), inFlight_.end(), [](auto& r) { return r->finished_; });
        if (allEnded) return true;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) return false;
        int fds = 0;
        // Sleeps until there is socket activity, for at most 50 ms and no longer than the time
        // left: with 30 ms left, up to 30.
        curl_multi_poll(Multi(multi_), nullptr, 0, static_cast<int>(std::min<long long>(left, 50)), &fds);
    }
}

bool WebLayer::WaitUntil(const std::function<bool()>& ready, int maxWallMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxWallMs);
    for (;;) {
        Perform();
        // Asked before the end check, so an answer brought by the last transfer still counts.
        if (ready && ready()) return true;
        const bool allEnded = std::all_of(inFlight_.begin(), inFlight_.end(), [](auto& r) { return r->finished_; });
        if (allEnded) return false;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) return false;
        int fds = 0;
        // A shorter sleep than in Wait, as `ready` is asked only between sleeps.
        curl_multi_poll(Multi(multi_), nullptr, 0, static_cast<int>(std::min<long long>(left, 20)), &fds);
    }
}

// Leaves done_ unset; a request already delivered is no longer in the list and is ignored.
void WebLayer::Abort(const std::shared_ptr<WebRequest>& request) {
    auto it = std::find(inFlight_.begin(), inFlight_.end(), request);
    if (it == inFlight_.end()) return;
    Release(**it);
    inFlight_.erase(it);
}

void WebLayer::AbortAll() {
    for (auto& r : inFlight_) Release(*r);
    inFlight_.clear();
}

}  // namespace engine
