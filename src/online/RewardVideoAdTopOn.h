#pragma once
// The rewarded-advert shim of the platform side's advert messages; the
// advert glue fills these in. Until then each call is recorded.
#include <string>
#include <vector>

class RewardVideoAdTopOn {
public:
    static void onRewardedVideoAdClosed(const std::string& id) { calls.push_back("onRewardedVideoAdClosed:" + id); }
    static void onRewardedVideoDidRewardSucess(const std::string& id) { calls.push_back("onRewardedVideoDidRewardSucess:" + id); }
    static void whenJavaAdLoaded(const std::string& id) { calls.push_back("whenJavaAdLoaded:" + id); }
    static inline std::vector<std::string> calls;
};
