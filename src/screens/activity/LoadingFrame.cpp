#include "screens/activity/LoadingFrame.h"

LoadingFrame::LoadingFrame(int id) : GUIFrame(id) {
    isModal = true;
}
