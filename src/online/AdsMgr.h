#pragma once
// The rewarded-advert manager: adverts are asked for by placement name and
// granted by placement when they complete. Until the mediation glue shows them,
// each request is kept in order, and the grant comes from whoever completes it.
#include <string>
#include <vector>

class AdsMgr {
public:
    // The server's switch of the additional interstitial adverts; off until "getDefinition" says otherwise.
    static inline bool bShowAdditionalAd = false;
    static void TryShowRewardAd(const std::string& placement) { requested().push_back(placement); }
    static std::vector<std::string>& requested() {
        static std::vector<std::string> r;
        return r;
    }
};
