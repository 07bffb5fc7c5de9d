#pragma once
// The instance pointers of the screen framework's frames and managers: one table the
// running engine owns, read and written through each class's `Instance` (engine/core/OwnedField.h).
#include "engine/core/OwnedField.h"

class AccwizFrame;
class AccwizHintDrawer;
class CircleScreenClipFrame;
class NBGuideFrame;
class NPCDialogFrame;
class ScenarioFrame;
class UIPosterMgr;

struct GuiInstances {
    AccwizFrame* accwizFrame = nullptr;
    AccwizHintDrawer* accwizHintDrawer = nullptr;
    CircleScreenClipFrame* circleScreenClipFrame = nullptr;
    NBGuideFrame* nBGuideFrame = nullptr;
    NPCDialogFrame* nPCDialogFrame = nullptr;
    ScenarioFrame* scenarioFrame = nullptr;
    UIPosterMgr* uIPosterMgr = nullptr;
};
