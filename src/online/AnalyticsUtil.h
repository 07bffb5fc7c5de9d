#pragma once
// The analytics wrapper's former name, kept while callers move to ThinkingDataUtil.
#include "online/ThinkingDataUtil.h"

using AnalyticsUtil = ThinkingDataUtil;
