#pragma once
// The second shim of the advert network; it has no state and no callers.
class TopOnAdMgr {
public:
    static TopOnAdMgr* getInstance() {
        static TopOnAdMgr mgr;
        return &mgr;
    }
};
