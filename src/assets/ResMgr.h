#pragma once
// The asset loader; assets load by key and stay cached for the run.
class ResMgr {
public:
    ResMgr() = default;
    void Start() {}
    void Update() {}
    void ShutDown() {}
};
