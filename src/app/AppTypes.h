#pragma once
// Registers the components of this folder that templates and scenes name.
void RegisterAppTypes();
