/*
 * Drives a single web download as a small polled state machine. Init sets the address and
 * listener, ReqWWW sends the request, and Update then checks it on each step: an error or a stall
 * leads back into ReqWWW, while a finished download is written to disk before the listener is
 * called. The listener is used up by that one delivery, so another download needs Init again.
 */
#include "assets/DownloadTask.h"

#include "assets/ResMgr.h"
#include "assets/AssetsListener.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/fs/FileSystem.h"
#include "engine/web/WebLayer.h"

DownloadTask::~DownloadTask() { Release(); }

void DownloadTask::Init(std::string u, WWWListener listener) {
    url = std::move(u);
    Listener = std::move(listener);
    progress = 0.0f;
    timer = 0.0f;
    bytes = 0;
}

bool DownloadTask::ReqWWW() {
    if (url.empty()) {
        engine::Log::Warning("WWWFileUrl is null");
        return false;
    }
    if (!Listener) {
        engine::Log::Warning("WWWListener is null");
        return false;
    }
    if (www) web->Abort(www);
    // Update compares against this count. From zero, the first bytes of a restarted download count
    // as movement even while its progress is still below the old value.
    bytes = 0;
    www = engine::WebRequest::Get(url);
    web->Send(www, engine::Time::UnscaledTimeAsDouble());
    return true;
}

void DownloadTask::Update(float deltaTime) {
    if (!www) return;
    std::string error;
    if (www->isDone()) {
        if (www->isNetworkError()) error = www->error().empty() ? "network error" : www->error();
        else if (www->isHttpError()) error = "HTTP " + std::to_string(www->responseCode());
    }
    if (!error.empty()) {
        engine::Log::Info("www error when download: {}:{}:{}", url, www->Url(), error);
        ReqWWW();
        return;
    }
    const float now = www->downloadProgress();
    const int64_t got = www->downloadedBytes();
    // A finished request also resets the timer, so a task left in place after delivery does not
    // turn into a dead link.
    if (www->isDone() || now > progress || got > bytes) {
        timer = 0.0f;
        progress = now;
        bytes = got;
    }
    if (www->isDone() && Listener) {
        // Moved out before the call, so a callback that sets a new Listener does not have it
        // cleared afterwards.
        auto listener = std::move(Listener);
        Listener = nullptr;
        // A file that could not be stored is not announced: nothing would find it.
        if (CacheToLocalStorage(*www)) listener(*www);
        return;
    }
    // The timer runs in seconds and the limit in milliseconds: 60.0 * 1000 reaches 60000.
    if (timer * 1000.0f >= static_cast<float>(DEADTH_LINK_TIME)) {
        engine::Log::Warning("dead link: {}:{}", url, www->Url());
        ReqWWW();
        timer = 0.0f;
    }
    timer += deltaTime;
}

bool DownloadTask::CacheToLocalStorage(const engine::WebRequest& download) {
    const std::string fileName = GetFileNameFromUrl(url);
    // The name comes from the peer's address: it must stay a file of the local bundle folder.
    if (!engine::IsPlainFileName(fileName)) {
        engine::Log::Error("download not stored, its name cannot be a file of the bundle folder: {}", url);
        return false;
    }
    const std::string path = ResMgr::LocalBundlePath() + fileName;
    auto& fs = engine::FileSystem::Current();
    if (!fs.WriteAllFlushed(path, download.text())) {
        engine::Log::Error("cannot store the download {} at {}", url, path);
        return false;
    }
    engine::Log::Info("SaveBundleToLocalDisk --- path: {} --- fileName: {}", path, fileName);
    return true;
}

// "a/ui.bundle?v=3" gives "ui.bundle". Without a slash, npos + 1 wraps to 0 and the whole text is
// kept; a trailing slash gives an empty name.
std::string DownloadTask::GetFileNameFromUrl(const std::string& u) {
    std::string path = u.substr(0, u.find_first_of("?#"));
    return path.substr(path.find_last_of('/') + 1);
}

float DownloadTask::GetProgress() const { return www ? www->downloadProgress() : 0.0f; }

std::string DownloadTask::GetUrl() const { return www ? url : std::string(); }

bool DownloadTask::IsDone() const { return www && www->isDone(); }

void DownloadTask::Release() {
    if (www && !www->isDone()) web->Abort(www);
    www.reset();
    Listener = nullptr;
    url.clear();
}

void DownloadTask::OnRetry(bool) { AssetsListener::Get().DownloadRetried(); }
