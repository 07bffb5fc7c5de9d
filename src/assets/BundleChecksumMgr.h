#pragma once
// The checksum lists of the local bundle folder. At start-up it creates the
// folder and its "checksum/" subfolder and registers the basic list.
#include "assets/BundleChecksumData.h"

#include <map>
#include <memory>
#include <string>

enum class BundleCheckModule { eBasic = 0, eBuilding = 1, eBattle = 2 };

class BundleChecksumMgr {
public:
    BundleChecksumMgr() = default;
    void Start();
    void Update() {}
    void ShutDown() {}
    void Shutdown() {}

    BundleChecksumData* GetChecksumData(BundleCheckModule module);
    const ChecksumData* GetChecksum(const std::string& bundleName) const;

    std::map<BundleCheckModule, std::unique_ptr<BundleChecksumData>> checkSumDic;
    // Below the local bundle folder.
    static std::string LocalChecksumPath();
};
