#pragma once
// The kinds of walkthrough hint.
struct AccwizType {
    // Plain int constants, so they pass without a cast wherever AccwizMgr takes its int type key.
    static constexpr int eNone = 0;
    static constexpr int eTest = 1;
    static constexpr int eAdjustCustomerQueue = 2;
    static constexpr int eCheckStarRule = 3;
    static constexpr int eSwitchShop = 4;
    static constexpr int eSetting = 5;
    static constexpr int eViewAllPossibleDishes = 6;
};
