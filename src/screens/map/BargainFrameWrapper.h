#pragma once
// The view of screen 60: the component on its template's root, whose operations the frame calls by name.
#include "engine/core/Component.h"

class BargainFrameWrapper : public engine::Component {};
