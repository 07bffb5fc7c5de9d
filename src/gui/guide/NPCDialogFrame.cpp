#include "gui/guide/NPCDialogFrame.h"

NPCDialogFrame::NPCDialogFrame(int id) : GUIFrame(id) {
    Instance = this;
}

NPCDialogFrame::~NPCDialogFrame() {
    if (Instance == this) Instance = nullptr;
}
