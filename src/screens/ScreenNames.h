#pragma once
// The screens whose views declare the names they answer to (gui/ViewNames.h), by screen id.
#include "gui/ViewNames.h"

#include <vector>

const std::vector<ScreenNamesRow>& ScreenNames();
