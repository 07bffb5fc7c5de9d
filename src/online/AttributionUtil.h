#pragma once
// The attribution wrapper's former name, kept while callers move to TenjinUtil.
#include "online/TenjinUtil.h"

using AttributionUtil = TenjinUtil;
