#pragma once
// The checksum lists of one module: what the local bundle folder holds, what
// the server offers, and the bundles whose digests differ. A list is text,
// one "name=md5=bigVersion=smallVersion" line per bundle.
#include "assets/BundleElement.h"
#include "assets/ChecksumData.h"

#include <string>
#include <utility>
#include <vector>

class BundleChecksumData {
public:
    // Entries in list order (the order of the file, then of additions).
    using ChecksumList = std::vector<std::pair<std::string, ChecksumData>>;

    explicit BundleChecksumData(std::string fileName) : checksumFileName(std::move(fileName)) {}

    const std::string& GetChecksumFileName() const { return checksumFileName; }
    std::string GetChecksumBundleName() const { return checksumFileName + ".bundle"; }
    const ChecksumData* GetChecksum(const std::string& bundleName) const;
    void SetServerChecksumDic(const std::string& text);
    void LoadLocalChecksum();
    static ChecksumList ParseChecksum(const std::vector<std::string>* lines);
    static ChecksumList ParseChecksum(const std::string& text);
    const std::vector<BundleElement>& ComputeNeedDownLoadBundles();
    // Merges the downloaded bundles into the local list and writes it; false when it cannot be written.
    bool SaveChecksumToDisk();

    std::string checksumFileName;
    ChecksumList localChecksumDic;
    std::vector<BundleElement> needDownloadBundles;
    ChecksumList serverChecksumDic;
};
