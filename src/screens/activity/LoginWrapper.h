#pragma once
// The view of screen 8: the component on its template's root, whose operations the frame calls by name.
#include "engine/core/Component.h"

class LoginWrapper : public engine::Component {};
