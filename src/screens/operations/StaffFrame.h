#pragma once
// The staff screen, as far as the company model calls it.
class StaffFrame {
public:
    static inline StaffFrame* Instance = nullptr;
    // Redraws the training games' plays and cool-downs.
    void RefreshTrain() { ++trainRefreshes; }
    int trainRefreshes = 0;
};
