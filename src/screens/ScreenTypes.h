#pragma once
// Registers the screens' view components, which their templates name.
void RegisterScreenTypes();
