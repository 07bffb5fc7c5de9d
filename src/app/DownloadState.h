#pragma once
#include "app/GameState.h"
#include "assets/BundleElement.h"
#include "online/SplashWaitListener.h"

#include <string>
#include <vector>

namespace engine {
class WebRequest;
}

// Waits a moment, builds the game screens, then moves on to the login state.
class DownloadState : public GameState, public SplashWaitListener {
public:
    DownloadState();
    ~DownloadState() override;
    engine::Task<void> Enter(std::shared_ptr<GameStateParam> param) override;
    void Update() override;
    engine::Task<void> BundleLoadOver();
    void SwitchToLoginFrame();
    void Wait4SplashAD(bool bWait) override { maxTime = bWait ? 4.0f : 0.1f; }
    // The content update of the local bundle folder, which nothing starts: fetch the
    // server's checksum list, then every bundle whose digest differs from the local one.
    void StartDownload();
    void OnChecksumDownloaded(const engine::WebRequest& www);
    void OnSingleBundleDownloaded(const engine::WebRequest& www);
    std::string GetFileURL(const std::string& fileName) const;

    float timer = 0.0f;
    float maxTime = 2.0f;
    int downloadChecksumNum = 0;
    bool downloadOver = false;
    float downloadProcess = 0.0f;
    std::vector<BundleElement> needDownloadBundles;
    int remainBundleNum = 0;
    bool versionCheckOver = false;

private:
    bool bundleLoadStarted = false;
};
