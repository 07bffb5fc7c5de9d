/*
 * Update sums frame time until it passes maxTime, then BundleLoadOver awaits the UI build and
 * switches to the loading state with login queued behind it. A second path begins at
 * StartDownload: OnChecksumDownloaded either goes straight to BundleLoadOver or requests the
 * listed bundles, and OnSingleBundleDownloaded marks each arrival and works out the progress. Both
 * paths set bundleLoadStarted before they call BundleLoadOver, so Update does not start it again.
 */
#include "app/DownloadState.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/GameStateID.h"
#include "app/GameStateMgr.h"
#include "screens/activity/LoadingStateParam.h"
#include "app/LoginStateParam.h"
#include "app/UIDebugger.h"
#include "gui/GUIFrameFact.h"
#include "scene/LogicSceneMgr.h"

#include "assets/BundleChecksumMgr.h"
#include "assets/DownloadTask.h"
#include "assets/ResMgr.h"
#include "assets/WWWFileMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/fs/AssetBundle.h"
#include "engine/fs/TextAsset.h"
#include "engine/web/WebRequest.h"

#include <algorithm>

// The state listens for splash news from construction to destruction, so maxTime can change while
// Update is already counting. With timer at 1.5 and maxTime lowered from 2.0 to 0.1, the next
// Update goes ahead at once.
DownloadState::DownloadState() : GameState(GameStateID::ST_DOWNLOAD) { SplashWaitListener::Install(this); }

DownloadState::~DownloadState() { SplashWaitListener::Remove(this); }

engine::Task<void> DownloadState::Enter(std::shared_ptr<GameStateParam>) {
    UIDebugger::UpdateUIDebugString("downloading", 1);
    App::Game()->LogicSceneMgr()->SetOpMgr(nullptr);
    return engine::Task<void>::CompletedTask();
}

void DownloadState::Update() {
    timer += engine::Time::deltaTime;
    if (timer > maxTime) {
        timer = 0.0f;
        // The screens are built once; later frames of the state do not start it again.
        if (!bundleLoadStarted) {
            // Set before the call, because the build may span several frames while Update keeps
            // running.
            bundleLoadStarted = true;
            BundleLoadOver();
        }
    }
}

engine::Task<void> DownloadState::BundleLoadOver() {
    co_await GUIFrameFact::BuildBuildingUI();
    SwitchToLoginFrame();
}

void DownloadState::SwitchToLoginFrame() {
    // Login is queued before the switch, so it is already waiting when the loading state takes
    // over.
    mgr->PushWaitingState(GameStateID::ST_LOGIN, std::make_shared<LoginStateParam>());
    mgr->SwitchTo(GameStateID::ST_LOADING, std::make_shared<LoadingStateParam>("loading", GameStateID::ST_LOGIN, true));
}

std::string DownloadState::GetFileURL(const std::string& fileName) const {
    return ResMgr::RemoteBundlePath() + fileName;
}

void DownloadState::StartDownload() {
    versionCheckOver = true;
    downloadOver = false;
    timer = 0.0f;
    needDownloadBundles.clear();
    BundleChecksumData* basic = App::BundleChecksumMgr()->GetChecksumData(BundleCheckModule::eBasic);
    // Without checksum data the flags above are reset but nothing is requested.
    if (!basic) return;
    // The callback holds a plain this, so the state must still exist when the answer comes.
    App::WWWFileMgr()->LoadWWWFile(GetFileURL(basic->GetChecksumBundleName()),
                                   [this](const engine::WebRequest& www) { OnChecksumDownloaded(www); });
    downloadProcess = 0.0f;
}

void DownloadState::OnChecksumDownloaded(const engine::WebRequest& www) {
    BundleChecksumData* basic = App::BundleChecksumMgr()->GetChecksumData(BundleCheckModule::eBasic);
    std::string error;
    auto bundle = engine::AssetBundle::LoadFromMemory(www.text(), basic->GetChecksumBundleName(), &error);
    auto text = bundle ? bundle->mainAsset() : engine::AssetRef{};
    // The type is tested first because static_pointer_cast makes no check of its own. On failure
    // the download list stays empty, as StartDownload left it.
    if (!text || text.type != typeid(engine::TextAsset)) {
        engine::Log::Error("the checksum bundle {} holds no checksum list {}", www.Url(), error);
        if (bundle) bundle->Unload(true);
        return;
    }
    basic->SetServerChecksumDic(std::static_pointer_cast<engine::TextAsset>(text.object)->text());
    // Unloaded only after the text has been handed to the checksum data.
    bundle->Unload(true);
    needDownloadBundles = basic->ComputeNeedDownLoadBundles();
    if (needDownloadBundles.empty()) {
        bundleLoadStarted = true;
        BundleLoadOver();
        return;
    }
    // The number at the start of the update; progress is counted from the isDownloaded marks
    // instead.
    remainBundleNum = static_cast<int>(needDownloadBundles.size());
    engine::Log::Info("Start download new bundles, bunlde number: {}", remainBundleNum);
    for (const auto& e : needDownloadBundles)
        App::WWWFileMgr()->LoadWWWFile(GetFileURL(e.bundleName),
                                       [this](const engine::WebRequest& www) { OnSingleBundleDownloaded(www); });
}

void DownloadState::OnSingleBundleDownloaded(const engine::WebRequest& www) {
    BundleChecksumData* basic = App::BundleChecksumMgr()->GetChecksumData(BundleCheckModule::eBasic);
    const std::string name = DownloadTask::GetFileNameFromUrl(www.Url());
    // The checksum list marks what SaveChecksumToDisk merges; the state keeps its copy in step.
    for (auto& e : basic->needDownloadBundles)
        if (e.bundleName == name) e.isDownloaded = true;
    needDownloadBundles = basic->needDownloadBundles;
    const auto downloaded = std::count_if(needDownloadBundles.begin(), needDownloadBundles.end(),
                                          [](const BundleElement& e) { return e.isDownloaded; });
    basic->SaveChecksumToDisk();
    // With three of four bundles marked this gives 0.75; an empty list gives 1 and avoids dividing
    // by zero.
    downloadProcess = needDownloadBundles.empty()
        ? 1.0f
        : static_cast<float>(downloaded) / static_cast<float>(needDownloadBundles.size());
    if (downloaded == static_cast<std::ptrdiff_t>(needDownloadBundles.size())) downloadOver = true;
}
