/*
 * Serves single assets out of bundle files and caches them by asset name. GetBundle answers from
 * the cache if it can; otherwise an asynchronous request joins the queue of its queueId, and any
 * other is served from an open bundle or waits in syncListeners for the file. Update moves
 * everything on: it takes in finished files, answers those waiting for them, then steps each
 * queue. Callbacks run inside GetBundle or Update and may ask for more.
 */
#include "assets/BundleMgr.h"

#include "assets/BundleListener.h"

#include "engine/core/Log.h"
#include "engine/fs/AssetBundle.h"

#include <algorithm>
#include <cctype>

namespace {
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
}  // namespace

BundleMgr::BundleMgr() = default;
BundleMgr::~BundleMgr() { Clear(); }

// Equal priorities keep their order of arrival: a new 3 added to 5, 3, 1 goes behind the old 3.
void BundleMgr::RequestQueue::Add(std::shared_ptr<BundleListener> listener) {
    // From the tail, pass every listener of lower priority; a head whose load runs keeps its place.
    auto it = listeners.end();
    while (it != listeners.begin()) {
        auto prev = std::prev(it);
        if ((*prev)->priority >= listener->priority) break;
        // Update credits a finished request to the front listener, so a newcomer put before it
        // would receive the wrong asset.
        if (prev == listeners.begin() && request) break;
        it = prev;
    }
    listeners.insert(it, std::move(listener));
}

// True means the queue was already empty on entry and may be erased. The step that answers the
// last listener still returns false, so the queue goes at a later step.
bool BundleMgr::RequestQueue::Update() {
    if (listeners.empty()) return true;
    if (request) {
        if (!request->isDone()) return false;
        auto asset = request->asset().object;
        // The request is cleared before any callback runs. A found asset is only cached here; the
        // loop below then answers its listener.
        request.reset();
        auto head = listeners.front();
        if (asset) {
            mgr->bundleAssets[head->resName] = asset;
        } else {
            // Not in the bundle: the waiter hears null, and nothing is cached, so a later ask tries again.
            engine::Log::Warning("no asset {} in the bundle {}", head->resName, head->bundleName);
            // The listener leaves the queue before its callback, which may add to this same queue.
            listeners.pop_front();
            head->OnBundleLoaded(head->resName, nullptr);
        }
    }
    // Answers cached heads one after another in a single step, and stops at the first that needs
    // loading.
    while (!listeners.empty()) {
        auto head = listeners.front();
        if (auto it = mgr->bundleAssets.find(head->resName); it != mgr->bundleAssets.end()) {
            listeners.pop_front();
            head->OnBundleLoaded(head->resName, it->second);
            continue;
        }
        // With the file not yet open no request is made, so the next step comes back to the same
        // head.
        if (auto b = mgr->bundles.find(head->filePath); b != mgr->bundles.end())
            request = b->second->LoadAssetAsync(head->resName);
        else mgr->LoadFile(head->filePath);
        break;
    }
    return false;
}

void BundleMgr::RequestQueue::Clear() {
    listeners.clear();
    request.reset();
}

void BundleMgr::LoadFile(const std::string& filePath) {
    // Repeated asks for a file share one load. Update removes finished loads, so a failed file can
    // be tried again.
    if (WWWs.count(filePath)) return;
    WWWs[filePath] = engine::AssetBundle::LoadFromFileAsync(filePath);
}

std::shared_ptr<void> BundleMgr::LoadNow(engine::AssetBundle& bundle, const std::string& resName) {
    // Several waiters on one file may want the same asset; the first loads it and the rest get the
    // cached one.
    if (auto it = bundleAssets.find(resName); it != bundleAssets.end()) return it->second;
    auto asset = bundle.LoadAsset(resName).object;
    if (asset) bundleAssets[resName] = asset;
    else engine::Log::Warning("no asset {} in the bundle {}", resName, bundle.name());
    return asset;
}

void BundleMgr::GetBundle(const std::string& bundleName, std::shared_ptr<BundleListener> listener) {
    if (bundleName.empty()) {
        engine::Log::Warning("FilePath is null");
        return;
    }
    if (!listener) {
        engine::Log::Warning("listener is null: {}", bundleName);
        return;
    }
    // The key is the asset name alone, so the same name in two bundles shares one entry.
    if (auto it = bundleAssets.find(listener->resName); it != bundleAssets.end()) {
        listener->OnBundleLoaded(listener->resName, it->second);
        return;
    }
    // This fills filePath, the key for open bundles, running loads and waiting listeners, so it
    // must precede the lookups below.
    listener->SetBundleName(bundleName);
    if (listener->loadAsync) {
        auto [it, created] = queues.try_emplace(listener->queueId);
        if (created) {
            it->second.id = listener->queueId;
            it->second.mgr = this;
        }
        it->second.Add(std::move(listener));
        return;
    }
    if (auto b = bundles.find(listener->filePath); b != bundles.end()) {
        auto asset = LoadNow(*b->second, listener->resName);
        listener->OnBundleLoaded(listener->resName, asset);
        return;
    }
    LoadFile(listener->filePath);
    syncListeners[listener->filePath].push_back(std::move(listener));
}

std::shared_ptr<void> BundleMgr::TryGetAsset(const std::string& resName) const {
    auto it = bundleAssets.find(Lower(resName));
    return it == bundleAssets.end() ? nullptr : it->second;
}

void BundleMgr::Update() {
    // Finished loads leave the map before anyone hears of them, so a callback may ask for more.
    rmList.clear();
    for (auto& [path, load] : WWWs)
        if (load->isDone()) rmList.push_back(path);
    std::vector<std::shared_ptr<engine::AssetBundleCreateRequest>> done;
    for (const auto& path : rmList) {
        // The copy keeps the load alive once it is erased from the map.
        done.push_back(WWWs[path]);
        WWWs.erase(path);
    }
    for (auto& load : done) {
        const std::string& path = load->path();
        auto bundle = load->assetBundle();
        if (!bundle) {
            // Waiters stay: a queue's head asks again at its next step.
            engine::Log::Error("www error when load: {}:{}", path, load->error());
            continue;
        }
        bundles[path] = bundle;
        auto waiting = syncListeners.find(path);
        if (waiting == syncListeners.end()) continue;
        // The list is moved out and its entry erased first, since a callback may add new waiters
        // to the map.
        auto listeners = std::move(waiting->second);
        syncListeners.erase(waiting);
        for (auto& l : listeners) l->OnBundleLoaded(l->resName, LoadNow(*bundle, l->resName));
    }

    if (!queues.empty()) {
        queueRmList.clear();
        // The ids are copied because a callback may create a queue while the steps run.
        std::vector<int> ids;
        for (auto& [id, q] : queues) ids.push_back(id);
        for (int id : ids) {
            auto it = queues.find(id);
            if (it != queues.end() && it->second.Update()) queueRmList.push_back(id);
        }
        for (int id : queueRmList) queues.erase(id);
        return;
    }
    if (syncListeners.empty() && !bundles.empty()) {
        // Idle: the files go, the assets taken from them stay cached.
        for (auto& [path, b] : bundles) b->Unload(false);
        bundles.clear();
    }
}

// Waiting listeners are dropped without being called. Unload(true) takes the loaded assets along
// with the files, so the cache is emptied too.
void BundleMgr::Clear() {
    syncListeners.clear();
    for (auto& [id, q] : queues) q.Clear();
    for (auto& [path, load] : WWWs)
        if (auto b = load->assetBundle()) b->Unload(true);
    WWWs.clear();
    for (auto& [path, b] : bundles) b->Unload(true);
    bundles.clear();
    bundleAssets.clear();
    queues.clear();
    rmList.clear();
    queueRmList.clear();
}
