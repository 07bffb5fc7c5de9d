/*
 * Sets up the local bundle folders and answers checksum queries across the lists registered per
 * module.
 */
#include "assets/BundleChecksumMgr.h"

#include "assets/ResMgr.h"

#include "engine/core/Log.h"
#include "engine/fs/FileSystem.h"

std::string BundleChecksumMgr::LocalChecksumPath() { return ResMgr::LocalBundlePath() + "checksum/"; }

void BundleChecksumMgr::Start() {
    auto& fs = engine::FileSystem::Current();
    for (const std::string& dir : {ResMgr::LocalBundlePath(), LocalChecksumPath()}) {
        if (!fs.DirectoryExists(dir) && !fs.CreateDirectories(dir))
            engine::Log::Error("cannot create the folder {}", dir);
    }
    // Running Start again replaces this list, and pointers handed out by GetChecksumData then
    // dangle.
    checkSumDic[BundleCheckModule::eBasic] = std::make_unique<BundleChecksumData>("basechecksum.txt");
}

BundleChecksumData* BundleChecksumMgr::GetChecksumData(BundleCheckModule module) {
    // A module without a registered list gives null; Start registers only eBasic.
    auto it = checkSumDic.find(module);
    return it == checkSumDic.end() ? nullptr : it->second.get();
}

const ChecksumData* BundleChecksumMgr::GetChecksum(const std::string& bundleName) const {
    // Lists are searched in enum order, and the first that names the bundle wins.
    for (auto& [m, data] : checkSumDic)
        if (const ChecksumData* c = data->GetChecksum(bundleName)) return c;
    return nullptr;
}
