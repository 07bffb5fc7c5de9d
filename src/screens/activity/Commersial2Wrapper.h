#pragma once
// The view of screen 72: the component on its template's root, whose operations the frame calls by name.
#include "engine/core/Component.h"

class Commersial2Wrapper : public engine::Component {};
