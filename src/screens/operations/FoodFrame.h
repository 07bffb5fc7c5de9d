#pragma once
// The food screen (a window).
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class FoodFrame : public GUIFrame {
public:
    explicit FoodFrame(int id = GUIFrameID::FoodFrame);
    ~FoodFrame() override;
    static inline FoodFrame* Instance = nullptr;
};
