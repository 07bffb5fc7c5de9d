#pragma once
// Registers the list, scroll, input and effect components that templates name,
// and installs the grid's cell-appearance tweens.
void RegisterWidgetTypes();
