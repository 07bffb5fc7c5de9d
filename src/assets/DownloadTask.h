#pragma once
// One file to fetch into the local bundle folder. A failed or stalled
// download is started again for the same address; the listener hears only
// of the one that arrives.
#include "assets/WWWListener.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class WebLayer;
class WebRequest;
}  // namespace engine

class DownloadTask {
public:
    // Milliseconds without progress after which a download counts as a dead link.
    static constexpr int32_t DEADTH_LINK_TIME = 60000;

    explicit DownloadTask(engine::WebLayer& web) : web(&web) {}
    ~DownloadTask();
    DownloadTask(const DownloadTask&) = delete;
    DownloadTask& operator=(const DownloadTask&) = delete;

    void Init(std::string url, WWWListener listener);
    void Begin() { ReqWWW(); }
    // Starts a new download of `url` in place of the running one.
    bool ReqWWW();
    // The task step, once per frame with the frame time.
    void Update(float deltaTime);
    bool CacheToLocalStorage(const engine::WebRequest& download);
    // The last path segment of an address (without query or fragment).
    static std::string GetFileNameFromUrl(const std::string& url);
    float GetProgress() const;
    std::string GetUrl() const;
    bool IsDone() const;
    void Release();
    void OnRetry(bool confirm);

    WWWListener Listener;
    float progress = 0.0f;
    float timer = 0.0f;
    std::string url;
    std::shared_ptr<engine::WebRequest> www;

private:
    engine::WebLayer* web;
    // Bytes seen so far: a download of unknown size shows its progress only as bytes.
    int64_t bytes = 0;
};
