#pragma once
// The download manager of remote bundles: at most three downloads run at once,
// the others wait in arrival order; every finished file is stored in the local
// bundle folder before its listener hears of it. Its downloads run on a web
// layer of their own, polled once per frame by Update.
#include "assets/DownloadTask.h"
#include "assets/WWWListener.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class WebLayer;
}

class WWWFileMgr {
public:
    static constexpr int MAX_WWW_COUNT = 3;
    // Tasks by address, in the order they joined.
    using TaskMap = std::vector<std::pair<std::string, std::unique_ptr<DownloadTask>>>;

    WWWFileMgr();
    ~WWWFileMgr();
    WWWFileMgr(const WWWFileMgr&) = delete;
    WWWFileMgr& operator=(const WWWFileMgr&) = delete;

    void Start() {}
    void Update();
    void Shutdown();
    void ShutDown() { Shutdown(); }

    // Queues a download; an address already waiting or running is ignored.
    void LoadWWWFile(const std::string& url, WWWListener listener);
    bool IsDownloading(const std::string& url) const;
    bool IsWaiting(const std::string& url) const;

    engine::WebLayer& Web() { return *web; }

    TaskMap DownLoadMap;
    std::vector<std::string> RmList;
    TaskMap WaitMap;

private:
    std::unique_ptr<engine::WebLayer> web;
};
