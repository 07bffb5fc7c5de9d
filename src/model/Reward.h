#pragma once
// A reward of a list (login rewards, mail attachments, shops); the list gives the type its meaning.
#include <cstdint>
#include <memory>

struct Reward {
    static constexpr const char* kTypeName = "Reward";

    int32_t rewardType = 0;
    int32_t rewardCount = 0;

    template <class A>
    void Fields(A& a) {
        a("rewardType", rewardType);
        a("rewardCount", rewardCount);
    }

    static std::shared_ptr<Reward> New() { return std::make_shared<Reward>(); }
};
