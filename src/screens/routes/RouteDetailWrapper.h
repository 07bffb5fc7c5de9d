#pragma once
// The view of screen 25: the component on its template's root, whose operations the frame calls by name.
#include "engine/core/Component.h"

class RouteDetailWrapper : public engine::Component {};
