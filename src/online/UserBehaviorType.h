#pragma once
// Codes of player behaviours for the behaviour log. Nothing reads them; the
// new-game and guide milestones are the ones the log would carry first.
#include <cstdint>

class UserBehaviorType {
public:
    static constexpr int32_t CreateNewGameDoneWithGuide = 990;
    static constexpr int32_t CreateNewGameDoneNoGuide = 991;
    static constexpr int32_t StartNBGuide = 992;
    static constexpr int32_t StartGuideStep = 993;
    static constexpr int32_t EnterMainState = 999;
};
