#pragma once
// The empty base of the main screen's and the message box's views.
#include "engine/core/Component.h"

class GUIFrameWrapper : public engine::Component {};
