/*
 * Instance follows the newest frame; an older one's destructor leaves it alone.
 */
#include "screens/main/ResBarFrame.h"

ResBarFrame::ResBarFrame(int id) : GUIFrame(id) { Instance = this; }

ResBarFrame::~ResBarFrame() {
    if (Instance == this) Instance = nullptr;
}
