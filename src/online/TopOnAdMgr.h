#pragma once
// The second shim of the advert network; it has no state and no callers.
class TopOnAdMgr {
public:
    static const TopOnAdMgr* getInstance() {
        static const TopOnAdMgr mgr{};
        return &mgr;
    }
};
