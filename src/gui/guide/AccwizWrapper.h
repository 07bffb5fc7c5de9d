#pragma once
// The view of screen 500: the component on its template's root, whose operations the frame calls by name.
#include "engine/core/Component.h"

class AccwizWrapper : public engine::Component {};
