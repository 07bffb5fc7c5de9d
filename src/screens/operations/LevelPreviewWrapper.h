#pragma once
// The view of screen 101: the component on its template's root, whose operations the frame calls by name.
#include "engine/core/Component.h"

class LevelPreviewWrapper : public engine::Component {};
