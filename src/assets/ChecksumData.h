#pragma once
// One bundle's entry of a checksum list: its digest and versions.
#include <cstdint>
#include <string>

class ChecksumData {
public:
    ChecksumData() = default;
    ChecksumData(std::string md5, int32_t bigVersion, int32_t smallVersion)
        : bigVersion(bigVersion), md5(std::move(md5)), smallVersion(smallVersion) {}
    int32_t bigVersion = 0;
    std::string md5;
    int32_t smallVersion = 0;
};
