#pragma once

namespace engine {

// Registers the widget, tween and input component types by their names, so
// templates can make them. Safe to call more than once.
void RegisterUITypes();

}  // namespace engine
