/*
 * Runs each download through two lists. LoadWWWFile checks a request and appends its task to
 * WaitMap; Update polls the web layer, steps the tasks in DownLoadMap, drops the finished ones and
 * refills the free places from the front of WaitMap. A task therefore begins only inside Update,
 * and Shutdown empties both lists.
 */
#include "assets/WWWFileMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/fs/FileSystem.h"
#include "engine/web/WebLayer.h"

#include <algorithm>

namespace {
bool Has(const WWWFileMgr::TaskMap& m, const std::string& url) {
    return std::any_of(m.begin(), m.end(), [&](auto& e) { return e.first == url; });
}
}  // namespace

WWWFileMgr::WWWFileMgr() : web(std::make_unique<engine::WebLayer>()) {}

// The tasks go before the web layer they run on.
WWWFileMgr::~WWWFileMgr() { Shutdown(); }

void WWWFileMgr::LoadWWWFile(const std::string& url, WWWListener listener) {
    engine::Log::Info("load www file: {}", url);
    if (url.empty()) {
        engine::Log::Warning("Url is null");
        return;
    }
    if (!listener) {
        engine::Log::Warning("listener is null: {}", url);
        return;
    }
    // The file keeps the address's last segment as its name; refuse what could not be stored.
    if (!engine::IsPlainFileName(DownloadTask::GetFileNameFromUrl(url))) {
        engine::Log::Warning("download refused, its name cannot be a file of the bundle folder: {}", url);
        return;
    }
    // The repeated request's listener is dropped with it; it is not joined to the task already
    // held.
    if (Has(WaitMap, url) || Has(DownLoadMap, url)) return;
    auto task = std::make_unique<DownloadTask>(*web);
    task->Init(url, std::move(listener));
    WaitMap.emplace_back(url, std::move(task));
}

bool WWWFileMgr::IsDownloading(const std::string& url) const { return Has(DownLoadMap, url); }
bool WWWFileMgr::IsWaiting(const std::string& url) const { return Has(WaitMap, url); }

void WWWFileMgr::Update() {
    web->Poll(engine::Time::UnscaledTimeAsDouble());
    if (!DownLoadMap.empty()) {
        RmList.clear();
        const float dt = engine::Time::deltaTime;
        // A listener that asks for more downloads adds to WaitMap, never to this walk.
        for (auto& [url, task] : DownLoadMap) {
            task->Update(dt);
            // Erasing here would invalidate the walk over the vector, so finished addresses are
            // only noted and removed afterwards.
            if (task->IsDone()) RmList.push_back(url);
        }
        for (const auto& url : RmList) {
            auto it = std::find_if(DownLoadMap.begin(), DownLoadMap.end(), [&](auto& e) { return e.first == url; });
            if (it == DownLoadMap.end()) continue;
            it->second->Release();
            DownLoadMap.erase(it);
        }
    }
    if (!WaitMap.empty()) {
        size_t moved = 0;
        // Places freed above are refilled in the same pass: with two still running and two
        // waiting, one moves and one stays.
        while (moved < WaitMap.size() && DownLoadMap.size() < static_cast<size_t>(MAX_WWW_COUNT)) {
            auto& [url, task] = WaitMap[moved++];
            DownLoadMap.emplace_back(url, std::move(task));
            DownLoadMap.back().second->Begin();
        }
        WaitMap.erase(WaitMap.begin(), WaitMap.begin() + static_cast<std::ptrdiff_t>(moved));
    }
}

// The web layer is declared after the lists and so is destroyed before them; the destructor relies
// on this call to empty them first. Waiting tasks were never begun and are just destroyed.
void WWWFileMgr::Shutdown() {
    for (auto& [url, task] : DownLoadMap) task->Release();
    DownLoadMap.clear();
    WaitMap.clear();
    RmList.clear();
}
