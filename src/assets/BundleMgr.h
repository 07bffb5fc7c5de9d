#pragma once
// Loads assets by name out of the bundle files in the local bundle folder,
// through priority queues or at once. Nothing requests bundles in this build.
#include <memory>
#include <string>

class BundleListener;

class BundleMgr {
public:
    void GetBundle(const std::string& bundleName, std::shared_ptr<BundleListener> listener);
    // The asset already loaded under the (lower-cased) name, or null.
    std::shared_ptr<void> TryGetAsset(const std::string& resName) const;
    void Update();
    void Clear();
};
