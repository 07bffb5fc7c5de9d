#pragma once
// Registers the components of the screen framework that templates name.
void RegisterGuiTypes();
