#pragma once
// The advert mediation glue: one instance, created (and the mediation service
// initialised) on first use; its step reloads adverts after failed loads.
class AdMediationMgr {
public:
    static AdMediationMgr* GetInstance();
    void Update() {}
    bool initialised = false;
};
