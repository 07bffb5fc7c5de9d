#pragma once
// The view of screen 109: the component on its template's root, whose operations the frame calls by name.
#include "engine/core/Component.h"

class AchievementWrapper : public engine::Component {};
