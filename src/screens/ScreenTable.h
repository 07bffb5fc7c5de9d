#pragma once
// Every screen in one table: its id, its frame class, its template and the group of
// start-up that builds it. The builder and the template register walk it, so a screen
// is added in one place.
#include "gui/ScreenRows.h"

// The rows, each group's screens in their build order.
const std::vector<ScreenRow>& ScreenTable();
// The row of a screen id, or null.
const ScreenRow* FindScreen(int id);
