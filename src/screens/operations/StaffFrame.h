#pragma once
// The staff list (a window).
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class StaffFrame : public GUIFrame {
public:
    explicit StaffFrame(int id = GUIFrameID::StaffFrame);
    ~StaffFrame() override;
    static inline StaffFrame* Instance = nullptr;

    // What the company model and the online client call while the screen has no behaviour yet.
    // Redraws the training games' plays and cool-downs.
    void RefreshTrain() { ++trainRefreshes; }
    int trainRefreshes = 0;
    // Set while the screen waits for the bargain reels' result; the result is counted until the screen's rules exist.
    bool bWaiting4BargainResult = false;
    void DoBargainResult() {
        bWaiting4BargainResult = false;
        ++bargainResults;
    }
    int bargainResults = 0;

    // The training mini-game advert's grant; counted until the screen's view exists.
    static void OnAd2TrainMiniGameCompeted() { ++trainMiniGameByAd; }
    static inline int trainMiniGameByAd = 0;
};
