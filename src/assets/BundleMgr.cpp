#include "assets/BundleMgr.h"

#include "assets/BundleListener.h"

void BundleMgr::GetBundle(const std::string&, std::shared_ptr<BundleListener>) {}
std::shared_ptr<void> BundleMgr::TryGetAsset(const std::string&) const { return nullptr; }
void BundleMgr::Update() {}
void BundleMgr::Clear() {}
