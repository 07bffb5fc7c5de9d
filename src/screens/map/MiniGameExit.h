#pragma once
// How the board's small games close by themselves: the screen closes, and an
// interstitial may follow from company level four in the markets that show them.
struct MiniGameExit {
    // Nothing when the screen is no longer open.
    static void CloseWithInterstitial(int frameId);
};
