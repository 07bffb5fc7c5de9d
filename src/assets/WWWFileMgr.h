#pragma once
// The download manager of remote bundles, which nothing starts in this build.
class WWWFileMgr {
public:
    WWWFileMgr() = default;
    void Start() {}
    void Update() {}
    void ShutDown() {}
};
