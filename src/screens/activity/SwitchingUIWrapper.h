#pragma once
// The switching screen's view under the type name older templates use.
#include "screens/activity/SwitchingUIFrameWrapper.h"

using SwitchingUIWrapper = SwitchingUIFrameWrapper;
