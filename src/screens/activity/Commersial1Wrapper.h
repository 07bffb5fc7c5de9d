#pragma once
// The view of screen 71: the component on its template's root, whose operations the frame calls by name.
#include "engine/core/Component.h"

class Commersial1Wrapper : public engine::Component {};
