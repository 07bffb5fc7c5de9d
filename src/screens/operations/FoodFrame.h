#pragma once
// The food screen, as far as the company model calls it.
class FoodFrame {
public:
    // The open screen's view, null while it is closed.
    static inline FoodFrame* Instance = nullptr;
    // 0 research, 1 kitchen lines, 2 storage.
    int currentPage = 0;
    // Redraws one kitchen line's count.
    void RefreshKitchenLine(int lineId) { ++lineRefreshes; }
    // Redraws every kitchen line.
    void RefreshKitchenLines() { ++linesRefreshes; }
    // Redraws the research page.
    void RefreshResearch() { ++researchRefreshes; }
    int lineRefreshes = 0;
    int linesRefreshes = 0;
    int researchRefreshes = 0;
};
