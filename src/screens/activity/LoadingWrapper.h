#pragma once
// The loading screen's view under the type name older templates use.
#include "screens/activity/LoadingFrameWrapper.h"

using LoadingWrapper = LoadingFrameWrapper;
