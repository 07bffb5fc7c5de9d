#pragma once
// The view of screen 1: the component on its template's root, whose operations the frame calls by name.
#include "gui/GUIFrameWrapper.h"

class MsgBoxFrameWrapper : public GUIFrameWrapper {};
