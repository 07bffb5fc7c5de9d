#pragma once
// The screen ids live beside the application, where the rules reach them too.
#include "app/GUIFrameID.h"
