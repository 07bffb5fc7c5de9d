#pragma once
// The task screen, as far as the company model calls it.
class TaskFrame {
public:
    // Redraws the bonus of every tenth reward; nothing while the screen is closed.
    static void RefreshAccumulateReward() { ++accumulateRefreshes; }
    static inline int accumulateRefreshes = 0;
};
