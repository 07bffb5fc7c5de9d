#pragma once
// Checks the local bundle folder against its checksum list.
class BundleChecksumMgr {
public:
    BundleChecksumMgr() = default;
    void Start() {}
    void Update() {}
    void ShutDown() {}
};
