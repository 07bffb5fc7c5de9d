#pragma once
// The food screen (a window).
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class FoodFrame : public GUIFrame {
public:
    explicit FoodFrame(int id = GUIFrameID::FoodFrame);
    ~FoodFrame() override;
    static inline FoodFrame* Instance = nullptr;

    // What the company model and the online client call while the screen has no behaviour yet.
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

    // The storage advert: one more storage grid.
    static void OnAdv2AddMoreFoodStorageGridCompeted();
    // The harvest advert: the harvest with the double yield, counted until the view exists.
    static void DoHarvestByAd() { ++harvestsByAd; }
    static inline int harvestsByAd = 0;
};
