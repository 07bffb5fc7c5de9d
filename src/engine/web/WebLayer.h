#pragma once
// The engine's web layer: transfers on libcurl's multi interface, all on the
// calling (main) thread. Poll once per frame; a request whose transfer ended
// is delivered (isDone) by the next Poll, so a reply always lands on a frame
// boundary. A driver on a virtual clock can Wait, bounded in wall time, for
// the transfers in flight before it steps the next frame.
#include "engine/web/WebRequest.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class WebLayer {
public:
    WebLayer();
    ~WebLayer();  // aborts what is still in flight
    WebLayer(const WebLayer&) = delete;
    WebLayer& operator=(const WebLayer&) = delete;

    static WebLayer& Shared();

    // Starts the transfer; `now` is the engine time its time-out counts from.
    // False when the request cannot start (already sent, bad handle); it is then done with a network error.
    bool Send(const std::shared_ptr<WebRequest>& request, double now);
    // Moves transfers on, delivers the ended ones and times out the overdue ones.
    void Poll(double now);
    // Moves transfers on until none is left running or `maxWallMs` has passed;
    // true when every transfer in flight has ended (delivered at the next Poll).
    bool Wait(int maxWallMs);
    // Moves transfers on until `ready` answers true, every transfer has ended, or
    // `maxWallMs` has passed; true when `ready` answered true.
    bool WaitUntil(const std::function<bool()>& ready, int maxWallMs);
    // Drops a request in flight; it is never delivered.
    void Abort(const std::shared_ptr<WebRequest>& request);
    void AbortAll();

    size_t InFlight() const { return inFlight_.size(); }
    // Largest reply body kept; a longer reply ends as a network error.
    static constexpr size_t kMaxResponseBytes = 64u * 1024 * 1024;

private:
    void Perform();
    void Finish(WebRequest& r, bool networkError, const std::string& error);
    void Release(WebRequest& r);
    static int OnProgress(void* user, int64_t total, int64_t now, int64_t, int64_t);

    void* multi_ = nullptr;
    std::vector<std::shared_ptr<WebRequest>> inFlight_;
};

}  // namespace engine
