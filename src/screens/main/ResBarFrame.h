/*
 * Ties the screen to its frame id and reaches its current instance through ScreenInstances.
 */
#pragma once
// The resource bar screen.
#include "screens/ScreenInstances.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class ResBarFrame : public GUIFrame {
public:
    explicit ResBarFrame(int id = GUIFrameID::ResBar);
    ~ResBarFrame() override;
    static constexpr engine::OwnedField<&ScreenInstances::resBarFrame> Instance{};
};
