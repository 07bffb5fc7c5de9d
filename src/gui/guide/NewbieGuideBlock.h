#pragma once
// One step of a guide while it runs. The step machine comes with the guide;
// this holds what the step shows.
#include "gui/guide/ArrowStruct.h"

class NewbieGuideBlock {
public:
    bool HasTarget() const { return !mArrow.mNameTarget.empty(); }

    ArrowStruct mArrow;
    int PassType = 0;
    // The target was found and the overlay was asked to show it.
    bool bTargetTmDone = false;
};
