#pragma once
// The view of screen 10: the component on its template's root, whose operations the frame calls by name.
#include "engine/core/Component.h"

class SettingWrapper : public engine::Component {};
